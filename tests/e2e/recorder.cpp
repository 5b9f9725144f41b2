// Stands in for the programs, documents, folders and web pages the office platform opens.
// Each start appends one line, in UTF-8, to the log named by OFFICE_RECORDER_LOG:
//   <own path>\t<command line>\t<show mode>\t<current folder>
// and then behaves as the file "<own path>.mode" says: "idle" (the default) waits for input at
// once, "busy" never does (it sleeps without a message loop), "exit" ends at once.
#include <windows.h>

#include <string>

namespace {
std::string Utf8(const std::wstring& text) {
  int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

std::wstring ReadMode(const std::wstring& self) {
  HANDLE file = CreateFileW((self + L".mode").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return L"idle";
  char buffer[16] = {};
  DWORD got = 0;
  ReadFile(file, buffer, sizeof buffer - 1, &got, nullptr);
  CloseHandle(file);
  std::string mode(buffer, got);
  while (!mode.empty() && (mode.back() == '\n' || mode.back() == '\r' || mode.back() == ' ')) mode.pop_back();
  return std::wstring(mode.begin(), mode.end());
}

void AppendLine(const std::string& line) {
  wchar_t log[MAX_PATH];
  if (!GetEnvironmentVariableW(L"OFFICE_RECORDER_LOG", log, MAX_PATH)) lstrcpyW(log, L"C:\\recorder.log");
  // Several recorders may start at once: retry while another one holds the log.
  for (int attempt = 0; attempt < 200; ++attempt) {
    HANDLE file = CreateFileW(log, FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      DWORD written = 0;
      WriteFile(file, line.data(), DWORD(line.size()), &written, nullptr);
      CloseHandle(file);
      return;
    }
    Sleep(10);
  }
}
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  std::wstring show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? std::to_wstring(startup.wShowWindow) : L"default";
  wchar_t folder[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, folder);
  std::wstring mode = ReadMode(self);
  AppendLine(Utf8(std::wstring(self) + L"\t" + GetCommandLineW() + L"\t" + show + L"\t" + folder) + "\n");
  if (mode == L"exit") return 0;

  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"OfficeRecorder";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowW(L"OfficeRecorder", L"recorder", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, instance, nullptr);
  if (mode == L"busy") {
    Sleep(4000);
  } else {
    SetTimer(window, 1, 8000, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      if (message.message == WM_TIMER) break;
      DispatchMessageW(&message);
    }
  }
  DestroyWindow(window);
  return 0;
}
