// GroupBox: a frame with an optional caption at the left end of its top edge; the units inside
// it are shown and hidden with it.
#include "ui.h"

HWND CreateGroupBox(Unit& unit, HWND parent) {
  HWND hwnd = CreateUnitWindow(unit, parent, kPanelClass, WS_CLIPCHILDREN);
  unit.backBrush = CreateSolidBrush(BackColour(unit.def->backColour, GetSysColor(COLOR_BTNFACE)));
  return hwnd;
}

void PaintGroupBox(Unit& unit, HDC dc, const RECT& client) {
  HGDIOBJ oldFont = SelectObject(dc, unit.font ? unit.font : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  RECT frame = client;
  frame.top += metrics.tmHeight / 2;
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  const char* caption = unit.def->text;
  if (caption && *caption) {
    int length = GetWindowTextLengthW(unit.hwnd);
    std::wstring text(size_t(length) + 1, L'\0');
    text.resize(size_t(GetWindowTextW(unit.hwnd, text.data(), length + 1)));
    SIZE extent;
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &extent);
    RECT behind{8, 0, 8 + extent.cx + 4, metrics.tmHeight};
    FillRect(dc, &behind, unit.backBrush);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, BackColour(unit.def->textColour, GetSysColor(COLOR_WINDOWTEXT)));
    TextOutW(dc, 10, 0, text.c_str(), int(text.size()));
  }
  SelectObject(dc, oldFont);
}
