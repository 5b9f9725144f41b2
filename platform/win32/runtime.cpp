// The runtime's commands on Win32, and the program's start and end.
#include <windows.h>
#include <commctrl.h>

#include <new>

#include "services.h"
#include "ui.h"
#include "wide.h"
#include "loaded_windows.h"

namespace {
// Adapter between the program's handlers and the platform code: window and unit commands go to the
// window model, system commands to the functions in win32, and only InfoBox does work of its own.
// It holds no state, so one shared object is enough.
class Win32Runtime final : public Runtime {
 public:
  bool LoadWindow(std::string_view window, bool modal) override { return LoadWindowByName(window, modal); }
  void DestroyUnit(std::string_view window) override { RequestClose(window); }
  Value ReadUnitProperty(std::string_view window, std::string_view unit, Property property) override {
    return ReadProperty(window, unit, property);
  }
  void WriteUnitProperty(std::string_view window, std::string_view unit, Property property,
                         const Value& value) override {
    WriteProperty(window, unit, property, value);
  }
  int32_t InfoBox(std::string_view text, int32_t flags, const char* caption) override;
  // The win32:: prefix is needed: inside the class the bare name finds this member first, and the
  // call would recurse without end.
  bool SetXpStyle(int32_t scheme) override { return win32::SetXpStyle(scheme); }
  bool RunProgram(std::string_view commandLine, bool wait) override { return win32::RunProgram(commandLine, wait); }
  void ShellExecuteFile(int32_t operation, std::string_view file) override { win32::ShellExecuteFile(operation, file); }
  void OpenWebPage(std::string_view address) override { win32::OpenWebPage(address); }
  Text GetRunDirectory() override { return win32::GetRunDirectory(); }
  bool FileExists(std::string_view path) override { return win32::FileExists(path); }
  bool WriteToFile(std::string_view path, std::initializer_list<std::string_view> data) override {
    return win32::WriteToFile(path, data);
  }
  Text ReadConfigItem(std::string_view file, std::string_view section, std::string_view key) override {
    return win32::ReadConfigItem(file, section, key);
  }
  bool WriteConfigItem(std::string_view file, std::string_view section, std::string_view key,
                       std::string_view value) override {
    return win32::WriteConfigItem(file, section, key, value);
  }
};

// Message boxes are task-modal: while one is open no window of the program takes input.
int32_t Win32Runtime::InfoBox(std::string_view text, int32_t flags, const char* caption) {
  UINT style = UINT(flags);
  // The box has no owner window, so without this flag the program's own windows would stay usable
  // behind it.
  if (!(style & MB_SYSTEMMODAL)) style |= MB_TASKMODAL;
  EnterMessageBox();
  // The temporary wide strings live until the full call ends, so both pointers stay valid while
  // the box is open.
  int button = MessageBoxW(nullptr, Wide(text).c_str(), Wide(caption ? caption : "信息：").c_str(), style);
  LeaveMessageBox();
  switch (button) {
    // Each result is the Win32 button id less one: IDCANCEL (2) gives 1, IDNO (7) gives 6. IDOK
    // (1) falls to the default and gives 0, as does a box that could not be shown.
    case IDCANCEL: return 1;
    case IDABORT: return 2;
    case IDRETRY: return 3;
    case IDIGNORE: return 4;
    case IDYES: return 5;
    case IDNO: return 6;
    default: return 0;
  }
}

// Null until RunApplication sets it, so Instance() is of use only after that.
HINSTANCE instance = nullptr;

void SetProgramDirectoryCurrent() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD got = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    // A truncated path returns the full buffer size, so only a smaller count proves that it
    // fitted; otherwise 260 characters grow to 520, and so on. A failure returns 0, which leaves
    // an empty path and, further down, an unchanged current folder.
    if (got < path.size()) {
      path.resize(got);
      break;
    }
    path.resize(path.size() * 2);
  }
  size_t slash = path.rfind(L'\\');
  if (slash == std::wstring::npos) return;
  // Cuts the file name and the backslash: "C:\app\x.exe" becomes "C:\app", while "C:\x.exe"
  // becomes "C:" and needs its backslash back.
  path.resize(slash);
  if (path.size() == 2) path += L'\\';  // "C:" alone would be the drive's current folder
  SetCurrentDirectoryW(path.c_str());
}
}  // namespace

Runtime& TheRuntime() {
  static Win32Runtime runtime;
  return runtime;
}

HINSTANCE Instance() { return instance; }

void RegisterUnitClasses(HINSTANCE hInstance) {
  RegisterLabelClass(hInstance);
  RegisterPanelClass(hInstance);
  RegisterPicBtnClass(hInstance);
}

[[noreturn]] void FatalError(const std::wstring& message) {
  MessageBoxW(nullptr, message.c_str(), L"错误", MB_OK | MB_ICONERROR | MB_TASKMODAL);
  // Ends the process on the spot, without unwinding the callers' stack.
  ExitProcess(UINT(-1));
}

int RunApplication(std::span<const WindowDef* const> windows, const char* startWindow) {
  instance = GetModuleHandleW(nullptr);
  // The handler never returns, so a failed plain new ends the program here instead of throwing
  // std::bad_alloc.
  std::set_new_handler([] { FatalError(L"内存不足"); });
  SetProgramDirectoryCurrent();
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  // Window classes must exist before the first window that uses them is created, hence before the
  // start window loads.
  RegisterUnitClasses(instance);
  CreateRuntimeOwner();
  SetWindowDefinitions(windows);
  if (!startWindow || !IsDefined(startWindow) || !LoadWindowByName(startWindow, false))
    FatalError(L"载入启动窗口失败");
  // Reached only after a successful load, as FatalError does not return. With no window left by
  // now, the loop is skipped.
  if (AnyWindowLoaded()) RunMainLoop();
  win32::EndLaunches();
  return 0;
}
