// Button: an ordinary push button, caption centred, never a default button.
#include "ui.h"

HWND CreateButton(Unit& unit, HWND parent) {
  return CreateUnitWindow(unit, parent, L"BUTTON", BS_PUSHBUTTON | BS_CENTER | BS_VCENTER);
}
