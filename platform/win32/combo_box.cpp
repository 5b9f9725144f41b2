// ComboBox: an editable drop-down box whose list opens below it. Its height in the definition is
// that of the closed box; the dropped height covers box and open list together.
#include "ui.h"
#include "wide.h"

HWND CreateComboBox(Unit& unit, HWND parent) {
  const UnitDef& def = *unit.def;
  int height = def.droppedHeight > 0 ? def.droppedHeight : def.height;
  HWND hwnd = CreateUnitWindow(unit, parent, L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0, height);
  for (const char* item : def.items) SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
  if (def.itemHeightExtra) {
    LRESULT itemHeight = SendMessageW(hwnd, CB_GETITEMHEIGHT, 0, 0);
    if (itemHeight > 0) SendMessageW(hwnd, CB_SETITEMHEIGHT, 0, itemHeight + def.itemHeightExtra);
  }
  SendMessageW(hwnd, CB_SETCURSEL, WPARAM(-1), 0);
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  if (GetComboBoxInfo(hwnd, &parts)) {
    if (parts.hwndItem) BindUnit(parts.hwndItem, &unit);
    if (parts.hwndList) BindUnit(parts.hwndList, &unit);
  }
  unit.backBrush = CreateSolidBrush(BackColour(def.backColour, RGB(255, 255, 255)));
  return hwnd;
}
