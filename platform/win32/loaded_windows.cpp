// Top-level windows built from their definitions, and the message loops that run them.
#include "loaded_windows.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ui.h"
#include "wide.h"

namespace {
// Turns window definitions into live windows and decides when they close and when the program
// quits. LoadWindowByName builds a hidden Window with its Unit records, runs the created handler,
// then makes the visible units and shows the window; a modal load stays in its own message loop
// until that window is gone. CloseNow moves a Window from loaded to closed, where it stays in
// memory until the main loop is between messages. SetWindowDefinitions and CreateRuntimeOwner have
// to run before the first load.
constexpr wchar_t kWindowClass[] = L"OfficeWindow";
constexpr wchar_t kOwnerClass[] = L"OfficeOwner";
constexpr UINT kDeferredClose = WM_APP + 1;

std::span<const WindowDef* const> definitions;
std::vector<std::unique_ptr<Window>> loaded;
// Windows closed while a handler may still be running on the stack; freed by the main loop.
std::vector<std::unique_ptr<Window>> closed;
HWND owner = nullptr;  // hidden owner of windows loaded modal: they get no taskbar button
int loading = 0;       // loads under way: the last window closing then does not quit
int boxesOpen = 0;     // message boxes open: the quit waits until the last is dismissed

Window* WindowOf(HWND hwnd) {
  for (auto& window : loaded)
    if (window->hwnd == hwnd) return window.get();
  return nullptr;
}

Window* Loaded(std::string_view name) {
  for (auto& window : loaded)
    if (name == window->def->name) return window.get();
  return nullptr;
}

Window& MustBeLoaded(std::string_view name) {
  Window* window = Loaded(name);
  if (!window) FatalError(L"窗口未载入：" + Wide(name));
  return *window;
}

Unit& MustExist(Window& window, std::string_view name) {
  for (auto& unit : window.units)
    if (name == unit->def->name) {
      // Callers go on to use the unit's hwnd, so it is made here even on a hidden page or in a
      // window not yet shown.
      RealiseUnit(*unit);
      return *unit;
    }
  FatalError(L"单元不存在：" + Wide(window.def->name) + L"." + Wide(name));
}

// Carries out a close: gives back the enabled state of the windows a modal window disabled,
// raises the being-destroyed event and destroys the window; the last window quits.
void CloseNow(Window& window) {
  auto at = std::find_if(loaded.begin(), loaded.end(), [&](auto& w) { return w.get() == &window; });
  if (at == loaded.end()) return;
  window.closePending = false;
  // Done before the window is destroyed: Windows then passes activation to another window, and one
  // still disabled could not take it.
  for (auto& [hwnd, enabled] : window.disabled)
    if (IsWindow(hwnd)) EnableWindow(hwnd, enabled);
  window.disabled.clear();
  if (window.def->onDestroyed) window.def->onDestroyed(TheRuntime());
  // The handler may have closed it already.
  at = std::find_if(loaded.begin(), loaded.end(), [&](auto& w) { return w.get() == &window; });
  if (at == loaded.end()) return;
  std::unique_ptr<Window> gone = std::move(*at);
  // Taken off the list before DestroyWindow, so WindowOf finds nothing for messages sent during
  // destruction; the Window itself lives on in closed, as code up the stack may still point to it.
  loaded.erase(at);
  DestroyWindow(gone->hwnd);
  closed.push_back(std::move(gone));
  // A window loaded by the being-destroyed handler keeps the list non-empty and the program
  // running.
  if (loaded.empty() && loading == 0 && boxesOpen == 0) PostQuitMessage(0);
}

void FocusFirstStop(Window& window) {
  if (GetForegroundWindow() != window.hwnd) return;
  HWND focus = GetFocus();
  if (focus && IsChild(window.hwnd, focus)) return;
  MoveFocus(window, false);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleContainerMessage(hwnd, message, wParam, lParam, result)) return result;
  Window* window = WindowOf(hwnd);
  // Messages sent while CreateWindowExW or DestroyWindow runs arrive when the window is not in the
  // list, and get the default handling.
  if (!window) return DefWindowProcW(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_CLOSE:
      CloseNow(*window);
      return 0;
    case kDeferredClose:
      // The flag is cleared when a close begins, so a second queued request that arrives while the
      // being-destroyed handler runs a message loop is ignored.
      if (window->closePending) CloseNow(*window);
      return 0;
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(hwnd, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, window->background);
      return 1;
    }
    case WM_LBUTTONDOWN:
      if (window->def->flags & kDragByBackground) StartWindowDrag(hwnd);
      return 0;
    // Passing TRUE draws the title bar as active although activation is being lost. A disabled
    // window, as behind a modal one, still gets the inactive title.
    case WM_NCACTIVATE:
      if ((window->def->flags & kKeepTitleActive) && !wParam && IsWindowEnabled(hwnd))
        return DefWindowProcW(hwnd, message, TRUE, lParam);
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

const WindowDef* Definition(std::string_view name) {
  for (const WindowDef* def : definitions)
    if (name == def->name) return def;
  return nullptr;
}

HWND CreateUnitOfKind(Unit& unit, HWND parent) {
  switch (unit.def->kind) {
    case UnitKind::EditBox: return CreateEditBox(unit, parent);
    case UnitKind::PicBox: return CreatePicBox(unit, parent);
    case UnitKind::GroupBox: return CreateGroupBox(unit, parent);
    case UnitKind::Label: return CreateLabel(unit, parent);
    case UnitKind::Button: return CreateButton(unit, parent);
    case UnitKind::CheckBox: return CreateCheckBox(unit, parent);
    case UnitKind::ComboBox: return CreateComboBox(unit, parent);
    case UnitKind::Tab: return CreateTab(unit, parent);
    case UnitKind::PicBtn: return CreatePicBtn(unit, parent);
    case UnitKind::TransLabel: return CreateTransLabel(unit, parent);
  }
  return nullptr;
}

// Whether the unit lies on a page of a tab that is not the current one.
bool OnHiddenPage(const Unit& unit) {
  // Climbs through all containers: the current page of an inner tab is still hidden when an outer
  // tab shows another page.
  for (const Unit* at = &unit; at->parent; at = at->parent)
    if (at->parent->def->kind == UnitKind::Tab && at->def->page != at->parent->currentPage) return true;
  return false;
}

// Creates the window, hidden, and the units as their definitions say. Their windows are made
// when the window is shown or when the program first uses them: a window that is closed before
// it is ever shown, as the sign-in window at start-up, costs only the units its handler touched.
Window* Build(const WindowDef& def, bool modal) {
  auto window = std::make_unique<Window>();
  window->def = &def;
  window->background = CreateSolidBrush(WindowBackColour(*window));
  // Centred on the primary screen: a window 800 wide on a screen of 1920 gets left = (1920 - 800)
  // / 2 = 560.
  int left = (GetSystemMetrics(SM_CXSCREEN) - def.width) / 2;
  int top = (GetSystemMetrics(SM_CYSCREEN) - def.height) / 2;
  HWND hwnd = CreateWindowExW(0, kWindowClass, Wide(def.caption ? def.caption : "").c_str(),
                              WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, left, top,
                              def.width, def.height, modal ? owner : nullptr, nullptr, Instance(), nullptr);
  if (!hwnd) return nullptr;
  window->hwnd = hwnd;
  HICON big = static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                            GetSystemMetrics(SM_CYICON), LR_SHARED));
  HICON small = static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                              GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  Window* raw = window.get();
  loaded.push_back(std::move(window));

  for (const UnitDef& unitDef : def.units) {
    auto unit = std::make_unique<Unit>();
    unit->def = &unitDef;
    unit->window = raw;
    if (unitDef.parent) {
      // Only units already added can be found, so a container has to be listed before what it
      // contains.
      unit->parent = raw->Find(unitDef.parent);
      if (!unit->parent) FatalError(L"单元的容器不存在：" + Wide(unitDef.name));
    }
    raw->units.push_back(std::move(unit));
  }
  return raw;
}

// Makes every unit that is to be seen, before the window is shown.
void RealiseShownUnits(Window& window) {
  for (auto& unit : window.units)
    if (!OnHiddenPage(*unit)) RealiseUnit(*unit);
}

void RunModalLoop(Window& window) {
  MSG message;
  // Compares addresses only. A closed Window is not freed while this loop runs, so a new window
  // cannot take over its address and keep the loop going.
  while (std::find_if(loaded.begin(), loaded.end(), [&](auto& w) { return w.get() == &window; }) != loaded.end()) {
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      // The quit message has been taken off the queue, so it is posted again, with its exit code,
      // for the loops further out.
      PostQuitMessage(int(message.wParam));
      return;
    }
    if (!PreTranslate(message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}
}  // namespace

void RealiseUnit(Unit& unit) {
  if (unit.hwnd) return;
  if (unit.parent) RealiseUnit(*unit.parent);
  HWND hwnd = CreateUnitOfKind(unit, unit.parent ? unit.parent->hwnd : unit.window->hwnd);
  // Rows are in stacking order, the first on top: the unit goes right below the nearest sibling
  // listed before it, whatever order the units were made in.
  HWND above = HWND_TOP;
  // With A, B, C listed but made in the order C, A, B: C goes on top, A goes on top of C, and B
  // goes below A, which gives A, B, C.
  for (auto& other : unit.window->units) {
    if (other.get() == &unit) break;
    if (other->parent == unit.parent && other->hwnd) above = other->hwnd;
  }
  SetWindowPos(hwnd, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  const Unit* parent = unit.parent;
  // Checking the direct container is enough here: deeper down, a hidden ancestor window keeps the
  // unit out of sight.
  if (!(parent && parent->def->kind == UnitKind::Tab && unit.def->page != parent->currentPage))
    ShowWindow(hwnd, SW_SHOWNA);
}

bool OnTabPage(const Unit& unit, const Unit& tab, int page) {
  // The page that counts is that of the ancestor directly inside the given tab, however deep the
  // unit lies. A unit outside the tab gives false.
  for (const Unit* at = &unit; at->parent; at = at->parent)
    if (at->parent == &tab) return at->def->page == page;
  return false;
}

bool PreTranslate(MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_CHAR) return false;
  Window* window = WindowOf(GetAncestor(message.hwnd, GA_ROOT));
  if (!window) return false;
  // Tab and escape (27) are used up as characters too, so that neither reaches the control with
  // the focus.
  if (message.message == WM_CHAR) return message.wParam == L'\t' || message.wParam == 27;
  if (message.wParam == VK_ESCAPE && (window->def->flags & kEscCloses)) {
    // Takes the same route as the title bar's close button. The window may be gone on return, so
    // the message must not be dispatched.
    SendMessageW(window->hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
  }
  if (message.wParam == VK_TAB) {
    MoveFocus(*window, GetKeyState(VK_SHIFT) < 0);
    return true;
  }
  return false;
}

void SetWindowDefinitions(std::span<const WindowDef* const> windows) { definitions = windows; }

bool IsDefined(std::string_view name) { return Definition(name) != nullptr; }

void CreateRuntimeOwner() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = Instance();
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hIcon = LoadIconW(Instance(), MAKEINTRESOURCEW(1));
  windowClass.lpszClassName = kWindowClass;
  RegisterClassW(&windowClass);
  WNDCLASSW ownerClass{};
  ownerClass.lpfnWndProc = DefWindowProcW;
  ownerClass.hInstance = Instance();
  ownerClass.lpszClassName = kOwnerClass;
  RegisterClassW(&ownerClass);
  owner = CreateWindowExW(WS_EX_TOOLWINDOW, kOwnerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, Instance(),
                          nullptr);
}

bool LoadWindowByName(std::string_view name, bool modal) {
  const WindowDef* def = Definition(name);
  if (!def) FatalError(L"窗口不存在：" + Wide(name));
  // A window already loaded is brought forward, not built twice; its created handler does not run
  // again and modal has no effect.
  if (Window* existing = Loaded(name)) {
    if (!existing->closePending) {
      if (IsIconic(existing->hwnd))
        ShowWindow(existing->hwnd, SW_RESTORE);
      else
        SetForegroundWindow(existing->hwnd);
      return true;
    }
    // The pending close is finished now to free the name for a new window. Counting it as a load
    // keeps the program from quitting when this was its only window.
    ++loading;
    CloseNow(*existing);
    --loading;
  }
  // Stays raised through the created handler, which may close this window without ending the
  // program.
  ++loading;
  Window* window = Build(*def, modal);
  if (!window) {
    --loading;
    return false;
  }
  // Runs while the window is still hidden, so what the handler sets is in place when the window
  // first appears.
  if (def->onCreated) def->onCreated(TheRuntime());
  --loading;
  // The created handler may have closed it; a window whose close is pending is not shown again.
  if (WindowOf(window->hwnd) != window) return true;
  if (!window->closePending) {
    RealiseShownUnits(*window);
    ShowWindow(window->hwnd, SW_SHOWNORMAL);
    UpdateWindow(window->hwnd);
    FocusFirstStop(*window);
  }
  if (modal) {
    // Earlier states are kept for CloseNow. If modal B has already disabled A when modal C opens,
    // C records A as disabled and B as enabled, so closing C enables only B.
    for (auto& other : loaded) {
      if (other.get() == window) continue;
      window->disabled.emplace_back(other->hwnd, IsWindowEnabled(other->hwnd) != 0);
      EnableWindow(other->hwnd, FALSE);
    }
    // With a close already pending, the loop handles the queued close message and then ends.
    RunModalLoop(*window);
  }
  return true;
}

void RequestClose(std::string_view name) {
  Window& window = MustBeLoaded(name);
  // The close is only posted, so the handler that asks for it can run to its end with the window
  // still alive.
  window.closePending = true;
  PostMessageW(window.hwnd, kDeferredClose, 0, 0);
}

Value ReadProperty(std::string_view windowName, std::string_view unitName, Property property) {
  Window& window = MustBeLoaded(windowName);
  HWND hwnd = window.hwnd;
  Unit* unit = nullptr;
  if (!unitName.empty()) {
    unit = &MustExist(window, unitName);
    hwnd = unit->hwnd;
  }
  switch (property) {
    case Property::Text: {
      int length = GetWindowTextLengthW(hwnd);
      std::wstring text(size_t(length) + 1, L'\0');
      text.resize(size_t(GetWindowTextW(hwnd, text.data(), length + 1)));
      return Gbk(text);
    }
    case Property::Visible:
      // Tests the unit's own style, not whether it can be seen: a shown unit in a hidden container
      // still gives 1.
      return int32_t((GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) ? 1 : 0);
    case Property::Checked:
      return int32_t(SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0);
    case Property::CurrentSelection:
      return int32_t(SendMessageW(hwnd, CB_GETCURSEL, 0, 0));
    case Property::CurrentPage:
      return int32_t(unit ? unit->currentPage : 0);
  }
  return int32_t(0);
}

void WriteProperty(std::string_view windowName, std::string_view unitName, Property property, const Value& value) {
  Window& window = MustBeLoaded(windowName);
  HWND hwnd = window.hwnd;
  Unit* unit = nullptr;
  if (!unitName.empty()) {
    unit = &MustExist(window, unitName);
    hwnd = unit->hwnd;
  }
  // Null when the value holds another type; the numeric writes below then do nothing.
  const int32_t* number = std::get_if<int32_t>(&value);
  switch (property) {
    case Property::Text:
      if (const Text* text = std::get_if<Text>(&value)) SetWindowTextW(hwnd, Wide(*text).c_str());
      return;
    case Property::Visible:
      if (number) ShowWindow(hwnd, *number ? (unit ? SW_SHOWNA : SW_SHOW) : SW_HIDE);
      return;
    case Property::Checked:
      if (number) SendMessageW(hwnd, BM_SETCHECK, *number ? BST_CHECKED : BST_UNCHECKED, 0);
      return;
    case Property::CurrentSelection:
      if (number) SendMessageW(hwnd, CB_SETCURSEL, WPARAM(*number), 0);
      return;
    case Property::CurrentPage:
      if (number && unit && unit->def->kind == UnitKind::Tab) SetTabPage(*unit, *number);
      return;
  }
}

bool AnyWindowLoaded() { return !loaded.empty(); }

void EnterMessageBox() { ++boxesOpen; }

void LeaveMessageBox() {
  // Makes up for the quit that CloseNow held back; with nested boxes, only the last to be
  // dismissed posts it.
  if (--boxesOpen == 0 && loaded.empty() && loading == 0) PostQuitMessage(0);
}

void RunMainLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // No handler runs between two messages of the main loop: closed windows can go now.
    closed.clear();
    if (!PreTranslate(message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  // The quit message ends the loop before its own clear, so windows closed by the last message are
  // freed here.
  closed.clear();
}
