// The measuring side of the start-up benchmark, run under Wine.
//   bench_measure RUNS WORKDIR CAPTION LABEL=PROGRAM [LABEL=PROGRAM ...]
// For each of RUNS rounds it starts every PROGRAM in turn (so that the programs alternate), each
// from a fresh folder WORKDIR\<round>-<label> holding a copy of it, and prints one line a run:
//   run <TAB> round <TAB> label <TAB> start-up ms <TAB> peak working set bytes <TAB> window ms <TAB> idle ms
// Start-up is the time from just before CreateProcessW until both the process's visible top-level
// window with CAPTION exists and WaitForInputIdle on the process has returned. The peak working
// set is read once the program is idle and has settled for a moment; the program is then asked
// to close (WM_CLOSE) and terminated when it does not end in time. A run that fails prints
//   fail <TAB> round <TAB> label <TAB> reason
// and the exit code is 1 when any run failed.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr DWORD kStartTimeoutMs = 30000;
constexpr DWORD kSettleMs = 300;
constexpr DWORD kCloseTimeoutMs = 5000;

std::string Utf8(const std::wstring& text) {
  int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

double Now() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return double(f.QuadPart);
  }();
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  return double(c.QuadPart) * 1000.0 / frequency;
}

struct Search {
  DWORD pid;
  const std::wstring* caption;  // null: every top-level window of the process
  std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid != search->pid) return TRUE;
  if (search->caption) {
    if (!IsWindowVisible(window)) return TRUE;
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    if (*search->caption != text) return TRUE;
  }
  search->found.push_back(window);
  return TRUE;
}

std::vector<HWND> Windows(DWORD pid, const std::wstring* caption) {
  Search search{pid, caption, {}};
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void RemoveTree(const std::wstring& dir) {
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW((dir + L"\\*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = entry.cFileName;
      if (name == L"." || name == L"..") continue;
      std::wstring path = dir + L"\\" + name;
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
  }
  RemoveDirectoryW(dir.c_str());
}

// Ends the process: WM_CLOSE to each of its top-level windows, then TerminateProcess.
void End(const PROCESS_INFORMATION& info) {
  for (HWND window : Windows(info.dwProcessId, nullptr)) PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(info.hProcess, kCloseTimeoutMs) != WAIT_OBJECT_0) {
    TerminateProcess(info.hProcess, 1);
    WaitForSingleObject(info.hProcess, kCloseTimeoutMs);
  }
}

struct Result {
  bool ok = false;
  std::string reason;
  double startup = 0, window = 0, idle = 0;
  SIZE_T peak = 0;
};

Result RunOnce(const std::wstring& program, const std::wstring& dir, const std::wstring& caption) {
  Result result;
  RemoveTree(dir);
  CreateDirectoryW(dir.c_str(), nullptr);
  std::wstring name = program.substr(program.find_last_of(L"\\/") + 1);
  std::wstring copy = dir + L"\\" + name;
  if (!CopyFileW(program.c_str(), copy.c_str(), FALSE)) {
    result.reason = "cannot copy the program";
    return result;
  }
  std::wstring commandLine = L"\"" + copy + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};

  double t0 = Now();
  if (!CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &startup,
                      &info)) {
    result.reason = "CreateProcessW failed";
    return result;
  }
  // WaitForInputIdle blocks, so it waits on a thread of its own while this one watches for the
  // window; the later of the two ends the start-up.
  struct IdleWait {
    HANDLE process;
    DWORD result = WAIT_FAILED;
    double at = 0;
  } idleWait{info.hProcess};
  HANDLE waiter = CreateThread(
      nullptr, 0,
      [](void* data) -> DWORD {
        auto* wait = static_cast<IdleWait*>(data);
        wait->result = WaitForInputIdle(wait->process, kStartTimeoutMs);
        wait->at = Now();
        return 0;
      },
      &idleWait, 0, nullptr);
  double tWindow = 0;
  while (Now() - t0 < kStartTimeoutMs) {
    if (!Windows(info.dwProcessId, &caption).empty()) {
      tWindow = Now();
      break;
    }
    if (WaitForSingleObject(info.hProcess, 1) == WAIT_OBJECT_0) break;
  }
  WaitForSingleObject(waiter, INFINITE);
  CloseHandle(waiter);
  DWORD idle = idleWait.result;
  double tIdle = idleWait.at;
  if (idle != 0) {
    result.reason = "WaitForInputIdle did not return 0";
  } else if (tWindow == 0) {
    result.reason = "no visible window with the caption";
  } else {
    result.ok = true;
    result.idle = tIdle - t0;
    result.window = tWindow - t0;
    result.startup = (tWindow > tIdle ? tWindow : tIdle) - t0;
    Sleep(kSettleMs);
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(info.hProcess, &counters, sizeof counters)) {
      result.peak = counters.PeakWorkingSetSize;
    } else {
      result.ok = false;
      result.reason = "GetProcessMemoryInfo failed";
    }
  }
  End(info);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return result;
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: bench_measure RUNS WORKDIR CAPTION LABEL=PROGRAM...\n");
    return 2;
  }
  int runs = _wtoi(argv[1]);
  std::wstring workdir = argv[2];
  std::wstring caption = argv[3];
  struct Program {
    std::wstring label, path;
  };
  std::vector<Program> programs;
  for (int i = 4; i < argc; ++i) {
    std::wstring arg = argv[i];
    size_t equals = arg.find(L'=');
    if (equals == std::wstring::npos) {
      std::fprintf(stderr, "bench_measure: %s is not LABEL=PROGRAM\n", Utf8(arg).c_str());
      return 2;
    }
    programs.push_back({arg.substr(0, equals), arg.substr(equals + 1)});
  }
  CreateDirectoryW(workdir.c_str(), nullptr);
  int status = 0;
  for (int round = 1; round <= runs; ++round) {
    for (const Program& program : programs) {
      std::wstring dir = workdir + L"\\" + std::to_wstring(round) + L"-" + program.label;
      Result r = RunOnce(program.path, dir, caption);
      if (r.ok) {
        std::printf("run\t%d\t%s\t%.2f\t%zu\t%.2f\t%.2f\n", round, Utf8(program.label).c_str(), r.startup,
                    static_cast<size_t>(r.peak), r.window, r.idle);
      } else {
        std::printf("fail\t%d\t%s\t%s\n", round, Utf8(program.label).c_str(), r.reason.c_str());
        status = 1;
      }
      std::fflush(stdout);
    }
  }
  return status;
}
