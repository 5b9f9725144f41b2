// PicBox: a container with no border, its colour, and its background picture drawn once at its
// natural size from the top-left corner; what the picture leaves uncovered shows the colour.
#include "ui.h"

HWND CreatePicBox(Unit& unit, HWND parent) {
  HWND hwnd = CreateUnitWindow(unit, parent, kPanelClass, WS_CLIPCHILDREN);
  COLORREF fill = BackColour(unit.def->backColour, GetSysColor(COLOR_BTNFACE));
  unit.backBrush = CreateSolidBrush(fill);
  unit.picture = PictureFor(unit.def->image, fill);
  return hwnd;
}
