// What all units share: the link from a control window to its unit, colours, the messages every
// container handles, and dragging the window by its background.
#include <windowsx.h>

#include <algorithm>

#include "ui.h"
#include "wide.h"

namespace {
// BindUnit and OwnUnit must use this same string, as the window property is found by name.
constexpr wchar_t kUnitProperty[] = L"OfficeUnit";
}

// The unit owns its background brush but not its font, which is left undeleted here.
Unit::~Unit() {
  if (backBrush) DeleteObject(backBrush);
}

Window::~Window() {
  if (background) DeleteObject(background);
}

// The first unit with the name wins; an unknown name gives null, so callers must check.
Unit* Window::Find(const char* name) {
  for (auto& unit : units)
    if (std::string_view(unit->def->name) == name) return unit.get();
  return nullptr;
}

COLORREF BackColour(uint32_t colour, COLORREF fallback) {
  return (colour == kDefaultColour || colour == kNoColour) ? fallback : COLORREF(colour);
}

COLORREF WindowBackColour(const Window& window) {
  return BackColour(window.def->background, GetSysColor(COLOR_BTNFACE));
}

void BindUnit(HWND hwnd, Unit* unit) { SetPropW(hwnd, kUnitProperty, unit); }

Unit* OwnUnit(HWND hwnd) { return static_cast<Unit*>(GetPropW(hwnd, kUnitProperty)); }

// Returns true when the message is dealt with and `result` is set; on false, `result` is untouched
// and the caller must pass the message on.
bool HandleOwnUnitMessage(HWND hwnd, UINT message, void (*paint)(Unit&, HDC, const RECT&), LRESULT& result) {
  Unit* unit = OwnUnit(hwnd);
  switch (message) {
    case WM_ERASEBKGND:
      // Claiming the erase avoids flicker, but leaves `paint` to cover the whole client area
      // itself.
      result = 1;
      return true;
    case WM_PAINT: {
      PAINTSTRUCT painting;
      HDC dc = BeginPaint(hwnd, &painting);
      RECT client;
      GetClientRect(hwnd, &client);
      // BeginPaint and EndPaint run even without a unit; otherwise the area would stay invalid and
      // WM_PAINT would keep coming.
      if (unit) paint(*unit, dc, client);
      EndPaint(hwnd, &painting);
      result = 0;
      return true;
    }
    case WM_LBUTTONDOWN:
      if (unit && DragsWindow(*unit)) {
        StartWindowDrag(hwnd);
        result = 0;
        return true;
      }
      return false;
    default:
      return false;
  }
}

// Looks at the window itself, then its parent. For a combo box's edit field, depth 0 finds no
// property and depth 1 finds the combo box's unit.
Unit* UnitOf(HWND hwnd) {
  // A combo box's edit field and list are parts of their combo box.
  for (int depth = 0; hwnd && depth < 2; ++depth, hwnd = GetParent(hwnd))
    if (auto* unit = static_cast<Unit*>(GetPropW(hwnd, kUnitProperty))) return unit;
  return nullptr;
}

bool DragsWindow(const Unit& unit) {
  return (unit.window->def->flags & kDragByBackground) &&
         (unit.def->kind == UnitKind::Label || unit.def->kind == UnitKind::PicBox);
}

void StartWindowDrag(HWND from) {
  HWND top = GetAncestor(from, GA_ROOT);
  POINT point;
  GetCursorPos(&point);
  // The button press may have captured the mouse; the capture is released so that the system's
  // move loop, started by the caption press, can take it.
  ReleaseCapture();
  SendMessageW(top, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

bool HandleContainerMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND: {
      // Menu and accelerator commands carry a null lParam, so they find no unit and fall through
      // to false.
      Unit* unit = UnitOf(reinterpret_cast<HWND>(lParam));
      if (unit && unit->def->kind == UnitKind::Button && HIWORD(wParam) == BN_CLICKED) {
        RaiseClick(*unit);
        result = 0;
        return true;
      }
      return false;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      Unit* unit = UnitOf(reinterpret_cast<HWND>(lParam));
      if (!unit || !unit->backBrush) return false;
      HDC dc = reinterpret_cast<HDC>(wParam);
      bool field = unit->def->kind == UnitKind::EditBox || unit->def->kind == UnitKind::ComboBox;
      COLORREF text = BackColour(unit->def->textColour, field ? RGB(0, 0, 0) : GetSysColor(COLOR_BTNTEXT));
      LOGBRUSH brush;
      // The brush's own colour is read back so that the area behind the text matches the rest of
      // the control.
      GetObjectW(unit->backBrush, sizeof brush, &brush);
      SetTextColor(dc, text);
      SetBkColor(dc, brush.lbColor);
      // The system doesn't free a returned brush; it stays the unit's.
      result = reinterpret_cast<LRESULT>(unit->backBrush);
      return true;
    }
    case WM_SETCURSOR: {
      Unit* unit = UnitOf(reinterpret_cast<HWND>(wParam));
      if (unit && (unit->def->flags & kHandPointer)) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        result = TRUE;
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

void RaiseClick(Unit& unit) {
  if (Handler handler = unit.def->onClick) {
    handler(TheRuntime());
  }
}

void MoveFocus(Window& window, bool backward) {
  std::vector<Unit*> stops;
  for (auto& unit : window.units)
    if ((unit->def->flags & kTabStop) && IsWindowVisible(unit->hwnd) && IsWindowEnabled(unit->hwnd))
      stops.push_back(unit.get());
  if (stops.empty()) return;
  // Stable, so units with equal tabOrder keep their order in `window.units`.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const Unit* a, const Unit* b) { return a->def->tabOrder < b->def->tabOrder; });
  Unit* current = UnitOf(GetFocus());
  // The value stops.size() means that the focus is on none of the stops.
  size_t at = stops.size();
  for (size_t i = 0; i < stops.size(); ++i)
    if (stops[i] == current) at = i;
  size_t next;
  // Without a current stop, start at either end. Otherwise wrap: with 3 stops, backward from 0
  // gives (0 + 3 - 1) % 3 = 2. Adding the size first keeps the unsigned value from underflowing.
  if (at == stops.size())
    next = backward ? stops.size() - 1 : 0;
  else
    next = backward ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
  HWND target = stops[next]->hwnd;
  SetFocus(target);
  if (stops[next]->def->kind == UnitKind::EditBox) SendMessageW(target, EM_SETSEL, 0, -1);
}

// A negative `height` takes the definition's height.
HWND CreateUnitWindow(Unit& unit, HWND parent, const wchar_t* className, DWORD style, DWORD exStyle, int height) {
  const UnitDef& def = *unit.def;
  if (def.flags & kTabStop) style |= WS_TABSTOP;
  HWND hwnd = CreateWindowExW(exStyle, className, Wide(def.text ? def.text : "").c_str(),
                              style | WS_CHILD | WS_CLIPSIBLINGS, def.x, def.y, def.width,
                              height < 0 ? def.height : height, parent, nullptr, Instance(), &unit);
  if (!hwnd) FatalError(L"无法创建单元：" + Wide(def.name));
  unit.hwnd = hwnd;
  // Messages sent during CreateWindowExW arrive before this, so OwnUnit gives null for them; only
  // the creation parameter carries the unit then.
  BindUnit(hwnd, &unit);
  unit.font = FontFor(def.font);
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(unit.font ? unit.font : GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
  return hwnd;
}
