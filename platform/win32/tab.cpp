// Tab: a tab control without a strip. It draws neither titles nor a frame, fills its rectangle
// with its colour, and shows the units of its current page; the page changes only when the
// program writes it, and no event is raised.
#include "ui.h"

HWND CreateTab(Unit& unit, HWND parent) {
  HWND hwnd = CreateUnitWindow(unit, parent, kPanelClass, WS_CLIPCHILDREN);
  unit.backBrush = CreateSolidBrush(BackColour(unit.def->backColour, GetSysColor(COLOR_BTNFACE)));
  unit.currentPage = 0;
  return hwnd;
}

void SetTabPage(Unit& tab, int page) {
  int last = int(tab.def->items.size()) - 1;
  if (page > last) page = last;
  if (page < 0) page = 0;
  if (page == tab.currentPage) return;
  for (auto& unit : tab.window->units) {
    if (unit->parent != &tab) continue;
    if (unit->def->page != page && unit->hwnd) ShowWindow(unit->hwnd, SW_HIDE);
  }
  // A page shown for the first time gets its units now, in their order, while it is still hidden.
  for (auto& unit : tab.window->units)
    if (!unit->hwnd && OnTabPage(*unit, tab, page)) RealiseUnit(*unit);
  tab.currentPage = page;
  for (auto& unit : tab.window->units) {
    if (unit->parent != &tab) continue;
    if (unit->def->page == page) ShowWindow(unit->hwnd, SW_SHOWNA);
  }
}
