// Start-up and the main window's frame, driven from outside as a user would.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "e2e.h"
#include "png_decode.h"
#include "settings.h"

namespace {
const std::wstring kProgram = e2e::BuiltProgram("TolvaneOffice.exe");
constexpr int kScreenWidth = 1600, kScreenHeight = 900;

std::string DefaultAccountFile() {
  return std::string("[USERNAME]\r\n账号=123\r\n[PASSWORD]\r\n密码=") + DefaultPassword +
         "\r\n[SET]\r\n记住密码=1\r\n";
}

std::string FileBytes(const std::wstring& path) {
  std::string bytes;
  e2e::ReadBytes(path, bytes);
  return bytes;
}

std::vector<HWND> VisibleProgramWindows(DWORD pid) {
  std::vector<HWND> windows;
  for (HWND window : e2e::TopWindows(pid))
    if (e2e::ClassOf(window) == L"OfficeWindow" || e2e::ClassOf(window) == L"#32770") windows.push_back(window);
  return windows;
}

DecodedImage LoadImage(const std::string& file) {
  std::string bytes;
  EXPECT_TRUE(e2e::ReadBytes(e2e::WinePath(std::string(OFFICE_SOURCE_DIR) + "/app/images/" + file), bytes)) << file;
  DecodedImage image;
  std::string error;
  EXPECT_TRUE(DecodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, &error)) << error;
  return image;
}

uint32_t ImagePixel(const DecodedImage& image, int x, int y) {
  const uint8_t* p = image.bgra.data() + (size_t(y) * image.width + x) * 4;
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
}

// The main window of a freshly started program, ready for input.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(process_.Start(kProgram, dir_));
    main_ = e2e::WaitMainWindow(process_.id());
    ASSERT_TRUE(main_);
    WaitForInputIdle(process_.handle(), 5000);
    e2e::PrimePointer(main_);
  }
  POINT Client(int x, int y) {
    POINT point{x, y};
    ClientToScreen(main_, &point);
    return point;
  }
  HWND Container(int page) {
    static const RECT places[] = {{289, 173, 855, 379}, {299, 167, 860, 376}, {288, 172, 856, 376}};
    const RECT& r = places[page];
    return e2e::FindUnit(main_, L"OfficePanel", r.left, r.top, r.right, r.bottom);
  }
  int ShownPage() {
    int shown = -1, count = 0;
    for (int page = 0; page < 3; ++page)
      if (IsWindowVisible(Container(page))) shown = page, ++count;
    return count == 1 ? shown : -2;
  }
  RECT WindowRect() {
    RECT rect;
    GetWindowRect(main_, &rect);
    return rect;
  }

  std::wstring dir_ = L"C:\\e2e\\main";
  e2e::Process process_;
  HWND main_ = nullptr;
};
}  // namespace

TEST(StartUp, OnlyTheMainWindowComesUpCentredAndTheAccountFileIsWritten) {
  e2e::Process process;
  const std::wstring dir = L"C:\\e2e\\first";
  ASSERT_TRUE(process.Start(kProgram, dir));
  HWND main = e2e::WaitMainWindow(process.id());
  ASSERT_TRUE(main);
  WaitForInputIdle(process.handle(), 5000);

  RECT rect;
  GetWindowRect(main, &rect);
  EXPECT_EQ(rect.right - rect.left, 1351);
  EXPECT_EQ(rect.bottom - rect.top, 683);
  EXPECT_EQ(rect.left, (kScreenWidth - 1351) / 2);
  EXPECT_EQ(rect.top, (kScreenHeight - 683) / 2);
  LONG style = GetWindowLongW(main, GWL_STYLE);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_EQ(GetWindow(main, GW_OWNER), nullptr) << "a window of its own in the taskbar";
  EXPECT_TRUE(e2e::FindUnit(main, L"Edit", 328, 112, 640, 40));

  // The sign-in window is gone before anything can reach it; the main window stays alone.
  EXPECT_TRUE(e2e::WaitUntil([&] { return VisibleProgramWindows(process.id()).size() == 1; }, 3000));
  Sleep(500);
  EXPECT_EQ(VisibleProgramWindows(process.id()).size(), 1u);

  EXPECT_EQ(FileBytes(dir + L"\\data.ini"), DefaultAccountFile());
  EXPECT_EQ(DefaultAccountFile().size(), 63u);

  PostMessageW(main, WM_CLOSE, 0, 0);
  DWORD code = 1;
  ASSERT_TRUE(process.WaitExit(5000, &code));
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(FileBytes(dir + L"\\data.ini"), DefaultAccountFile()) << "nothing more written";
}

TEST(StartUp, AnExistingAccountFileIsNeverRewritten) {
  const std::string cases[] = {
      "",
      "[OTHER]\r\nx=1\r\n",
      "[SET]\r\n记住密码=1\r\n",  // flag without account or password
      "[set]\r\n记住密码=0\r\n[USERNAME]\r\n账号=abc\r\n",
      "[SET]\r\n记住密码=01\r\n",
      "[USERNAME]\r\n账号=张三\r\n[PASSWORD]\r\n密码=x\r\n[SET]\r\n记住密码=1",  // no final line end
  };
  for (const std::string& content : cases) {
    e2e::Process process;
    const std::wstring dir = L"C:\\e2e\\existing";
    ASSERT_TRUE(process.Start(kProgram, dir, {{L"data.ini", content}}));
    HWND main = e2e::WaitMainWindow(process.id());
    ASSERT_TRUE(main) << content;
    WaitForInputIdle(process.handle(), 5000);
    Sleep(300);
    EXPECT_EQ(VisibleProgramWindows(process.id()).size(), 1u) << content;
    PostMessageW(main, WM_CLOSE, 0, 0);
    DWORD code = 1;
    EXPECT_TRUE(process.WaitExit(5000, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(FileBytes(dir + L"\\data.ini"), content);
  }
}

TEST(StartUp, AFolderNamedLikeTheAccountFileIsLeftAlone) {
  e2e::Process process;
  const std::wstring dir = L"C:\\e2e\\folder";
  ASSERT_TRUE(process.Start(kProgram, dir, {{L"data.ini\\", ""}}));
  HWND main = e2e::WaitMainWindow(process.id());
  ASSERT_TRUE(main);
  WaitForInputIdle(process.handle(), 5000);
  EXPECT_EQ(VisibleProgramWindows(process.id()).size(), 1u) << "no error shown";
  DWORD attributes = GetFileAttributesW((dir + L"\\data.ini").c_str());
  EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
  PostMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(process.WaitExit(5000));
}

TEST(StartUp, InputDuringStartUpNeverReachesTheSignInWindow) {
  // With the default file the sign-in boxes are filled in, so a click that reached its sign-in
  // button would open the success box.
  e2e::Process process;
  const std::wstring dir = L"C:\\e2e\\input";
  ASSERT_TRUE(process.Start(kProgram, dir, {{L"data.ini", DefaultAccountFile()}}));
  const int left = (kScreenWidth - 500) / 2 + GetSystemMetrics(SM_CXFIXEDFRAME);
  const int top = (kScreenHeight - 305) / 2 + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION);
  DWORD start = GetTickCount();
  while (GetTickCount() - start < 3000) {
    e2e::Click(left + 100, top + 220);  // the sign-in button's place
    e2e::Key(VK_RETURN);
    e2e::Key(VK_SPACE);
  }
  HWND main = e2e::WaitMainWindow(process.id());
  ASSERT_TRUE(main);
  Sleep(500);
  for (HWND window : e2e::TopWindows(process.id())) EXPECT_NE(e2e::ClassOf(window), L"#32770");
  EXPECT_EQ(VisibleProgramWindows(process.id()).size(), 1u);
  EXPECT_EQ(FileBytes(dir + L"\\data.ini"), DefaultAccountFile());
}

TEST_F(MainWindowTest, ZoneButtonsSwitchPagesWithNothingElseShownInBetween) {
  EXPECT_EQ(ShownPage(), 0) << "the office page when the window opens";
  // Pages not shown yet may have no window yet: look each up until it has one.
  HWND containers[3] = {};
  auto container = [&](int page) {
    if (!containers[page]) containers[page] = Container(page);
    return containers[page];
  };
  // The sampler reads the page about to be shown first: once it is visible, any other page still
  // seen visible right after it really is shown at the same time.
  std::atomic<bool> sampling{true};
  std::atomic<int> target{0}, together{0}, targetHidden{0};
  std::atomic<bool> targetWasShown{false};
  std::thread sampler([&] {
    while (sampling) {
      int wanted = target;
      bool shown = IsWindowVisible(container(wanted));
      if (!shown && targetWasShown) ++targetHidden;
      if (!shown) continue;
      for (int page = 0; page < 3; ++page)
        if (page != wanted && IsWindowVisible(container(page))) ++together;
    }
  });
  struct Step { int x, y, page; };
  const Step steps[] = {{28 + 100, 288 + 30, 1}, {28 + 100, 288 + 30, 1}, {31 + 100, 378 + 30, 2},
                        {32 + 100, 200 + 30, 0}, {31 + 100, 378 + 30, 2}};
  int previous = 0;
  for (const Step& step : steps) {
    // A click on the zone of the page already shown must not hide it even for a moment.
    targetWasShown = step.page == previous;
    target = step.page;
    POINT at = Client(step.x, step.y);
    e2e::Click(at.x, at.y);
    EXPECT_TRUE(e2e::WaitUntil([&] { return ShownPage() == step.page; }, 3000)) << step.page;
    Sleep(100);
    previous = step.page;
  }
  sampling = false;
  sampler.join();
  EXPECT_EQ(together, 0);
  EXPECT_EQ(targetHidden, 0);
}

TEST_F(MainWindowTest, TheTabMarginAndTheEmblemDoNothing) {
  RECT before = WindowRect();
  POINT margin = Client(283, 163);
  e2e::Click(margin.x, margin.y);
  POINT emblem = Client(377 + 30, 8 + 40);
  e2e::Click(emblem.x, emblem.y);
  Sleep(500);
  EXPECT_EQ(ShownPage(), 0);
  RECT after = WindowRect();
  EXPECT_TRUE(EqualRect(&before, &after));
  EXPECT_EQ(VisibleProgramWindows(process_.id()).size(), 1u);
}

TEST_F(MainWindowTest, EscInTheSearchBoxClosesTheProgramWithExitCodeZero) {
  POINT search = Client(400, 130);
  e2e::Click(search.x, search.y);
  e2e::Type(L"abc");
  e2e::Key(VK_ESCAPE);
  DWORD code = 1;
  ASSERT_TRUE(process_.WaitExit(5000, &code));
  EXPECT_EQ(code, 0u);
}

TEST_F(MainWindowTest, DraggingTheHeaderOrAPageMovesTheWindow) {
  struct Grip { int x, y; };
  for (const Grip grip : {Grip{800, 56}, Grip{289 + 20, 173 + 20}}) {
    RECT before = WindowRect();
    POINT from = Client(grip.x, grip.y);
    e2e::Press(from.x, from.y);
    POINT pressed, released;
    GetCursorPos(&pressed);
    for (int step = 1; step <= 10; ++step) e2e::MoveTo(from.x + 4 * step, from.y + 3 * step);
    e2e::Release(from.x + 40, from.y + 30);
    GetCursorPos(&released);
    // The window follows the pointer exactly as far as the pointer really went.
    const int dx = released.x - pressed.x, dy = released.y - pressed.y;
    ASSERT_GT(dx, 30);
    EXPECT_TRUE(e2e::WaitUntil([&] { return WindowRect().left == before.left + dx; }, 3000)) << grip.x;
    RECT after = WindowRect();
    EXPECT_EQ(after.left - before.left, dx);
    EXPECT_EQ(after.top - before.top, dy);
    EXPECT_EQ(ShownPage(), 0);
  }
}

TEST_F(MainWindowTest, PicturesAreDrawnAtTheirOwnSizeOverBlackAndCut) {
  Sleep(500);
  e2e::Shot shot = e2e::Capture(e2e::ClientRectOnScreen(main_));
  auto at = [&](int x, int y) { return shot.pixels[size_t(y) * shot.width + x]; };

  // 图形按钮15: 213x61 in a 216x64 unit: three black columns at the right, three rows at the bottom.
  DecodedImage office = LoadImage("zone-office.png");
  int mismatches = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 216; ++x) {
      uint32_t expected = (x < office.width && y < office.height) ? ImagePixel(office, x, y) : 0;
      mismatches += at(32 + x, 200 + y) != expected;
    }
  EXPECT_EQ(mismatches, 0) << "图形按钮15";
  // 图形按钮16: 217x67 cut to its 216x64 unit.
  DecodedImage internet = LoadImage("zone-internet.png");
  mismatches = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 216; ++x) mismatches += at(28 + x, 288 + y) != ImagePixel(internet, x, y);
  EXPECT_EQ(mismatches, 0) << "图形按钮16";
  EXPECT_EQ(at(28 + 216, 288 + 10), 0u) << "the window's black right of the unit";

  // The separator bars in the button-face colour.
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  uint32_t faceRgb = uint32_t(GetRValue(face)) << 16 | uint32_t(GetGValue(face)) << 8 | GetBValue(face);
  mismatches = 0;
  for (int y : {94, 101, 576, 583})
    for (int x = 16; x < 16 + 1312; ++x) mismatches += at(x, y) != faceRgb;
  EXPECT_EQ(mismatches, 0) << "separator bars";
  EXPECT_EQ(at(16, 93), 0u);
  EXPECT_EQ(at(16, 102), 0u);

  // The page background of 图片框2, at its own size from the container's corner, where no tile
  // covers it: the band above the tiles and the strip right of them.
  DecodedImage page = LoadImage("page-background.png");
  mismatches = 0;
  for (int y = 0; y < 379; ++y)
    for (int x = 0; x < 855; ++x) {
      if (y >= 41 && x < 811) continue;
      mismatches += at(289 + x, 173 + y) != ImagePixel(page, x, y);
    }
  EXPECT_EQ(mismatches, 0) << "page background";
}
