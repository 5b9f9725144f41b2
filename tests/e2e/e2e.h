// Driving the real program from outside, as a user would: start it, find its windows, click and
// type with SendInput, read message boxes, read the recorders' log, look at pixels.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {

// UTF-8 <-> UTF-16, and GBK (code page 936) to UTF-16.
std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);

// A Unix path of the build tree as Wine sees it (drive Z:).
std::wstring WinePath(const std::string& unixPath);
std::wstring BuiltProgram(const std::string& name);  // e.g. "TolvaneOffice.exe"

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs);

// Files.
void MakeFolders(const std::wstring& path);
void WriteBytes(const std::wstring& path, const std::string& bytes);
bool ReadBytes(const std::wstring& path, std::string& bytes);
bool Exists(const std::wstring& path);
void RemoveTree(const std::wstring& path);
void CopyTo(const std::wstring& from, const std::wstring& to);

class Process {
 public:
  Process() = default;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();
  // Copies `program` into a fresh folder `dir` and starts it there. `files` are placed in the
  // folder first (name relative to it, bytes); a name ending in a backslash makes a folder.
  bool Start(const std::wstring& program, const std::wstring& dir,
             const std::vector<std::pair<std::wstring, std::string>>& files = {});
  bool WaitExit(DWORD timeoutMs, DWORD* code = nullptr);
  void Kill();
  DWORD id() const { return info_.dwProcessId; }
  HANDLE handle() const { return info_.hProcess; }

 private:
  PROCESS_INFORMATION info_{};
};

// Top-level windows of a process, visible ones only when `visibleOnly`.
std::vector<HWND> TopWindows(DWORD pid, bool visibleOnly = true);
HWND WaitTopWindow(DWORD pid, const std::wstring& caption, DWORD timeoutMs, const wchar_t* className = nullptr);
std::wstring WindowText(HWND window);
std::wstring ClassOf(HWND window);
RECT ClientRectOnScreen(HWND window);

// A message box (#32770) of the process: its caption, its text, whether it shows an icon.
struct MessageBoxInfo {
  HWND window = nullptr;
  std::wstring caption;
  std::wstring text;
  bool hasIcon = false;
};
bool WaitMessageBox(DWORD pid, MessageBoxInfo& box, DWORD timeoutMs);
void PressOk(const MessageBoxInfo& box);

// Input.
void MoveTo(int x, int y);
void Click(int x, int y);            // left button press and release at a screen point
void Press(int x, int y);
void Release(int x, int y);
void ClickClient(HWND window, int x, int y);  // at client coordinates of `window`
void Key(WORD vk, bool shift = false);
void Type(const std::wstring& text);
// The first pointer move in a virtual desktop is taken by the desktop itself.
void PrimePointer(HWND window);

// Screenshots of the screen, as 0x00RRGGBB.
struct Shot {
  int width = 0, height = 0, left = 0, top = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[size_t(y - top) * width + (x - left)]; }
};
Shot Capture(const RECT& screenRect);
bool SaveBmp(const Shot& shot, const std::wstring& path);  // for looking at a failure

// The recorders' log.
std::wstring RecorderLog();
void ClearRecorderLog();
std::vector<std::wstring> RecorderLines();
bool WaitRecorderLines(size_t count, DWORD timeoutMs);
// Installs the recorder at `path` with a mode ("idle", "busy", "exit").
void InstallRecorder(const std::wstring& path, const std::wstring& mode = L"idle");
// Points the shell's open commands for web addresses, .docx, .xlsx and folders at a recorder.
void RegisterShellRecorders();

// A unit of a window of the program: the descendant window of `top` of `className` (any class when
// null) whose rectangle in `top`'s client coordinates is exactly x, y, width, height.
HWND FindUnit(HWND top, const wchar_t* className, int x, int y, int width, int height);
// The program's main window, by its caption.
HWND WaitMainWindow(DWORD pid, DWORD timeoutMs = 20000);

// One start seen by a recorder: its own path, its command line, its show mode ("1" for
// SW_SHOWNORMAL, "default" when none was given) and its current folder.
struct RecorderStart {
  std::wstring program, commandLine, show, folder;
};
std::vector<RecorderStart> RecorderStarts();
// GBK (code page 936) text, as the program holds it, in UTF-16.
std::wstring FromGbk(const std::string& gbk);

// Whether the window's thread handles a sent message within `timeoutMs`: a thread that is hung or
// busy in a handler does not. (Wine's WaitForInputIdle goes on handling sent messages while it
// waits; use input to see whether a handler has returned.)
bool Answers(HWND window, DWORD timeoutMs = 50);
// The window that has the keyboard focus on `window`'s thread, or null.
HWND FocusOf(HWND window);
// Puts `text` on the clipboard and pastes it with Ctrl+V into the focused unit.
void PasteText(const std::wstring& text);

// The text of a control of another process: WM_GETTEXT is carried across, GetWindowText is not.
std::wstring ControlText(HWND control);
// The unit under a client point of `top`.
HWND UnitAtPoint(HWND top, POINT client);
// A point of the title bar where the window answers `hit` (HTCLOSE, HTMINBUTTON); {-1, -1} if none.
POINT CaptionButton(HWND top, LRESULT hit);
// Every line the recorders logged, for a failure message.
std::string RecorderLogText();
// The recorder behind the shell's open commands (RegisterShellRecorders).
extern const wchar_t kShellRecorder[];

}  // namespace e2e
