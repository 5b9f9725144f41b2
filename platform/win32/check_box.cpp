// CheckBox: the box at the left of its caption, which is left-aligned and centred vertically.
#include "ui.h"

HWND CreateCheckBox(Unit& unit, HWND parent) {
  HWND hwnd = CreateUnitWindow(unit, parent, L"BUTTON", BS_AUTOCHECKBOX | BS_LEFT | BS_VCENTER);
  if (unit.def->flags & kChecked) SendMessageW(hwnd, BM_SETCHECK, BST_CHECKED, 0);
  unit.backBrush = CreateSolidBrush(BackColour(unit.def->backColour, GetSysColor(COLOR_BTNFACE)));
  return hwnd;
}
