// Label: one line of text drawn transparently over the label's own fill, no border; in a window
// that is dragged by its background, a press on a label moves the window.
#include "ui.h"

namespace {
// Gives labels a window class of their own. LabelProc offers each message first to the shared unit
// handler, together with PaintLabel, and deals only with what that leaves over. A new text or font
// repaints the whole label, and PaintLabel then takes the text from the window and the font, brush
// and colour from the Unit. RegisterLabelClass has to run before CreateLabel makes a window.
LRESULT CALLBACK LabelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleOwnUnitMessage(hwnd, message, PaintLabel, result)) return result;
  switch (message) {
    case WM_SETTEXT:
      // The text has to be stored before the repaint, since painting reads it back from the
      // window.
      result = DefWindowProcW(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    case WM_SETFONT:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}
}  // namespace

const wchar_t kLabelClass[] = L"OfficeLabel";

void RegisterLabelClass(HINSTANCE instance) {
  WNDCLASSW labelClass{};
  labelClass.lpfnWndProc = LabelProc;
  labelClass.hInstance = instance;
  labelClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  labelClass.lpszClassName = kLabelClass;
  RegisterClassW(&labelClass);
}

void PaintLabel(Unit& unit, HDC dc, const RECT& client) {
  if (unit.backBrush) FillRect(dc, &client, unit.backBrush);
  int length = GetWindowTextLengthW(unit.hwnd);
  if (length <= 0) return;
  std::wstring text(size_t(length) + 1, L'\0');
  text.resize(size_t(GetWindowTextW(unit.hwnd, text.data(), length + 1)));
  HGDIOBJ oldFont = SelectObject(dc, unit.font ? unit.font : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, BackColour(unit.def->textColour, GetSysColor(COLOR_WINDOWTEXT)));
  RECT area = client;
  // DT_NOPREFIX draws an ampersand as it is instead of underlining the letter after it.
  UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | ((unit.def->flags & kCentre) ? DT_CENTER : DT_LEFT);
  DrawTextW(dc, text.c_str(), int(text.size()), &area, format);
  SelectObject(dc, oldFont);
}

HWND CreateLabel(Unit& unit, HWND parent) {
  HWND hwnd = CreateUnitWindow(unit, parent, kLabelClass, 0);
  unit.backBrush = CreateSolidBrush(BackColour(unit.def->backColour, GetSysColor(COLOR_BTNFACE)));
  return hwnd;
}
