// EditBox: one line that scrolls sideways, sunken border, no length limit; a password box shows
// every character as "*".
#include "ui.h"

HWND CreateEditBox(Unit& unit, HWND parent) {
  DWORD style = ES_LEFT | ES_AUTOHSCROLL;
  if (unit.def->flags & kPassword) style |= ES_PASSWORD;
  HWND hwnd = CreateUnitWindow(unit, parent, L"EDIT", style, WS_EX_CLIENTEDGE);
  SendMessageW(hwnd, EM_SETLIMITTEXT, 0, 0);
  if (unit.def->flags & kPassword) SendMessageW(hwnd, EM_SETPASSWORDCHAR, L'*', 0);
  unit.backBrush = CreateSolidBrush(BackColour(unit.def->backColour, RGB(255, 255, 255)));
  return hwnd;
}
