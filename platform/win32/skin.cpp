// The XP-style skin: push buttons, edit-box borders and combo boxes of every window of the GUI
// thread drawn in one of three colour schemes (1 blue, 2 olive, 3 silver).
//
// How it reaches the windows: when it is switched on, the thread's windows that are open are
// walked (top-level windows and all their descendants) and each button, edit box and combo box is
// subclassed; a CBT hook on the thread subclasses every such window created later, the buttons of
// message boxes included, before the window sees its first message. The style of a window is
// looked at when it is painted, not when it is subclassed, so a button that a dialog turns into
// its default button later, or a push button that turns into an icon button, is drawn right.
//
// All state belongs to the calling thread: windows can only be subclassed from their own thread,
// and the hook is a thread hook. The program calls this from its one GUI thread.
#include "services.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Scheme {
  COLORREF frame;                      // frames of buttons, edit boxes and combo boxes
  COLORREF faceTop, faceBottom;        // a button's face, top to bottom
  COLORREF pressedTop, pressedBottom;  // the face while pressed: darker at the top, as if sunk
  COLORREF hot;                        // inner line while the pointer is over the button
  COLORREF focus;                      // inner line of the default or focused button
  COLORREF arrow;                      // the combo box's drop arrow
};

// The frames follow the colours that XP gives the borders of its edit boxes in the blue and olive
// looks; the silver frame is the office's own, RGB (198, 197, 215).
constexpr Scheme kSchemes[3] = {
    {RGB(127, 157, 185), RGB(255, 255, 255), RGB(226, 230, 238), RGB(204, 212, 226), RGB(240, 243, 249),
     RGB(248, 179, 48), RGB(122, 152, 231), RGB(77, 97, 133)},
    {RGB(164, 185, 127), RGB(255, 255, 255), RGB(232, 232, 214), RGB(212, 214, 188), RGB(242, 243, 232),
     RGB(232, 144, 30), RGB(168, 189, 111), RGB(86, 102, 45)},
    {RGB(198, 197, 215), RGB(255, 255, 255), RGB(226, 225, 234), RGB(206, 205, 220), RGB(241, 241, 246),
     RGB(248, 179, 48), RGB(150, 148, 190), RGB(76, 75, 102)},
};

constexpr UINT_PTR kSubclassId = 0x5853;  // "XS"
constexpr COLORREF kWhite = RGB(255, 255, 255);

enum class Kind { Button, Edit, Combo };

struct Skinned {
  HWND hwnd;
  Kind kind;
  bool hot = false;  // the pointer is over the button
};

struct ThreadSkin {
  int scheme = 0;  // 1 to 3 while the skin is on
  HHOOK hook = nullptr;
  std::vector<std::unique_ptr<Skinned>> windows;
};

thread_local ThreadSkin t_skin;

const Scheme& Colours() { return kSchemes[std::clamp(t_skin.scheme, 1, 3) - 1]; }

Skinned* Find(HWND hwnd) {
  for (auto& skinned : t_skin.windows)
    if (skinned->hwnd == hwnd) return skinned.get();
  return nullptr;
}

// ---- Drawing helpers. Solid fills use the DC brush, so nothing is created per paint but the
// ---- off-screen bitmap, which the canvas owns.

COLORREF Mix(COLORREF a, COLORREF b, int percentOfA) {
  auto channel = [&](int shift) {
    int x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
    return COLORREF((x * percentOfA + y * (100 - percentOfA) + 50) / 100) << shift;
  };
  return channel(0) | channel(8) | channel(16);
}

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  if (right <= left || bottom <= top) return;
  RECT rect{left, top, right, bottom};
  SetDCBrushColor(dc, colour);
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// A square 1-pixel ring just inside `r`.
void Ring(HDC dc, const RECT& r, COLORREF colour) {
  Fill(dc, r.left, r.top, r.right, r.top + 1, colour);
  Fill(dc, r.left, r.bottom - 1, r.right, r.bottom, colour);
  Fill(dc, r.left, r.top + 1, r.left + 1, r.bottom - 1, colour);
  Fill(dc, r.right - 1, r.top + 1, r.right, r.bottom - 1, colour);
}

// A 1-pixel ring with rounded corners: each corner is cut by one diagonal pixel, and the two
// pixels beside it are softened towards `outside` (CLR_INVALID: left as they are).
void RoundRing(HDC dc, const RECT& r, COLORREF colour, COLORREF outside) {
  if (r.right - r.left < 5 || r.bottom - r.top < 5) return Ring(dc, r, colour);
  Fill(dc, r.left + 2, r.top, r.right - 2, r.top + 1, colour);
  Fill(dc, r.left + 2, r.bottom - 1, r.right - 2, r.bottom, colour);
  Fill(dc, r.left, r.top + 2, r.left + 1, r.bottom - 2, colour);
  Fill(dc, r.right - 1, r.top + 2, r.right, r.bottom - 2, colour);
  const POINT corners[4] = {{r.left + 1, r.top + 1}, {r.right - 2, r.top + 1},
                            {r.left + 1, r.bottom - 2}, {r.right - 2, r.bottom - 2}};
  for (POINT p : corners) SetPixelV(dc, p.x, p.y, colour);
  if (outside == CLR_INVALID) return;
  COLORREF soft = Mix(colour, outside, 45);
  const POINT softened[8] = {{r.left + 1, r.top},         {r.left, r.top + 1},
                             {r.right - 2, r.top},        {r.right - 1, r.top + 1},
                             {r.left, r.bottom - 2},      {r.left + 1, r.bottom - 1},
                             {r.right - 1, r.bottom - 2}, {r.right - 2, r.bottom - 1}};
  for (POINT p : softened) SetPixelV(dc, p.x, p.y, soft);
}

// One band a pixel high for each row: button faces are a few dozen rows, and the program need
// not load msimg32 at start for GradientFill.
void VerticalGradient(HDC dc, const RECT& r, COLORREF top, COLORREF bottom) {
  const int height = r.bottom - r.top;
  if (r.right <= r.left || height <= 0) return;
  for (int row = 0; row < height; ++row) {
    int percentOfTop = height == 1 ? 100 : 100 - row * 100 / (height - 1);
    Fill(dc, r.left, r.top + row, r.right, r.top + row + 1, Mix(top, bottom, percentOfTop));
  }
}

// Draws off-screen and copies the result to `target` when it goes, so a repaint never flickers.
class Canvas {
 public:
  Canvas(HDC target, int width, int height) : target_(target), width_(width), height_(height) {
    dc_ = CreateCompatibleDC(target);
    bitmap_ = dc_ ? CreateCompatibleBitmap(target, width, height) : nullptr;
    if (bitmap_) old_ = SelectObject(dc_, bitmap_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() {
    if (bitmap_) {
      BitBlt(target_, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY);
      SelectObject(dc_, old_);
      DeleteObject(bitmap_);
    }
    if (dc_) DeleteDC(dc_);
  }
  // Falls back to drawing straight onto the target when no bitmap could be had.
  HDC dc() const { return bitmap_ ? dc_ : target_; }

 private:
  HDC target_;
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

// The brush the parent paints behind the control, as it answers WM_CTLCOLORBTN, and its colour
// when it is a solid one.
HBRUSH ParentBrush(HWND hwnd, HDC dc, COLORREF& colour) {
  HWND parent = GetParent(hwnd);
  auto brush = parent ? reinterpret_cast<HBRUSH>(SendMessageW(parent, WM_CTLCOLORBTN, WPARAM(dc), LPARAM(hwnd))) : nullptr;
  if (!brush || GetObjectType(brush) != OBJ_BRUSH) brush = GetSysColorBrush(COLOR_BTNFACE);
  LOGBRUSH info{};
  colour = GetObjectW(brush, sizeof info, &info) && info.lbStyle == BS_SOLID ? info.lbColor : CLR_INVALID;
  return brush;
}

// ---- Push buttons.

bool IsSkinnedButton(HWND hwnd) {
  LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  LONG type = style & BS_TYPEMASK;
  return (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) && !(style & (BS_ICON | BS_BITMAP));
}

UINT TextFormat(LONG style) {
  UINT format = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
  switch (style & BS_CENTER) {
    case BS_LEFT: format |= DT_LEFT; break;
    case BS_RIGHT: format |= DT_RIGHT; break;
    default: format |= DT_CENTER; break;
  }
  if (!(style & BS_MULTILINE)) {
    switch (style & BS_VCENTER) {
      case BS_TOP: format |= DT_TOP; break;
      case BS_BOTTOM: format |= DT_BOTTOM; break;
      default: format |= DT_VCENTER; break;
    }
  }
  return format;
}

void DrawCaption(HWND hwnd, HDC dc, RECT area, LONG style, bool enabled, bool hideAccel) {
  int length = GetWindowTextLengthW(hwnd);
  if (length <= 0) return;
  std::wstring caption(size_t(length) + 1, L'\0');
  caption.resize(size_t(GetWindowTextW(hwnd, caption.data(), length + 1)));
  auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
  HGDIOBJ oldFont = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  UINT format = TextFormat(style) | (hideAccel ? DT_HIDEPREFIX : 0);
  if (style & BS_MULTILINE) {
    // DrawText centres only single lines; a wrapped caption is measured and placed by hand.
    RECT measured = area;
    DrawTextW(dc, caption.c_str(), int(caption.size()), &measured, format | DT_CALCRECT);
    int spare = (area.bottom - area.top) - (measured.bottom - measured.top);
    LONG vertical = style & BS_VCENTER;
    if (vertical == BS_BOTTOM) area.top += spare;
    else if (vertical != BS_TOP) area.top += spare / 2;
  }
  DrawTextW(dc, caption.c_str(), int(caption.size()), &area, format);
  SelectObject(dc, oldFont);
}

void PaintButton(HWND hwnd, HDC target, const Skinned& skinned) {
  RECT client;
  GetClientRect(hwnd, &client);
  if (client.right <= 0 || client.bottom <= 0) return;
  const Scheme& scheme = Colours();
  LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  auto state = SendMessageW(hwnd, BM_GETSTATE, 0, 0);
  auto ui = SendMessageW(hwnd, WM_QUERYUISTATE, 0, 0);
  bool enabled = IsWindowEnabled(hwnd);
  bool pressed = enabled && (state & BST_PUSHED);
  bool focused = state & BST_FOCUS;
  bool hot = enabled && !pressed && (skinned.hot || (state & BST_HOT));
  bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;

  Canvas canvas(target, client.right, client.bottom);
  HDC dc = canvas.dc();
  COLORREF outside;
  HBRUSH back = ParentBrush(hwnd, dc, outside);
  FillRect(dc, &client, back);

  RECT face{1, 1, client.right - 1, client.bottom - 1};
  if (!enabled) Fill(dc, face.left, face.top, face.right, face.bottom, Mix(scheme.faceBottom, kWhite, 50));
  else if (pressed) VerticalGradient(dc, face, scheme.pressedTop, scheme.pressedBottom);
  else VerticalGradient(dc, face, scheme.faceTop, scheme.faceBottom);

  // XP marks the button under the pointer, and the default or focused one, with a 2-pixel inner line.
  if (enabled && !pressed && (hot || isDefault || focused)) {
    COLORREF line = hot ? scheme.hot : scheme.focus;
    RECT inner{1, 1, client.right - 1, client.bottom - 1};
    RoundRing(dc, inner, line, CLR_INVALID);
    InflateRect(&inner, -1, -1);
    Ring(dc, inner, Mix(line, kWhite, 55));
  }
  RoundRing(dc, client, scheme.frame, outside);

  RECT text = client;
  InflateRect(&text, -4, -3);
  if (pressed) OffsetRect(&text, 1, 1);
  DrawCaption(hwnd, dc, text, style, enabled, ui & UISF_HIDEACCEL);

  if (focused && !(ui & UISF_HIDEFOCUS)) {
    RECT cue = client;
    InflateRect(&cue, -3, -3);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, kWhite);
    DrawFocusRect(dc, &cue);
  }
}

// ---- Edit boxes: the border (sunken client edge and/or thin border) in the non-client area.

void PaintEditFrame(HWND hwnd) {
  LONG style = GetWindowLongW(hwnd, GWL_STYLE), exStyle = GetWindowLongW(hwnd, GWL_EXSTYLE);
  if (!(style & WS_BORDER) && !(exStyle & WS_EX_CLIENTEDGE)) return;
  RECT window;
  GetWindowRect(hwnd, &window);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  int border = int(std::min(origin.x - window.left, origin.y - window.top));
  if (border <= 0) return;
  HDC dc = GetWindowDC(hwnd);
  if (!dc) return;
  RECT ring{0, 0, window.right - window.left, window.bottom - window.top};
  Ring(dc, ring, Colours().frame);
  for (int i = 1; i < border; ++i) {
    InflateRect(&ring, -1, -1);
    Ring(dc, ring, kWhite);
  }
  ReleaseDC(hwnd, dc);
}

// ---- Combo boxes: the frame of the closed box and its drop button, over what the box drew.

void PaintComboSkin(HWND hwnd, HDC dc) {
  LONG type = GetWindowLongW(hwnd, GWL_STYLE) & 3;
  if (type != CBS_DROPDOWN && type != CBS_DROPDOWNLIST) return;  // a simple box has no closed state
  RECT client;
  GetClientRect(hwnd, &client);
  if (client.right < 4 || client.bottom < 4) return;
  const Scheme& scheme = Colours();
  Ring(dc, client, scheme.frame);
  RECT inner = client;
  InflateRect(&inner, -1, -1);
  Ring(dc, inner, kWhite);

  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (!GetComboBoxInfo(hwnd, &info) || (info.stateButton & STATE_SYSTEM_INVISIBLE)) return;
  RECT button = info.rcButton;
  if (button.right - button.left < 5 || button.bottom - button.top < 5) return;
  bool enabled = IsWindowEnabled(hwnd);
  bool pressed = info.stateButton & STATE_SYSTEM_PRESSED;
  Fill(dc, button.left, button.top, button.right, button.bottom, kWhite);
  RECT face = button;
  InflateRect(&face, -1, -1);
  if (!enabled) Fill(dc, face.left, face.top, face.right, face.bottom, Mix(scheme.faceBottom, kWhite, 50));
  else if (pressed) VerticalGradient(dc, face, scheme.pressedTop, scheme.pressedBottom);
  else VerticalGradient(dc, face, Mix(scheme.faceBottom, kWhite, 40), scheme.faceBottom);
  RoundRing(dc, button, Mix(scheme.frame, scheme.arrow, 75), kWhite);

  // The arrow: a triangle of 4 rows, 7 pixels wide at the top.
  COLORREF arrow = enabled ? scheme.arrow : GetSysColor(COLOR_GRAYTEXT);
  int cx = (button.left + button.right) / 2 + (pressed ? 1 : 0);
  int cy = (button.top + button.bottom) / 2 - 2 + (pressed ? 1 : 0);
  for (int row = 0; row < 4; ++row) Fill(dc, cx - 3 + row, cy + row, cx + 4 - row, cy + row + 1, arrow);
}

void PaintCombo(HWND hwnd) {
  if (!IsWindowVisible(hwnd)) return;
  HDC dc = GetDC(hwnd);
  if (!dc) return;
  PaintComboSkin(hwnd, dc);
  ReleaseDC(hwnd, dc);
}

// ---- Subclassing.

void Unskin(HWND hwnd);

// Messages after which the control may have drawn its state straight onto the screen, outside
// WM_PAINT: the skin draws over it again.
bool ChangesLook(UINT message) {
  switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CAPTURECHANGED:
    case WM_MOUSELEAVE:
    case WM_UPDATEUISTATE:
    case WM_STYLECHANGED:
    case WM_THEMECHANGED:
    case WM_SYSCOLORCHANGE:
    case BM_SETSTATE:
    case BM_SETSTYLE:
    case CB_SETCURSEL:
    case CB_SHOWDROPDOWN:
      return true;
    default:
      return false;
  }
}

void RepaintButton(HWND hwnd) {
  Skinned* skinned = Find(hwnd);
  if (!skinned || !IsWindowVisible(hwnd) || !IsSkinnedButton(hwnd)) return;
  HDC dc = GetDC(hwnd);
  if (!dc) return;
  PaintButton(hwnd, dc, *skinned);
  ReleaseDC(hwnd, dc);
}

LRESULT ButtonMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, Skinned& skinned) {
  if (!IsSkinnedButton(hwnd)) return DefSubclassProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(hwnd, &paint);
      if (dc) PaintButton(hwnd, dc, skinned);
      if (!wParam) EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintButton(hwnd, reinterpret_cast<HDC>(wParam), skinned);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_MOUSEMOVE:
      if (!skinned.hot) {
        skinned.hot = true;
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
        TrackMouseEvent(&track);
        LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
        RepaintButton(hwnd);
        return result;
      }
      break;
    case WM_MOUSELEAVE:
      skinned.hot = false;
      break;
  }
  if (!ChangesLook(message)) return DefSubclassProc(hwnd, message, wParam, lParam);
  // The default handling may run the click handler, which may switch the skin off or destroy the
  // button: `skinned` is looked up afresh afterwards.
  LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
  RepaintButton(hwnd);
  return result;
}

LRESULT EditMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
  if ((message == WM_NCPAINT || message == WM_MOUSEMOVE || ChangesLook(message)) && Find(hwnd) && IsWindowVisible(hwnd))
    PaintEditFrame(hwnd);
  return result;
}

LRESULT ComboMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
  if (!Find(hwnd)) return result;
  if (message == WM_PRINTCLIENT) PaintComboSkin(hwnd, reinterpret_cast<HDC>(wParam));
  else if (message == WM_PAINT || message == WM_MOUSEMOVE || ChangesLook(message)) PaintCombo(hwnd);
  return result;
}

LRESULT CALLBACK SkinProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto& skinned = *reinterpret_cast<Skinned*>(data);
  if (message == WM_NCDESTROY) {
    Unskin(hwnd);
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  switch (skinned.kind) {
    case Kind::Button: return ButtonMessage(hwnd, message, wParam, lParam, skinned);
    case Kind::Edit: return EditMessage(hwnd, message, wParam, lParam);
    case Kind::Combo: return ComboMessage(hwnd, message, wParam, lParam);
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

// The kind of control a window class is skinned as. Classes of common controls 6 may carry a
// version prefix ("6.0.0.0!Button"); the runtime's own unit classes match none of these.
bool KindOf(HWND hwnd, Kind& kind) {
  wchar_t name[96];
  int length = GetClassNameW(hwnd, name, int(std::size(name)));
  if (length <= 0) return false;
  const wchar_t* base = name;
  for (const wchar_t* p = name; *p; ++p)
    if (*p == L'!') base = p + 1;
  if (!lstrcmpiW(base, L"Button")) kind = Kind::Button;
  else if (!lstrcmpiW(base, L"Edit")) kind = Kind::Edit;
  else if (!lstrcmpiW(base, L"ComboBox")) kind = Kind::Combo;
  else return false;
  return true;
}

void Skin(HWND hwnd) {
  Kind kind;
  if (Find(hwnd) || GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId() || !KindOf(hwnd, kind)) return;
  auto skinned = std::make_unique<Skinned>(Skinned{hwnd, kind});
  if (SetWindowSubclass(hwnd, SkinProc, kSubclassId, reinterpret_cast<DWORD_PTR>(skinned.get())))
    t_skin.windows.push_back(std::move(skinned));
}

void Unskin(HWND hwnd) {
  auto& windows = t_skin.windows;
  auto it = std::find_if(windows.begin(), windows.end(), [&](const auto& skinned) { return skinned->hwnd == hwnd; });
  if (it == windows.end()) return;
  RemoveWindowSubclass(hwnd, SkinProc, kSubclassId);
  windows.erase(it);
}

void Redraw(HWND hwnd) { RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME); }

LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) Skin(reinterpret_cast<HWND>(wParam));
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL CALLBACK SkinChild(HWND hwnd, LPARAM) {
  Skin(hwnd);
  return TRUE;
}

BOOL CALLBACK SkinTree(HWND top, LPARAM) {
  Skin(top);
  EnumChildWindows(top, SkinChild, 0);  // walks all descendants, not only direct children
  return TRUE;
}

void SwitchOff() {
  if (t_skin.hook) UnhookWindowsHookEx(t_skin.hook);
  t_skin.hook = nullptr;
  t_skin.scheme = 0;
  std::vector<HWND> windows;
  for (auto& skinned : t_skin.windows) windows.push_back(skinned->hwnd);
  for (HWND hwnd : windows) {
    Unskin(hwnd);
    Redraw(hwnd);
  }
}

}  // namespace

namespace win32 {

// Gives true when the skin is on after the call: a scheme of 1 to 3 whose hook could be set.
// Calling it again with a scheme of 1 to 3 changes the colours of the skinned windows and skins
// windows that have come since; no window is subclassed twice and no second hook is set.
bool SetXpStyle(int scheme) {
  if (scheme < 1 || scheme > 3) {
    SwitchOff();
    return false;
  }
  if (!t_skin.hook) {
    t_skin.hook = SetWindowsHookExW(WH_CBT, OnCbt, nullptr, GetCurrentThreadId());
    if (!t_skin.hook) {
      SwitchOff();
      return false;
    }
  }
  t_skin.scheme = scheme;
  EnumThreadWindows(GetCurrentThreadId(), SkinTree, 0);
  for (auto& skinned : t_skin.windows) Redraw(skinned->hwnd);
  return true;
}

}  // namespace win32
