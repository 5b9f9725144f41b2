// PicBtn: one image in every state, drawn at its natural size from the top-left corner over the
// window's colour and cut at the unit's edges. The click is raised when the left button, pressed
// inside the enabled unit, is released inside it. No tab stop, no key clicks it.
#include <windowsx.h>

#include "ui.h"

namespace {
bool Inside(HWND hwnd, LPARAM lParam) {
  RECT client;
  GetClientRect(hwnd, &client);
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  return PtInRect(&client, point) != 0;
}

LRESULT CALLBACK PicBtnProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleOwnUnitMessage(hwnd, message, PaintPanel, result)) return result;
  Unit* unit = OwnUnit(hwnd);
  switch (message) {
    case WM_LBUTTONDOWN:
      if (unit) {
        unit->pressed = true;
        SetCapture(hwnd);
      }
      return 0;
    case WM_LBUTTONUP: {
      if (!unit || !unit->pressed) return 0;
      unit->pressed = false;
      bool inside = Inside(hwnd, lParam);
      if (GetCapture() == hwnd) ReleaseCapture();
      // The handler may close the window: nothing of the unit is touched after it.
      if (inside && IsWindowEnabled(hwnd)) RaiseClick(*unit);
      return 0;
    }
    case WM_CAPTURECHANGED:
      if (unit) unit->pressed = false;
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}
}  // namespace

const wchar_t kPicBtnClass[] = L"OfficePicBtn";

void RegisterPicBtnClass(HINSTANCE instance) {
  // No CS_DBLCLKS: the second press of a double click is a press like the first, so a double
  // click raises two clicks.
  WNDCLASSW picBtnClass{};
  picBtnClass.lpfnWndProc = PicBtnProc;
  picBtnClass.hInstance = instance;
  picBtnClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  picBtnClass.lpszClassName = kPicBtnClass;
  RegisterClassW(&picBtnClass);
}

HWND CreatePicBtn(Unit& unit, HWND parent) {
  HWND hwnd = CreateUnitWindow(unit, parent, kPicBtnClass, 0);
  COLORREF fill = BackColour(unit.def->backColour, WindowBackColour(*unit.window));
  unit.backBrush = CreateSolidBrush(fill);
  unit.picture = PictureFor(unit.def->image, fill);
  if (unit.picture && unit.def->transparentColour != kNoColour)
    SetWindowRgn(hwnd,
                 RegionWithout(unit.picture, fill, COLORREF(unit.def->transparentColour), unit.def->width,
                               unit.def->height),
                 FALSE);
  return hwnd;
}
