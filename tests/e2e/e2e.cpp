/*
 * Drives a Windows program from outside its process: puts it into a fresh folder, starts it, polls
 * for its windows, sends real mouse and keyboard input and reads back text, pixels and log lines.
 * Waiting goes through one polling loop, WaitUntil, because the other process reacts in its own
 * time. Process owns the started program's handles, and its process id is what the window searches
 * filter on. The recorder helpers share one log file, which children find through an environment
 * variable, so ClearRecorderLog has to run before the program that is to be observed.
 */
#include "e2e.h"

#include <shellapi.h>

#include <algorithm>

namespace e2e {

// The first conversion call measures, the second fills. Passing the length explicitly keeps a
// terminator out of the result and lets embedded zero characters through; empty input measures 0
// and gives an empty string.
std::wstring Wide(const std::string& utf8) {
  int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring out(size, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), size);
  return out;
}

std::string Utf8(const std::wstring& wide) {
  int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), out.data(), size, nullptr, nullptr);
  return out;
}

// "/tmp/a" becomes "Z:\tmp\a".
std::wstring WinePath(const std::string& unixPath) {
  std::wstring path = L"Z:" + Wide(unixPath);
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path;
}

std::wstring BuiltProgram(const std::string& name) { return WinePath(std::string(OFFICE_BINARY_DIR) + "/" + name); }

// The condition is tested before the clock, so it runs at least once even with a timeout of 0. The
// unsigned subtraction stays right when the tick count wraps around.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(20);
  }
}

void MakeFolders(const std::wstring& path) {
  // Starting at index 3 skips the root "C:\". For "C:\a\b" the loop creates "C:\a" and the call
  // after it "C:\a\b". A folder that already exists just makes its call fail, which is ignored.
  for (size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1))
    CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
  CreateDirectoryW(path.c_str(), nullptr);
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
  size_t slash = path.rfind(L'\\');
  if (slash != std::wstring::npos) MakeFolders(path.substr(0, slash));
  // An existing file is emptied first. A file that cannot be opened is passed over silently, so a
  // caller that depends on it must check for itself.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

bool ReadBytes(const std::wstring& path, std::string& bytes) {
  // Sharing for writing lets the log be read while another process still holds it open to write.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // Cleared after the open has succeeded, so a failed read leaves the caller's string as it was.
  bytes.clear();
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got) bytes.append(buffer, got);
  CloseHandle(file);
  return true;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Works depth first, because RemoveDirectoryW takes empty folders only. A missing path finds
// nothing and the last call fails quietly, so callers need not check first.
void RemoveTree(const std::wstring& path) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = found.cFileName;
      // Without this the recursion would enter the same folder again, or its parent.
      if (name == L"." || name == L"..") continue;
      std::wstring child = path + L"\\" + name;
      // DeleteFileW refuses a read-only file, so the attributes are reset first.
      SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(child);
      else
        DeleteFileW(child.c_str());
    } while (FindNextFileW(search, &found));
    // An open search handle keeps the folder in use, so it is closed before the folder is removed.
    FindClose(search);
  }
  RemoveDirectoryW(path.c_str());
}

void CopyTo(const std::wstring& from, const std::wstring& to) {
  size_t slash = to.rfind(L'\\');
  if (slash != std::wstring::npos) MakeFolders(to.substr(0, slash));
  CopyFileW(from.c_str(), to.c_str(), FALSE);
}

Process::~Process() { Kill(); }

bool Process::Start(const std::wstring& program, const std::wstring& dir,
                    const std::vector<std::pair<std::wstring, std::string>>& files) {
  // Leftovers of an earlier run go first, so the program sees nothing but the given files and its
  // own copy.
  RemoveTree(dir);
  MakeFolders(dir);
  for (const auto& [name, bytes] : files) {
    if (!name.empty() && name.back() == L'\\')
      MakeFolders(dir + L"\\" + name.substr(0, name.size() - 1));
    else
      WriteBytes(dir + L"\\" + name, bytes);
  }
  // The part taken from `program` keeps its backslash: "Z:\build\a.exe" with dir "C:\t" gives
  // "C:\t\a.exe".
  std::wstring target = dir + program.substr(program.rfind(L'\\'));
  CopyTo(program, target);
  // A local string because CreateProcessW may write into the command line buffer. The quotes hold
  // a path with blanks together.
  std::wstring commandLine = L"\"" + target + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // Started from C:\ so that the program must find its own folder itself.
  return CreateProcessW(target.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, L"C:\\", &startup,
                        &info_) != 0;
}

// False means either that nothing was started or that the time ran out; in the second case the
// program goes on running. `code` is written on success only.
bool Process::WaitExit(DWORD timeoutMs, DWORD* code) {
  if (!info_.hProcess || WaitForSingleObject(info_.hProcess, timeoutMs) != WAIT_OBJECT_0) return false;
  if (code) GetExitCodeProcess(info_.hProcess, code);
  return true;
}

// May be called repeatedly, and the destructor relies on that. A program that has already ended
// still has handles to close, so only the termination is skipped for it.
void Process::Kill() {
  if (!info_.hProcess) return;
  if (WaitForSingleObject(info_.hProcess, 0) != WAIT_OBJECT_0) {
    TerminateProcess(info_.hProcess, 1);
    // TerminateProcess returns before the process is gone. Waiting gives it time to let go of its
    // files, which the next Start in the same folder has to delete.
    WaitForSingleObject(info_.hProcess, 5000);
  }
  CloseHandle(info_.hThread);
  CloseHandle(info_.hProcess);
  info_ = {};
}

namespace {
// Travels through the LPARAM of EnumWindows; the enumeration is synchronous, so it can live on the
// caller's stack.
struct EnumState {
  DWORD pid;
  bool visibleOnly;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectTop(HWND window, LPARAM param) {
  auto* state = reinterpret_cast<EnumState*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid == state->pid && (!state->visibleOnly || IsWindowVisible(window))) state->found.push_back(window);
  return TRUE;
}
}  // namespace

std::vector<HWND> TopWindows(DWORD pid, bool visibleOnly) {
  EnumState state{pid, visibleOnly, {}};
  EnumWindows(CollectTop, reinterpret_cast<LPARAM>(&state));
  return state.found;
}

std::wstring WindowText(HWND window) {
  int length = GetWindowTextLengthW(window);
  // One extra character for the terminator. The resize then cuts to the length actually copied,
  // which leaves the terminator out.
  std::wstring text(length + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), length + 1));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256];
  return std::wstring(name, GetClassNameW(window, name, 256));
}

// The windows are listed afresh on each poll, since the wanted one may appear late or get its
// caption later. The caption must match exactly; null comes back on a timeout.
HWND WaitTopWindow(DWORD pid, const std::wstring& caption, DWORD timeoutMs, const wchar_t* className) {
  HWND result = nullptr;
  WaitUntil(
      [&] {
        for (HWND window : TopWindows(pid))
          if (WindowText(window) == caption && (!className || ClassOf(window) == className)) {
            result = window;
            return true;
          }
        return false;
      },
      timeoutMs);
  return result;
}

RECT ClientRectOnScreen(HWND window) {
  RECT rect;
  GetClientRect(window, &rect);
  // A null target means screen coordinates, and the RECT is passed as its two corner points.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

namespace {
BOOL CALLBACK ReadBoxChild(HWND child, LPARAM param) {
  auto* box = reinterpret_cast<MessageBoxInfo*>(param);
  if (ClassOf(child) != L"Static") return TRUE;
  if (GetWindowLongW(child, GWL_STYLE) & SS_ICON) {
    if (SendMessageW(child, STM_GETICON, 0, 0)) box->hasIcon = true;
  } else if (GetDlgCtrlID(child) == 0xFFFF) {
    box->text = WindowText(child);
  }
  return TRUE;
}
}  // namespace

bool WaitMessageBox(DWORD pid, MessageBoxInfo& box, DWORD timeoutMs) {
  return WaitUntil(
      [&] {
        for (HWND window : TopWindows(pid))
          if (ClassOf(window) == L"#32770") {
            // Resetting here keeps the icon flag and text of an earlier box out of this one. On a
            // timeout `box` stays untouched.
            box = {};
            box.window = window;
            box.caption = WindowText(window);
            EnumChildWindows(window, ReadBoxChild, reinterpret_cast<LPARAM>(&box));
            return true;
          }
        return false;
      },
      timeoutMs);
}

void PressOk(const MessageBoxInfo& box) {
  HWND ok = GetDlgItem(box.window, IDOK);
  // The sent click returns after the button has handled it; the posted command of the fallback
  // does not wait.
  if (ok) SendMessageW(ok, BM_CLICK, 0, 0);
  else PostMessageW(box.window, WM_COMMAND, IDOK, 0);
}

namespace {
void SendMouse(int x, int y, DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  // Absolute mouse input counts in 65536ths of the screen. Adding half the width rounds to the
  // nearest step: on a 1600 pixel screen x = 1 gives 66336 / 1600 = 41, where plain division would
  // give 40.
  input.mi.dx = LONG((x * 65536LL + width / 2) / width);
  input.mi.dy = LONG((y * 65536LL + height / 2) / height);
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  SendInput(1, &input, sizeof input);
  // Gives the target time to handle this event before the next one arrives.
  Sleep(30);
}
}  // namespace

void MoveTo(int x, int y) { SendMouse(x, y, 0); }
// The pointer arrives without a button change first, so the window sees a plain move before the
// press.
void Press(int x, int y) {
  SendMouse(x, y, 0);
  SendMouse(x, y, MOUSEEVENTF_LEFTDOWN);
}
// Moves first as well, so Press at one point and Release at another make a drag.
void Release(int x, int y) {
  SendMouse(x, y, 0);
  SendMouse(x, y, MOUSEEVENTF_LEFTUP);
}
void Click(int x, int y) {
  Press(x, y);
  Release(x, y);
}

void ClickClient(HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  Click(point.x, point.y);
}

void PrimePointer(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  MoveTo((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  Sleep(300);
  // One pixel further, so that this is a real change of position and yields a move for the window.
  MoveTo((rect.left + rect.right) / 2 + 1, (rect.top + rect.bottom) / 2 + 1);
  Sleep(100);
}

// The whole stroke goes out in one SendInput call, so other input cannot slip between Shift and
// the key. Shift goes down first and up last.
void Key(WORD vk, bool shift) {
  std::vector<INPUT> inputs;
  auto add = [&](WORD key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  if (shift) add(VK_SHIFT, 0);
  add(vk, 0);
  add(vk, KEYEVENTF_KEYUP);
  if (shift) add(VK_SHIFT, KEYEVENTF_KEYUP);
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
  Sleep(50);
}

void Type(const std::wstring& text) {
  for (wchar_t c : text) {
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    // With KEYEVENTF_UNICODE the scan code field carries the UTF-16 unit itself, so Chinese text
    // needs no keyboard layout or input method.
    inputs[0].ki.wScan = inputs[1].ki.wScan = c;
    inputs[0].ki.dwFlags = KEYEVENTF_UNICODE;
    inputs[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
  }
  Sleep(100);
}

Shot Capture(const RECT& rect) {
  Shot shot;
  shot.left = rect.left;
  shot.top = rect.top;
  shot.width = rect.right - rect.left;
  shot.height = rect.bottom - rect.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = shot.width;
  // A negative height stores the top row first, which is the order Shot::At counts in.
  info.bmiHeader.biHeight = -shot.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, shot.width, shot.height, screen, rect.left, rect.top, SRCCOPY);
  // GDI may batch drawing; the copy must be finished before the bits are read directly.
  GdiFlush();
  shot.pixels.assign(static_cast<uint32_t*>(bits), static_cast<uint32_t*>(bits) + size_t(shot.width) * shot.height);
  // The top byte carries no colour, so it is cleared to let pixels compare equal to 0x00RRGGBB
  // values.
  for (auto& pixel : shot.pixels) pixel &= 0x00FFFFFF;
  // A bitmap cannot be deleted while it is selected into a device context.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return shot;
}

bool SaveBmp(const Shot& shot, const std::wstring& path) {
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = shot.width;
  header.biHeight = -shot.height;
  header.biPlanes = 1;
  header.biBitCount = 32;
  DWORD bytes = DWORD(shot.pixels.size() * 4);
  file.bfType = 0x4D42;
  // The pixels follow the two headers of 14 and 40 bytes, at offset 54. A 2 by 2 shot adds 16
  // bytes, so bfSize is 70.
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + bytes;
  std::string data(reinterpret_cast<const char*>(&file), sizeof file);
  data.append(reinterpret_cast<const char*>(&header), sizeof header);
  data.append(reinterpret_cast<const char*>(shot.pixels.data()), bytes);
  WriteBytes(path, data);
  return true;
}

std::wstring RecorderLog() { return L"C:\\e2e\\recorder.log"; }

void ClearRecorderLog() {
  MakeFolders(L"C:\\e2e");
  DeleteFileW(RecorderLog().c_str());
  // Set in this process and inherited by children started afterwards; one that is already running
  // keeps its old environment.
  SetEnvironmentVariableW(L"OFFICE_RECORDER_LOG", RecorderLog().c_str());
}

std::vector<std::wstring> RecorderLines() {
  std::string bytes;
  std::vector<std::wstring> lines;
  if (!ReadBytes(RecorderLog(), bytes)) return lines;
  size_t start = 0;
  // A line counts once its newline is there, so a half-written last line is left for a later read:
  // "a\nb" gives just "a".
  for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(Wide(bytes.substr(start, end - start)));
  return lines;
}

// `count` is a minimum; a caller that needs an exact number checks the lines afterwards.
bool WaitRecorderLines(size_t count, DWORD timeoutMs) {
  return WaitUntil([&] { return RecorderLines().size() >= count; }, timeoutMs);
}

void InstallRecorder(const std::wstring& path, const std::wstring& mode) {
  CopyTo(BuiltProgram("tests/e2e/recorder.exe"), path);
  // The mode lies beside the program, as "rec.exe.mode" for "rec.exe".
  WriteBytes(path + L".mode", Utf8(mode));
}

namespace {
// Wine 8 reads the shell's classes from HKEY_CLASSES_ROOT (its HKLM\Software\Classes) only and
// ignores HKCU\Software\Classes; Windows merges both. So every value goes to both places.
void SetClassValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  const std::pair<HKEY, std::wstring> roots[] = {{HKEY_CURRENT_USER, L"Software\\Classes\\" + key},
                                                 {HKEY_CLASSES_ROOT, key}};
  for (const auto& [root, path] : roots) {
    HKEY handle;
    if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) != ERROR_SUCCESS)
      continue;
    // A null name sets the key's default value. The size is in bytes and includes the terminator,
    // as REG_SZ expects.
    RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   DWORD((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
  }
}

void SetDefaultValue(const std::wstring& key, const std::wstring& value) { SetClassValue(key, nullptr, value); }
}  // namespace

void RegisterShellRecorders() {
  const std::wstring recorder = kShellRecorder;
  InstallRecorder(recorder, L"exit");
  // The shell replaces %1 with the address or path it opens; the quotes keep one with blanks a
  // single argument.
  const std::wstring command = L"\"" + recorder + L"\" \"%1\"";
  for (const wchar_t* scheme : {L"http", L"https"}) {
    SetDefaultValue(scheme, std::wstring(L"URL:") + scheme);
    SetClassValue(scheme, L"URL Protocol", L"");
    SetDefaultValue(std::wstring(scheme) + L"\\shell\\open\\command", command);
  }
  // Both extensions lead to one document class, so a single open command serves them.
  SetDefaultValue(L".docx", L"OfficeE2E.Document");
  SetDefaultValue(L".xlsx", L"OfficeE2E.Document");
  SetDefaultValue(L"OfficeE2E.Document\\shell\\open\\command", command);
  SetDefaultValue(L"Folder\\shell\\open\\command", command);
  SetDefaultValue(L"Directory\\shell\\open\\command", command);
}

namespace {
struct UnitSearch {
  HWND top;
  const wchar_t* className;
  RECT wanted;
  HWND found;
};

// Compares in the client coordinates of `top`, however deeply the child is nested. FALSE ends the
// enumeration at the first match.
BOOL CALLBACK MatchUnit(HWND child, LPARAM param) {
  auto* search = reinterpret_cast<UnitSearch*>(param);
  if (search->className && ClassOf(child) != search->className) return TRUE;
  RECT rect;
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, search->top, reinterpret_cast<POINT*>(&rect), 2);
  if (EqualRect(&rect, &search->wanted)) {
    search->found = child;
    return FALSE;
  }
  return TRUE;
}
}  // namespace

HWND FindUnit(HWND top, const wchar_t* className, int x, int y, int width, int height) {
  // Size becomes far corner: 10, 20, 100, 30 looks for the rectangle {10, 20, 110, 50}.
  UnitSearch search{top, className, {x, y, x + width, y + height}, nullptr};
  EnumChildWindows(top, MatchUnit, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitMainWindow(DWORD pid, DWORD timeoutMs) {
  return WaitTopWindow(pid, L"Tolvane卫监电子办公平台", timeoutMs, L"OfficeWindow");
}

std::vector<RecorderStart> RecorderStarts() {
  std::vector<RecorderStart> starts;
  for (const std::wstring& line : RecorderLines()) {
    std::vector<std::wstring> fields;
    size_t from = 0;
    for (size_t tab; (tab = line.find(L'\t', from)) != std::wstring::npos; from = tab + 1)
      fields.push_back(line.substr(from, tab - from));
    fields.push_back(line.substr(from));
    // Pads a short line with empty fields and drops extra ones, so the four reads below stay in
    // range.
    fields.resize(4);
    starts.push_back({fields[0], fields[1], fields[2], fields[3]});
  }
  return starts;
}

std::wstring FromGbk(const std::string& gbk) {
  int size = MultiByteToWideChar(936, 0, gbk.data(), int(gbk.size()), nullptr, 0);
  std::wstring out(size, L'\0');
  MultiByteToWideChar(936, 0, gbk.data(), int(gbk.size()), out.data(), size);
  return out;
}

bool Answers(HWND window, DWORD timeoutMs) {
  DWORD_PTR result = 0;
  // WM_NULL asks for nothing, so the answer shows just that the thread takes messages. Zero means
  // a timeout or a failure.
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK | SMTO_ABORTIFHUNG, timeoutMs, &result) != 0;
}

HWND FocusOf(HWND window) {
  // GetFocus knows the calling thread's focus only, so the other thread is asked through its GUI
  // state.
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

void PasteText(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  if (memory) {
    memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    // After success the system owns the memory; it is freed here only when the clipboard refused
    // it.
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
  }
  // Closed before the keys are sent, since the target must open the clipboard itself to paste.
  CloseClipboard();
  INPUT inputs[4]{};
  const WORD keys[] = {VK_CONTROL, 'V', 'V', VK_CONTROL};
  for (int i = 0; i < 4; ++i) {
    inputs[i].type = INPUT_KEYBOARD;
    inputs[i].ki.wVk = keys[i];
    // The first two entries go down, the last two up: Ctrl down, V down, V up, Ctrl up.
    inputs[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
  }
  SendInput(4, inputs, sizeof(INPUT));
  Sleep(100);
}

const wchar_t kShellRecorder[] = L"C:\\e2e\\shell-recorder.exe";

std::wstring ControlText(HWND control) {
  LRESULT length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(size_t(length) + 1, L'\0');
  text.resize(size_t(SendMessageW(control, WM_GETTEXT, WPARAM(length + 1), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

// `client` is a copy, so the caller's point stays unchanged. The result is whatever window lies on
// top there, even one outside `top`.
HWND UnitAtPoint(HWND top, POINT client) {
  ClientToScreen(top, &client);
  return WindowFromPoint(client);
}

POINT CaptionButton(HWND top, LRESULT hit) {
  RECT rect;
  GetWindowRect(top, &rect);
  int y = rect.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  std::vector<int> xs;
  // Asks the window itself, pixel by pixel from the right edge, at half the caption's height. If
  // 480 down to 460 answer, the middle of those 21 is 470, well away from the button's edges.
  for (int x = rect.right - 1; x > rect.right - 120; --x)
    if (SendMessageW(top, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == hit) xs.push_back(x);
  if (xs.empty()) return {-1, -1};
  return {xs[xs.size() / 2], y};
}

// Each line starts on a new indented row; an empty log gives an empty string.
std::string RecorderLogText() {
  std::string all;
  for (const auto& line : RecorderLines()) all += "\n  " + Utf8(line);
  return all;
}

}  // namespace e2e
