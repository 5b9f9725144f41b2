// The container window class shared by picture boxes, the strip-less tab and group boxes: it
// paints the container and passes its units' notifications on like the window itself does.
#include <algorithm>

#include "ui.h"

namespace {
LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleContainerMessage(hwnd, message, wParam, lParam, result)) return result;
  if (HandleOwnUnitMessage(hwnd, message, PaintPanel, result)) return result;
  return DefWindowProcW(hwnd, message, wParam, lParam);
}
}  // namespace

const wchar_t kPanelClass[] = L"OfficePanel";

void RegisterPanelClass(HINSTANCE instance) {
  WNDCLASSW panelClass{};
  panelClass.lpfnWndProc = PanelProc;
  panelClass.hInstance = instance;
  panelClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  panelClass.lpszClassName = kPanelClass;
  RegisterClassW(&panelClass);
}

void PaintPanel(Unit& unit, HDC dc, const RECT& client) {
  if (unit.backBrush) FillRect(dc, &client, unit.backBrush);
  if (unit.picture) {
    SIZE size = PictureSize(unit.picture);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, unit.picture);
    BitBlt(dc, 0, 0, std::min<int>(client.right, size.cx), std::min<int>(client.bottom, size.cy), memory, 0, 0,
           SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  if (unit.def->kind == UnitKind::GroupBox) PaintGroupBox(unit, dc, client);
}
