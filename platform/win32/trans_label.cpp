// TransLabel: draws its letters only; everywhere else shows what lies beneath it.
#include "ui.h"

HWND CreateTransLabel(Unit& unit, HWND parent) {
  // Drawn last among its siblings so that the units beneath it are already painted.
  HWND hwnd = CreateUnitWindow(unit, parent, kLabelClass, 0, WS_EX_TRANSPARENT);
  // What lies beneath is the container's plain background; fill with it so that the letters are
  // drawn on the same colour the window shows there.
  COLORREF beneath = unit.parent ? BackColour(unit.parent->def->backColour, GetSysColor(COLOR_BTNFACE))
                                 : WindowBackColour(*unit.window);
  unit.backBrush = CreateSolidBrush(beneath);
  return hwnd;
}
