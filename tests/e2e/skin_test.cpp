// The skin as it shows on the screen: the frames of push buttons, edit boxes, combo boxes and the
// buttons of message boxes in the scheme's colour, in windows open when the skin is switched on
// and in windows opened later; the system's look back when it is switched off.
//
// Every case runs twice: with the system's own controls and with common controls 6, which the
// program's manifest asks for (here through an activation context made from the same request).
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "e2e.h"
#include "services.h"

namespace {

constexpr uint32_t kBlueFrame = 0x7F9DB9;    // RGB (127, 157, 185)
constexpr uint32_t kOliveFrame = 0xA4B97F;   // RGB (164, 185, 127)
constexpr uint32_t kSilverFrame = 0xC6C5D7;  // RGB (198, 197, 215)
constexpr uint32_t kWhite = 0xFFFFFF;

const char kCommonControls6[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <dependency>
    <dependentAssembly>
      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0"
                        processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
    </dependentAssembly>
  </dependency>
</assembly>
)";

// Runs this thread's messages, so that the windows paint, until `done` or `timeoutMs`.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (done()) return true;
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(15);
  }
}
void Pump(DWORD ms) { PumpUntil([] { return false; }, ms); }

// The screen pixel at (x, y) of a window's outer rectangle; a negative coordinate counts from the
// right or bottom edge (-1 is the last column or row).
uint32_t PixelOf(HWND hwnd, int x, int y) {
  RECT r;
  GetWindowRect(hwnd, &r);
  int px = x >= 0 ? r.left + x : r.right + x, py = y >= 0 ? r.top + y : r.bottom + y;
  RECT one{px, py, px + 1, py + 1};
  return e2e::Capture(one).pixels[0];
}
int Width(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r.right - r.left;
}
int Height(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r.bottom - r.top;
}
uint32_t TopMiddle(HWND hwnd) { return PixelOf(hwnd, Width(hwnd) / 2, 0); }

std::string Hex(uint32_t pixel) {
  char text[16];
  wsprintfA(text, "%06X", pixel);
  return text;
}

// Points of a control's outer frame that the skin draws in the frame colour, and inner points that
// it draws white.
struct Probe {
  const char* what;
  int x, y;  // as for PixelOf; kMiddle takes the middle of that side
  bool white;
};
constexpr int kMiddle = 100000;
uint32_t ProbePixel(HWND hwnd, const Probe& probe) {
  int x = probe.x == kMiddle ? Width(hwnd) / 2 : probe.x;
  int y = probe.y == kMiddle ? Height(hwnd) / 2 : probe.y;
  return PixelOf(hwnd, x, y);
}
const Probe kButtonProbes[] = {
    {"top edge", kMiddle, 0, false},      {"bottom edge", kMiddle, -1, false}, {"left edge", 0, kMiddle, false},
    {"right edge", -1, kMiddle, false},   {"rounded top-left corner", 1, 1, false},
};
const Probe kEditProbes[] = {
    {"top-left corner", 0, 0, false}, {"top edge", kMiddle, 0, false},   {"right edge", -1, kMiddle, false},
    {"bottom edge", kMiddle, -1, false}, {"inner line, top", kMiddle, 1, true}, {"inner line, left", 1, kMiddle, true},
};
const Probe kComboProbes[] = {
    {"top edge", kMiddle, 0, false}, {"left edge", 0, kMiddle, false}, {"bottom edge", 20, -1, false},
};

template <size_t N>
void ExpectFrame(const char* control, HWND hwnd, const Probe (&probes)[N], uint32_t frame) {
  for (const Probe& probe : probes) {
    uint32_t expected = probe.white ? kWhite : frame;
    uint32_t seen = 0;
    PumpUntil([&] { return (seen = ProbePixel(hwnd, probe)) == expected; }, 3000);
    EXPECT_EQ(Hex(seen), Hex(expected)) << control << ", " << probe.what;
  }
}

struct Form {
  HWND window = nullptr, button = nullptr, edit = nullptr, combo = nullptr;
};

HWND Child(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style, DWORD exStyle, int x, int y, int w, int h) {
  HWND hwnd = CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, x, y, w, h, parent,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(hwnd, WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return hwnd;
}

// A window with the three skinned kinds of control, as the program's windows have them.
Form OpenForm(int left, int top) {
  Form form;
  form.window = CreateWindowExW(0, L"SkinTestForm", L"皮肤", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                left, top, 420, 170, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  form.button = Child(form.window, L"BUTTON", L"请假条", BS_PUSHBUTTON | BS_CENTER | BS_VCENTER, 0, 16, 16, 120, 32);
  form.edit = Child(form.window, L"EDIT", L"", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 160, 16, 220, 28);
  form.combo = Child(form.window, L"COMBOBOX", L"", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0, 16, 70, 160, 200);
  for (const wchar_t* item : {L"百度", L"搜狗", L"360搜索"})
    SendMessageW(form.combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  UpdateWindow(form.window);
  Pump(150);
  return form;
}

// Opens a message box on this thread, the way the program does; a helper thread waits for it,
// reads the middle of the top edge of its OK button once `settled` holds for that pixel (or after
// 3 s) and presses OK.
uint32_t MessageBoxOkTopMiddle(HWND owner, const std::function<bool(uint32_t)>& settled) {
  uint32_t seen = 0;
  DWORD gui = GetCurrentThreadId();
  std::thread reader([&] {
    e2e::MessageBoxInfo box;
    if (!e2e::WaitMessageBox(GetCurrentProcessId(), box, 10000)) {
      // Nothing to read; end the box anyway, so that the test goes on.
      EnumThreadWindows(gui, [](HWND hwnd, LPARAM) {
        PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
        return TRUE;
      }, 0);
      return;
    }
    HWND ok = GetDlgItem(box.window, IDOK);
    Sleep(300);  // let it paint once
    e2e::WaitUntil([&] { return settled(seen = TopMiddle(ok)); }, 3000);
    e2e::PressOk(box);
  });
  MessageBoxW(owner, L"账号或密码错误", L"错误提示", MB_OK);
  reader.join();
  return seen;
}

class SkinTest : public testing::TestWithParam<bool> {
 protected:
  static void SetUpTestSuite() {
    WNDCLASSW form{};
    form.lpfnWndProc = DefWindowProcW;
    form.hInstance = GetModuleHandleW(nullptr);
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    form.lpszClassName = L"SkinTestForm";
    RegisterClassW(&form);
  }

  void SetUp() override {
    if (GetParam()) {
      e2e::MakeFolders(L"C:\\e2e");
      e2e::WriteBytes(L"C:\\e2e\\controls6.manifest", kCommonControls6);
      ACTCTXW request{};
      request.cbSize = sizeof request;
      request.lpSource = L"C:\\e2e\\controls6.manifest";
      context_ = CreateActCtxW(&request);
      ASSERT_NE(context_, INVALID_HANDLE_VALUE);
      ASSERT_TRUE(ActivateActCtx(context_, &cookie_));
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
  }

  void TearDown() override {
    win32::SetXpStyle(0);
    for (HWND window : windows_) DestroyWindow(window);
    Pump(50);
    if (cookie_) DeactivateActCtx(0, cookie_);
    if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
  }

  Form Open(int left, int top) {
    Form form = OpenForm(left, top);
    windows_.push_back(form.window);
    return form;
  }

  void ExpectSkinned(const Form& form, uint32_t frame) {
    ExpectFrame("button", form.button, kButtonProbes, frame);
    ExpectFrame("edit box", form.edit, kEditProbes, frame);
    ExpectFrame("combo box", form.combo, kComboProbes, frame);
  }

  std::vector<HWND> windows_;
  HANDLE context_ = INVALID_HANDLE_VALUE;
  ULONG_PTR cookie_ = 0;
};

TEST_P(SkinTest, ReachesOpenWindowsLaterWindowsAndMessageBoxes) {
  Form open = Open(40, 40);
  ASSERT_NE(Hex(TopMiddle(open.button)), Hex(kSilverFrame)) << "the system's own look must differ";

  EXPECT_TRUE(win32::SetXpStyle(3));
  ExpectSkinned(open, kSilverFrame);

  Form later = Open(40, 260);
  ExpectSkinned(later, kSilverFrame);

  uint32_t ok = MessageBoxOkTopMiddle(later.window, [](uint32_t pixel) { return pixel == kSilverFrame; });
  EXPECT_EQ(Hex(ok), Hex(kSilverFrame)) << "OK button of a message box";
}

TEST_P(SkinTest, SwitchingOffRestoresTheSystemLookEvenAfterTwoCalls) {
  Form form = Open(40, 40);
  uint32_t systemButton = TopMiddle(form.button), systemEdit = PixelOf(form.edit, 0, 0);
  uint32_t systemCombo = TopMiddle(form.combo);

  EXPECT_TRUE(win32::SetXpStyle(3));
  EXPECT_TRUE(win32::SetXpStyle(3));
  ExpectSkinned(form, kSilverFrame);

  EXPECT_FALSE(win32::SetXpStyle(0));
  const struct {
    const char* what;
    HWND hwnd;
    int x;
    uint32_t system;
  } restored[] = {{"button", form.button, Width(form.button) / 2, systemButton},
                  {"edit box", form.edit, 0, systemEdit},
                  {"combo box", form.combo, Width(form.combo) / 2, systemCombo}};
  for (const auto& control : restored) {
    uint32_t seen = 0;
    PumpUntil([&] { return (seen = PixelOf(control.hwnd, control.x, 0)) == control.system; }, 3000);
    EXPECT_EQ(Hex(seen), Hex(control.system)) << control.what << " drawn by the system again";
  }

  // The hook is gone too: windows and message boxes opened now keep the system's look.
  Form later = Open(40, 260);
  EXPECT_NE(Hex(TopMiddle(later.button)), Hex(kSilverFrame));
  EXPECT_NE(Hex(PixelOf(later.edit, 0, 0)), Hex(kSilverFrame));
  uint32_t ok = MessageBoxOkTopMiddle(later.window, [](uint32_t pixel) { return pixel != kSilverFrame; });
  EXPECT_NE(Hex(ok), Hex(kSilverFrame)) << "OK button of a message box";
}

TEST_P(SkinTest, EachSchemeDrawsItsFrameAndOtherNumbersSwitchOff) {
  Form form = Open(40, 40);
  const struct {
    int scheme;
    uint32_t frame;
  } schemes[] = {{1, kBlueFrame}, {2, kOliveFrame}, {3, kSilverFrame}, {1, kBlueFrame}};
  for (const auto& s : schemes) {
    SCOPED_TRACE("scheme " + std::to_string(s.scheme));
    EXPECT_TRUE(win32::SetXpStyle(s.scheme));
    ExpectSkinned(form, s.frame);
  }
  for (int off : {0, -1, 4, 1000}) {
    SCOPED_TRACE("scheme " + std::to_string(off));
    ASSERT_TRUE(win32::SetXpStyle(3));
    ExpectFrame("button", form.button, kButtonProbes, kSilverFrame);
    EXPECT_FALSE(win32::SetXpStyle(off));
    uint32_t seen = 0;
    PumpUntil([&] { return (seen = TopMiddle(form.button)) != kSilverFrame; }, 3000);
    EXPECT_NE(Hex(seen), Hex(kSilverFrame));
  }
}

// The darkest pixel inside a button's frame, as the sum of its three channels.
int DarkestInside(HWND button) {
  RECT r;
  GetWindowRect(button, &r);
  InflateRect(&r, -3, -3);
  int darkest = 3 * 255;
  for (uint32_t pixel : e2e::Capture(r).pixels)
    darkest = std::min(darkest, int((pixel >> 16) & 0xFF) + int((pixel >> 8) & 0xFF) + int(pixel & 0xFF));
  return darkest;
}
int Brightness(uint32_t pixel) { return int((pixel >> 16) & 0xFF) + int((pixel >> 8) & 0xFF) + int(pixel & 0xFF); }

TEST_P(SkinTest, PressedFaceIsDarkerAndDisabledCaptionGrey) {
  Form form = Open(40, 40);
  ASSERT_TRUE(win32::SetXpStyle(3));
  ExpectFrame("button", form.button, kButtonProbes, kSilverFrame);

  // The face near its top-left corner, clear of the inner lines and of the caption.
  uint32_t released = PixelOf(form.button, 5, 5);
  RECT r;
  GetWindowRect(form.button, &r);
  e2e::PrimePointer(form.button);
  Pump(100);
  e2e::Press((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  uint32_t pressed = released;
  PumpUntil([&] { return Brightness(pressed = PixelOf(form.button, 5, 5)) < Brightness(released); }, 3000);
  e2e::Release((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  EXPECT_LT(Brightness(pressed), Brightness(released)) << Hex(pressed) << " pressed, " << Hex(released) << " released";
  uint32_t again = 0;
  PumpUntil([&] { return (again = PixelOf(form.button, 5, 5)) == released; }, 3000);
  EXPECT_EQ(Hex(again), Hex(released)) << "released again";
  e2e::MoveTo(r.left - 30, r.top - 30);

  EXPECT_LT(DarkestInside(form.button), 120) << "an enabled caption is black";
  EnableWindow(form.button, FALSE);
  int grey = Brightness(GetSysColor(COLOR_GRAYTEXT) & 0xFFFFFF);
  int darkest = 0;
  PumpUntil([&] { return (darkest = DarkestInside(form.button)) >= grey; }, 3000);
  EXPECT_EQ(darkest, grey) << "a disabled caption is drawn, in the grey text colour and nothing darker";
  ExpectFrame("disabled button", form.button, kButtonProbes, kSilverFrame);
}

TEST_P(SkinTest, SurvivesDestroyedWindowsAndManyPaints) {
  Form first = Open(40, 40);
  ASSERT_TRUE(win32::SetXpStyle(3));
  ExpectSkinned(first, kSilverFrame);
  DestroyWindow(first.window);  // destroyed while skinned
  windows_.erase(windows_.begin());
  Pump(50);

  Form form = Open(40, 40);
  ExpectSkinned(form, kSilverFrame);
  // Nearly all of the process's GDI handles are taken first, so that a paint that kept even one
  // object would run out of them within the paints that follow. The paints go to a bitmap, which
  // is quicker than the screen and runs the same drawing.
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 400, 300);
  HGDIOBJ old = SelectObject(memory, bitmap);
  std::vector<HBRUSH> ballast;
  while (ballast.size() < 200000)
    if (HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3))) ballast.push_back(brush);
    else break;
  ASSERT_GT(ballast.size(), 1000u);
  for (int i = 0; i < 300; ++i) DeleteObject(ballast.back()), ballast.pop_back();
  for (int i = 0; i < 1000; ++i) {
    SendMessageW(form.combo, WM_PRINTCLIENT, WPARAM(memory), PRF_CLIENT | PRF_ERASEBKGND);
    SendMessageW(form.button, WM_PRINTCLIENT, WPARAM(memory), PRF_CLIENT | PRF_ERASEBKGND);
    SendMessageW(form.edit, WM_NCPAINT, 1, 0);
  }
  EXPECT_EQ(Hex(GetPixel(memory, 1, 1) & 0xFFFFFF), Hex(RGB(198, 197, 215))) << "the last paint: the button's corner";
  size_t left = 0;
  for (; left < 200; ++left)
    if (HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3))) ballast.push_back(brush);
    else break;
  EXPECT_EQ(left, 200u) << "GDI handles kept by the paints";
  for (HBRUSH brush : ballast) DeleteObject(brush);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  for (int i = 0; i < 200; ++i) {
    RedrawWindow(form.button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RedrawWindow(form.edit, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  }
  ExpectSkinned(form, kSilverFrame);
  EXPECT_LT(DarkestInside(form.button), 120) << "the caption still drawn";

  EXPECT_FALSE(win32::SetXpStyle(0));
  EXPECT_TRUE(win32::SetXpStyle(3));
  ExpectSkinned(form, kSilverFrame);
}

INSTANTIATE_TEST_SUITE_P(Controls, SkinTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "CommonControls6" : "SystemControls";
                         });

}  // namespace
