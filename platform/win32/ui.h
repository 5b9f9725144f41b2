// The Win32 runtime's own model of loaded windows and units, shared by its files.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "window_def.h"

struct Window;

struct Unit {
  const UnitDef* def = nullptr;
  Window* window = nullptr;
  Unit* parent = nullptr;      // the containing unit; nullptr when on the window itself
  HWND hwnd = nullptr;
  HFONT font = nullptr;        // from the font cache; nullptr for the default GUI font
  HBRUSH backBrush = nullptr;  // owned
  HBITMAP picture = nullptr;   // PicBtn image or PicBox background on the unit's colour; shared
  int currentPage = 0;         // Tab
  bool pressed = false;        // PicBtn: left button went down inside
  ~Unit();
};

struct Window {
  const WindowDef* def = nullptr;
  HWND hwnd = nullptr;
  HBRUSH background = nullptr;  // owned
  std::vector<std::unique_ptr<Unit>> units;
  bool closePending = false;
  std::vector<std::pair<HWND, bool>> disabled;  // windows this modal window disabled, and their state
  ~Window();
  Unit* Find(const char* name);
};

// Colours.
COLORREF BackColour(uint32_t colour, COLORREF fallback);
COLORREF WindowBackColour(const Window& window);

// The unit a control window belongs to (also for the parts of a combo box).
Unit* UnitOf(HWND hwnd);
void BindUnit(HWND hwnd, Unit* unit);

// The unit of this very window, not of a window around it; nullptr while it is being created.
Unit* OwnUnit(HWND hwnd);

// What the runtime's own unit classes answer alike: they paint their whole client area with
// `paint`, and in a window dragged by its background a press on them moves the window. Gives
// true when handled.
bool HandleOwnUnitMessage(HWND hwnd, UINT message, void (*paint)(Unit&, HDC, const RECT&), LRESULT& result);

// Calls the unit's click handler, if it has one.
void RaiseClick(Unit& unit);

// Messages every container of units (windows, picture boxes, group boxes, tabs) handles alike:
// control notifications, control colours, the mouse pointer. Gives true when handled.
bool HandleContainerMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Moves the top-level window under the pointer as a press on its title bar would.
void StartWindowDrag(HWND from);
bool DragsWindow(const Unit& unit);

// Window classes of the runtime's own units.
extern const wchar_t kPanelClass[];
extern const wchar_t kLabelClass[];
extern const wchar_t kPicBtnClass[];
void RegisterUnitClasses(HINSTANCE instance);
void RegisterLabelClass(HINSTANCE instance);
void RegisterPanelClass(HINSTANCE instance);
void RegisterPicBtnClass(HINSTANCE instance);

// Fonts and images.
HFONT FontFor(const FontDef& font);
HBITMAP PictureFor(uint16_t image, COLORREF fill);
SIZE PictureSize(HBITMAP picture);
// The unit's shape without the pixels of colour `cut`, the picture drawn on `fill`.
HRGN RegionWithout(HBITMAP picture, COLORREF fill, COLORREF cut, int width, int height);

// One creation function per unit kind; each creates the unit's window under `parent`.
HWND CreateEditBox(Unit& unit, HWND parent);
HWND CreateLabel(Unit& unit, HWND parent);
HWND CreateTransLabel(Unit& unit, HWND parent);
HWND CreateButton(Unit& unit, HWND parent);
HWND CreateCheckBox(Unit& unit, HWND parent);
HWND CreateComboBox(Unit& unit, HWND parent);
HWND CreateGroupBox(Unit& unit, HWND parent);
HWND CreateTab(Unit& unit, HWND parent);
HWND CreatePicBox(Unit& unit, HWND parent);
HWND CreatePicBtn(Unit& unit, HWND parent);

// The tab control's current page: clamped to its pages; shows the units of the chosen page.
void SetTabPage(Unit& tab, int page);

// Units on a page that is not shown are made when the page is first shown, or when the program
// first reads or writes them, so that a window comes up without waiting for pages nobody sees.
void RealiseUnit(Unit& unit);
// Whether the unit lies, directly or inside containers, on `page` of `tab`.
bool OnTabPage(const Unit& unit, const Unit& tab, int page);

// Tab and Shift+Tab through the window's tab stops in their order.
void MoveFocus(Window& window, bool backward);

// Fatal runtime error: a message box, then the process ends with exit code -1.
[[noreturn]] void FatalError(const std::wstring& message);

HINSTANCE Instance();

// Creates the standard control `className` for the unit under `parent`, at the unit's place and
// size, with its text and font, linked to the unit. Units start hidden; the window shows them.
HWND CreateUnitWindow(Unit& unit, HWND parent, const wchar_t* className, DWORD style, DWORD exStyle = 0,
                      int height = -1);

// Painting of the runtime's own unit kinds, called by their window classes.
void PaintLabel(Unit& unit, HDC dc, const RECT& client);
void PaintPanel(Unit& unit, HDC dc, const RECT& client);  // PicBox, Tab, GroupBox
void PaintGroupBox(Unit& unit, HDC dc, const RECT& client);

// The runtime handed to the program's handlers.
Runtime& TheRuntime();
// Keys that the windows handle before the focused unit sees them: Esc closes, Tab moves the
// focus. Gives true when the message is used up.
bool PreTranslate(MSG& message);
