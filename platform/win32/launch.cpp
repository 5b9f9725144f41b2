// Launches: a program started directly, a document or folder opened by the shell, a web page
// opened in the default browser. None of them reports a failure to the user; the handlers ignore
// what comes back.
#include <windows.h>

#include <string>

#include "services.h"
#include "wide.h"

namespace win32 {

namespace {

// The program only ever asks for operation 4, the verb "open". Any other number gets the shell's
// default verb (a null verb), which for documents, folders and programs opens them as well, so an
// unexpected number still does the least surprising thing.
constexpr int kOpen = 4;

const wchar_t* ShellVerb(int operation) { return operation == kOpen ? L"open" : nullptr; }

// How long a started program gets to become ready for input before the click handler goes on.
constexpr DWORD kReadyForInputMs = 1000;

// INTERNET_MAX_URL_LENGTH: scheme, "://" and a path of 2048 characters.
constexpr size_t kLongestAddress = 2083;

// A function of a library loaded at run time.
template <typename Function>
Function Lookup(HMODULE module, const char* name) {
  FARPROC found = module ? GetProcAddress(module, name) : nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

// The shell and OLE, which it needs, are loaded at the first open rather than at start: they
// are large, and starting the program should not wait for them.
using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
bool oleStarted = false;

ShellExecuteFunction Shell() {
  static ShellExecuteFunction shellExecute = [] {
    if (auto initialize = Lookup<HRESULT(WINAPI*)(LPVOID)>(LoadLibraryW(L"ole32.dll"), "OleInitialize"))
      oleStarted = SUCCEEDED(initialize(nullptr));
    return Lookup<ShellExecuteFunction>(LoadLibraryW(L"shell32.dll"), "ShellExecuteW");
  }();
  return shellExecute;
}

void ShellOpen(const wchar_t* verb, const std::wstring& target, const wchar_t* directory) {
  if (ShellExecuteFunction shellExecute = Shell())
    shellExecute(nullptr, verb, target.c_str(), nullptr, directory, SW_SHOWNORMAL);
}

}  // namespace

void EndLaunches() {
  if (!oleStarted) return;
  if (auto uninitialize = Lookup<void(WINAPI*)()>(GetModuleHandleW(L"ole32.dll"), "OleUninitialize")) uninitialize();
  oleStarted = false;
}

bool RunProgram(std::string_view commandLine, bool wait) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  // CreateProcessW may write into the command line, so it gets a copy of its own. The text goes
  // through as it is: Windows itself finds the program in an unquoted path with blanks and adds
  // ".exe" to a name without an extension.
  std::wstring line = Wide(commandLine);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  if (wait)
    WaitForSingleObject(process.hProcess, INFINITE);
  else
    WaitForInputIdle(process.hProcess, kReadyForInputMs);  // how the wait ends does not matter
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

void ShellExecuteFile(int operation, std::string_view file) {
  ShellOpen(ShellVerb(operation), Wide(file), L"");
}

void OpenWebPage(std::string_view address) {
  std::wstring wide = Wide(address);
  // No browser takes an address beyond the URL limit of Windows' shell and internet functions;
  // handed over anyway, some shells fail badly on it (Wine's ends the calling thread). Such an
  // address opens nothing, like any address the shell cannot open.
  if (wide.size() > kLongestAddress) return;
  ShellOpen(L"open", wide, nullptr);
}

}  // namespace win32
