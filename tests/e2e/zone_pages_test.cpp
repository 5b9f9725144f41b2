// The three zone pages of the main window, driven as a user would: switch with the zone buttons,
// click every tile, and read what reached the recorders behind the shell's open commands and at
// the program paths; compare the tiles on the screen with their images.
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "e2e.h"
#include "png_decode.h"
#include "settings.h"

namespace {

const std::wstring kProgramFolder = L"C:\\e2e\\专区";
const std::wstring kShellRecorder = e2e::kShellRecorder;
const std::wstring kArchiveProgram = L"D:\\DZDA\\DAGL.9.0\\求索文件管理系统.exe";
const std::wstring kGame = L"D:\\DZDA\\ZM\\Zuma.exe";
const std::wstring kDingTalkX86 = L"C:\\Program Files (x86)\\DingDing\\DingtalkLauncher.exe";
const std::wstring kDingTalk = L"C:\\Program Files\\DingDing\\DingtalkLauncher.exe";
const std::wstring kTim = L"C:\\Program Files\\Tencent\\TIM\\Bin\\QQScLauncher.exe";
const std::wstring kTimX86 = L"C:\\Program Files (x86)\\Tencent\\TIM\\Bin\\QQScLauncher.exe";
constexpr DWORD kShellDeadlineMs = 20000;

// The zone tab lies at (280, 160) of the client area; each page's container lies inside it.
constexpr POINT kContainer[] = {{280 + 9, 160 + 13}, {280 + 19, 160 + 7}, {280 + 8, 160 + 12}};
// Zone buttons 图形按钮15, 16 and 17.
constexpr POINT kSearchText{500, 132};  // 编辑框1, where typed input shows once the window takes it
constexpr POINT kZoneButton[] = {{32 + 108, 200 + 32}, {28 + 108, 288 + 32}, {31 + 108, 378 + 32}};

enum class Kind { Shell, ShellProgram, Run, RunPair };

struct Tile {
  const char* name;
  int page;
  int x, y, width, height;  // inside the page's container
  const char* image;
  Kind kind;
  std::wstring target;  // the path or address handed over; for a run pair, empty
  int left() const { return kContainer[page].x + x; }
  int top() const { return kContainer[page].y + y; }
  POINT centre() const { return {left() + width / 2, top() + height / 2}; }
  bool Covers(POINT p) const { return p.x >= left() && p.x < left() + width && p.y >= top() && p.y < top() + height; }
};

std::wstring Web(const char* base, const wchar_t* rest = L"") { return e2e::FromGbk(base) + rest; }

const std::vector<Tile>& Tiles() {
  static const std::vector<Tile> tiles = {
      {"图形按钮1", 0, 54, 41, 136, 107, "office-work-plans.png", Kind::Shell, L"D:\\DZDA\\工作计划"},
      {"图形按钮6", 0, 265, 41, 128, 107, "office-work-summaries.png", Kind::Shell, L"D:\\DZDA\\工作总结"},
      {"图形按钮4", 0, 456, 48, 135, 107, "office-work-rules.png", Kind::Shell, L"D:\\DZDA\\工作制度"},
      {"图形按钮7", 0, 667, 49, 136, 104, "office-courseware.png", Kind::Shell, L"D:\\DZDA\\课件"},
      {"图形按钮10", 0, 52, 197, 133, 115, "office-incoming-register.png", Kind::Shell, L"D:\\DZDA\\来文登记表.XLSX"},
      {"图形按钮9", 0, 261, 199, 141, 115, "office-special-tasks.png", Kind::Shell, L"D:\\DZDA\\专项工作档案"},
      {"图形按钮2", 0, 453, 200, 135, 104, "office-archive-ledgers.png", Kind::Shell, L"D:\\DZDA\\档案目录台账"},
      {"图形按钮11", 0, 667, 202, 144, 112, "office-common-folders.png", Kind::Shell, L"D:\\DZDA\\常用文件夹"},

      {"图形按钮25", 1, 39, 72, 139, 105, "net-office-system.png", Kind::RunPair, L""},
      {"图形按钮8", 1, 196, 71, 140, 107, "net-national-report.png", Kind::Shell,
       Web(NationalReportSiteBase, L"/nhisportal/")},
      {"图形按钮5", 1, 356, 70, 140, 114, "net-provincial-report.png", Kind::Shell,
       Web(ProvincialReportSiteBase, L"/nhis/")},
      {"图形按钮12", 1, 515, 78, 140, 107, "net-electronic-archive.png", Kind::Shell,
       Web(OrganisationSiteBase, L"/col.jsp?id=180")},
      {"图形按钮21", 1, 678, 81, 135, 111, "net-archive-management.png", Kind::ShellProgram, kArchiveProgram},
      {"图形按钮18", 1, 39, 215, 140, 109, "net-info-sharing.png", Kind::Shell, Web(InfoSharingSiteBase)},
      {"图形按钮19", 1, 200, 216, 136, 112, "net-case-handling.png", Kind::Shell, Web(CaseHandlingSiteBase, L"/")},
      {"图形按钮20", 1, 357, 213, 143, 114, "net-big-data.png", Kind::Shell, Web(BigDataPlatformSiteBase, L"/")},
      {"图形按钮3", 1, 517, 218, 136, 112, "net-office-site.png", Kind::Shell, Web(OrganisationSiteBase)},
      {"图形按钮26", 1, 679, 219, 136, 110, "net-dashboard.png", Kind::Shell,
       Web(DashboardSiteBase, L"/dlv/vision/share/?id=") + e2e::FromGbk(DashboardShareId) +
           L"&locale=zh-cn&region=cn-east-2"},

      {"图形按钮28", 2, 72, 108, 136, 112, "leisure-dingtalk.png", Kind::RunPair, L""},
      {"图形按钮29", 2, 272, 112, 136, 104, "leisure-wechat.png", Kind::Shell, Web(WebChatSiteBase, L"/")},
      {"图形按钮30", 2, 466, 113, 136, 112, "leisure-tim.png", Kind::RunPair, L""},
      {"图形按钮31", 2, 653, 114, 144, 112, "leisure-music.png", Kind::Shell, Web(MovieSiteBase, L"/music.html")},
      {"图形按钮13", 2, 80, 236, 128, 128, "leisure-movie-button.png", Kind::Shell, Web(MovieSiteBase)},
      {"图形按钮22", 2, 225, 258, 408, 82, "leisure-film-strip.png", Kind::Shell, Web(MovieSiteBase)},
      {"图形按钮24", 2, 664, 260, 112, 80, "leisure-game.png", Kind::Run, L"D:\\DZDA\\ZM\\Zuma"},
  };
  return tiles;
}

const Tile& TileNamed(const char* name) {
  for (const Tile& tile : Tiles())
    if (std::string(tile.name) == name) return tile;
  throw std::logic_error(name);
}

std::wstring ShellCommand(const std::wstring& target) { return L"\"" + kShellRecorder + L"\" \"" + target + L"\""; }

// When each recorder line appeared and when the window answered again, in ms from the release.
struct Timeline {
  std::vector<ULONGLONG> lines;
  ULONGLONG answered = 0;
};

class ZonePages : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    e2e::RegisterShellRecorders();
    e2e::RemoveTree(L"D:\\DZDA");
    for (const wchar_t* folder : {L"工作计划", L"工作总结", L"工作制度", L"课件", L"专项工作档案", L"档案目录台账", L"常用文件夹"})
      e2e::MakeFolders(std::wstring(L"D:\\DZDA\\") + folder);
    e2e::WriteBytes(L"D:\\DZDA\\来文登记表.XLSX", "xlsx");
    e2e::InstallRecorder(kArchiveProgram, L"exit");
    e2e::InstallRecorder(kGame, L"idle");
    RemoveLaunchers();
    e2e::ClearRecorderLog();
    program_ = new e2e::Process;
    ASSERT_TRUE(program_->Start(e2e::BuiltProgram("TolvaneOffice.exe"), kProgramFolder));
    window_ = e2e::WaitMainWindow(program_->id(), 20000);
    ASSERT_NE(window_, nullptr);
    e2e::PrimePointer(window_);
  }
  static void TearDownTestSuite() {
    delete program_;
    program_ = nullptr;
    RemoveLaunchers();
    e2e::RemoveTree(L"D:\\DZDA");
  }

  // A recorder still running holds its file: wait for it to end.
  static void RemoveLaunchers() {
    for (const std::wstring& path : {kDingTalkX86, kDingTalk, kTim, kTimX86}) {
      e2e::WaitUntil([&] { return DeleteFileW(path.c_str()) || !e2e::Exists(path); }, 12000);
      DeleteFileW((path + L".mode").c_str());
    }
  }

  void SetUp() override {
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(e2e::Answers(window_, 5000));
    SetForegroundWindow(window_);
    e2e::ClearRecorderLog();
  }

  static void ClickAt(POINT point) { e2e::ClickClient(window_, point.x, point.y); }
  static void ShowPage(int page) {
    ClickAt(kZoneButton[page]);
    ASSERT_TRUE(e2e::Answers(window_, 5000));
  }
  static HWND UnitAt(POINT point) { return e2e::UnitAtPoint(window_, point); }

  // Clicks each tile of `page` but the run pairs, and checks what reached its recorder.
  static void ExpectEveryTileOpensItsTarget(int page) {
    ShowPage(page);
    for (const Tile& tile : Tiles()) {
      if (tile.page != page || tile.kind == Kind::RunPair) continue;
      SCOPED_TRACE(tile.name);
      e2e::ClearRecorderLog();
      ClickAt(tile.centre());
      ASSERT_TRUE(e2e::WaitRecorderLines(1, kShellDeadlineMs)) << "nothing opened";
      EXPECT_FALSE(e2e::WaitRecorderLines(2, 300));
      auto starts = e2e::RecorderStarts();
      ASSERT_EQ(starts.size(), 1u);
      EXPECT_EQ(starts[0].show, L"1") << "shown normally";
      switch (tile.kind) {
        case Kind::Shell:
          EXPECT_EQ(starts[0].program, kShellRecorder);
          EXPECT_EQ(starts[0].commandLine, ShellCommand(tile.target));
          break;
        case Kind::ShellProgram:  // the shell starts a program with its path quoted
          EXPECT_EQ(starts[0].program, tile.target);
          EXPECT_EQ(starts[0].commandLine, L"\"" + tile.target + L"\"");
          break;
        case Kind::Run:  // started by us: the text as it is, in our folder
          EXPECT_EQ(starts[0].program, tile.target + L".exe");
          EXPECT_EQ(starts[0].commandLine, tile.target);
          EXPECT_EQ(starts[0].folder, kProgramFolder);
          break;
        case Kind::RunPair:
          break;
      }
    }
  }

  // A key typed right behind the click reaches the search box only once the click's handler has
  // returned: that is when the window takes input again.
  static Timeline ClickAndWatch(POINT point, size_t lines) {
    Timeline timeline;
    HWND searchBox = UnitAt(kSearchText);
    ClickAt(kSearchText);
    SendMessageW(searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    ClickAt(point);
    ULONGLONG released = GetTickCount64();
    e2e::Type(L"x");
    e2e::WaitUntil(
        [&] {
          size_t seen = e2e::RecorderLines().size();
          while (timeline.lines.size() < seen) timeline.lines.push_back(GetTickCount64() - released);
          if (!timeline.answered && SendMessageW(searchBox, WM_GETTEXTLENGTH, 0, 0) > 0)
            timeline.answered = GetTickCount64() - released;
          return seen >= lines && timeline.answered;
        },
        8000);
    SendMessageW(searchBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    return timeline;
  }

  static e2e::Process* program_;
  static HWND window_;
};

e2e::Process* ZonePages::program_ = nullptr;
HWND ZonePages::window_ = nullptr;

TEST_F(ZonePages, TilesShowTheTopLeftOfTheirImagesExactly) {
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    ShowPage(page);
    e2e::ClickClient(window_, 1244, 60);  // off every tile: the header area beside the side column
    Sleep(300);
    ASSERT_TRUE(e2e::Answers(window_, 5000));
    e2e::Shot shot = e2e::Capture(e2e::ClientRectOnScreen(window_));
    for (const Tile& tile : Tiles()) {
      if (tile.page != page) continue;
      SCOPED_TRACE(tile.name);
      std::string png;
      ASSERT_TRUE(e2e::ReadBytes(e2e::WinePath(std::string(OFFICE_SOURCE_DIR) + "/app/images/" + tile.image), png));
      DecodedImage image;
      ASSERT_TRUE(DecodePng(reinterpret_cast<const uint8_t*>(png.data()), png.size(), image, nullptr));
      ASSERT_GE(image.width, tile.width);
      ASSERT_GE(image.height, tile.height);
      int wrong = 0;
      std::string first;
      for (int y = 0; y < tile.height; ++y)
        for (int x = 0; x < tile.width; ++x) {
          const uint8_t* bgra = &image.bgra[(size_t(y) * image.width + x) * 4];
          uint32_t want = uint32_t(bgra[2]) << 16 | uint32_t(bgra[1]) << 8 | bgra[0];
          uint32_t got = shot.pixels[size_t(tile.top() + y) * shot.width + tile.left() + x];
          if (got != want && wrong++ == 0) {
            char text[96];
            std::snprintf(text, sizeof text, "first at (%d, %d): %06X on the screen, %06X in the image", x, y,
                          unsigned(got), unsigned(want));
            first = text;
          }
        }
      EXPECT_EQ(wrong, 0) << wrong << " of " << tile.width * tile.height << " pixels differ, " << first;
      if (wrong) e2e::SaveBmp(shot, L"C:\\e2e\\zone-page-" + std::to_wstring(page) + L".bmp");
    }
  }
  ShowPage(0);
}

TEST_F(ZonePages, OfficeTilesOpenTheirFoldersAndWorkbookThroughTheShell) { ExpectEveryTileOpensItsTarget(0); }

TEST_F(ZonePages, InternetTilesOpenTheirAddressesAndTheArchiveProgram) { ExpectEveryTileOpensItsTarget(1); }

TEST_F(ZonePages, LeisureTilesOpenTheirAddressesAndStartTheGame) { ExpectEveryTileOpensItsTarget(2); }

TEST_F(ZonePages, DoubleClickOpensTwice) {
  ShowPage(0);
  const Tile& plans = TileNamed("图形按钮1");
  POINT at = plans.centre();
  ClientToScreen(window_, &at);
  e2e::Click(at.x, at.y);
  e2e::Click(at.x, at.y);
  ASSERT_TRUE(e2e::WaitRecorderLines(2, 2 * kShellDeadlineMs)) << e2e::RecorderLines().size() << " opened";
  for (const auto& start : e2e::RecorderStarts()) EXPECT_EQ(start.commandLine, ShellCommand(plans.target));
}

TEST_F(ZonePages, RunPairsStartEachLauncherThatIsThereInOrder) {
  struct Case {
    const char* tile;
    std::wstring first, second;
    const wchar_t* firstMode;   // null: not installed
    const wchar_t* secondMode;  // null: not installed
  };
  // Installed launchers are never removed in between: a running recorder holds its file.
  const Case cases[] = {
      {"图形按钮25", kDingTalkX86, kDingTalk, nullptr, nullptr},
      {"图形按钮28", kDingTalkX86, kDingTalk, nullptr, nullptr},
      {"图形按钮30", kTim, kTimX86, nullptr, nullptr},
      {"图形按钮28", kDingTalkX86, kDingTalk, nullptr, L"busy"},
      {"图形按钮30", kTim, kTimX86, nullptr, L"busy"},
      {"图形按钮25", kDingTalkX86, kDingTalk, L"busy", L"busy"},
      {"图形按钮30", kTim, kTimX86, L"idle", L"idle"},
  };
  for (const Case& c : cases) {
    const Tile& tile = TileNamed(c.tile);
    std::string trace = e2e::Utf8(e2e::FromGbk(c.tile)) + (c.firstMode ? " first " + e2e::Utf8(c.firstMode) : " first missing") +
                        (c.secondMode ? " second " + e2e::Utf8(c.secondMode) : " second missing");
    SCOPED_TRACE(trace);
    ShowPage(tile.page);
    if (c.firstMode) e2e::InstallRecorder(c.first, c.firstMode);
    if (c.secondMode) e2e::InstallRecorder(c.second, c.secondMode);
    e2e::ClearRecorderLog();
    size_t expected = (c.firstMode ? 1 : 0) + (c.secondMode ? 1 : 0);
    Timeline timeline = ClickAndWatch(tile.centre(), expected);
    EXPECT_FALSE(e2e::WaitRecorderLines(expected + 1, 1000));
    auto starts = e2e::RecorderStarts();
    std::printf("[ info ] %s: %zu started, window answered after %llu ms", trace.c_str(), starts.size(),
                timeline.answered);
    for (ULONGLONG at : timeline.lines) std::printf(", a start seen after %llu ms", at);
    std::printf("\n");
    ASSERT_EQ(starts.size(), expected);
    ASSERT_NE(timeline.answered, 0u) << "the window did not answer again";

    std::vector<std::wstring> order;
    if (c.firstMode) order.push_back(c.first);
    if (c.secondMode) order.push_back(c.second);
    for (size_t i = 0; i < expected; ++i) {
      EXPECT_EQ(starts[i].program, order[i]);
      // An unquoted path with blanks: Wine quotes the program part it resolved; Windows does not.
      EXPECT_TRUE(starts[i].commandLine == order[i] || starts[i].commandLine == L"\"" + order[i] + L"\"")
          << e2e::Utf8(starts[i].commandLine);
      EXPECT_EQ(starts[i].show, L"1");
      EXPECT_EQ(starts[i].folder, kProgramFolder);
    }

    // A failed start is followed by no wait; each start waits for its program to be ready, at
    // most a second, and a busy first launcher holds back the second.
    // The key typed behind the click comes after a pause of 100 ms.
    ULONGLONG busyStarts = (c.firstMode && std::wstring(c.firstMode) == L"busy" ? 1 : 0) +
                           (c.secondMode && std::wstring(c.secondMode) == L"busy" ? 1 : 0);
    if (expected == 0) {
      EXPECT_LT(timeline.answered, 400u);
    }
    if (busyStarts) {
      EXPECT_GE(timeline.answered, busyStarts * 950);
      EXPECT_LE(timeline.answered, busyStarts * 1000 + 700);
    }
    if (expected == 2 && busyStarts == 2) {
      EXPECT_GE(timeline.lines[1] - timeline.lines[0], 700u);
    }
  }
}

TEST_F(ZonePages, NothingOpensFromHiddenTilesAReleaseOutsideOrTheKeyboard) {
  RECT before;
  GetWindowRect(window_, &before);
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    ShowPage(page);
    // On each tile of the other pages, a point where no tile of this page lies.
    for (const Tile& hidden : Tiles()) {
      if (hidden.page == page) continue;
      SCOPED_TRACE(hidden.name);
      POINT candidates[] = {hidden.centre(),
                            {hidden.left() + 6, hidden.top() + 6},
                            {hidden.left() + hidden.width - 6, hidden.top() + 6},
                            {hidden.left() + 6, hidden.top() + hidden.height - 6},
                            {hidden.left() + hidden.width - 6, hidden.top() + hidden.height - 6}};
      for (POINT point : candidates) {
        bool onShownTile = false;
        for (const Tile& shown : Tiles()) onShownTile = onShownTile || (shown.page == page && shown.Covers(point));
        if (onShownTile) continue;
        HWND under = UnitAt(point);
        EXPECT_NE(e2e::ClassOf(under), L"OfficePicBtn") << "a tile of a hidden page at " << point.x << ", " << point.y;
        // Clicked where the page's own background lies there, not its buttons or edit box.
        if (e2e::ClassOf(under) == L"OfficePanel") ClickAt(point);
        break;
      }
    }
  }
  ShowPage(0);
  RECT after;
  GetWindowRect(window_, &after);
  EXPECT_TRUE(EqualRect(&before, &after)) << "a click without moving the mouse moved the window";

  // A press on a tile released outside it.
  const Tile& folders = TileNamed("图形按钮11");
  POINT press = folders.centre(), release{folders.left() - 20, folders.top() + 10};
  ClientToScreen(window_, &press);
  ClientToScreen(window_, &release);
  e2e::Press(press.x, press.y);
  e2e::MoveTo((press.x + release.x) / 2, press.y);
  e2e::Release(release.x, release.y);

  // Tab never stops on a tile.
  for (int i = 0; i < 20; ++i) {
    e2e::Key(VK_TAB);
    HWND focus = e2e::FocusOf(window_);
    EXPECT_NE(e2e::ClassOf(focus), L"OfficePicBtn") << "after " << i + 1 << " Tabs";
  }
  EXPECT_FALSE(e2e::WaitRecorderLines(1, 4000)) << e2e::RecorderLogText();

  // A clicked tile takes no focus, and Enter or Space then opens nothing more.
  ClickAt(kSearchText);
  const Tile& plans = TileNamed("图形按钮1");
  ClickAt(plans.centre());
  ASSERT_TRUE(e2e::WaitRecorderLines(1, kShellDeadlineMs));
  EXPECT_NE(e2e::ClassOf(e2e::FocusOf(window_)), L"OfficePicBtn");
  e2e::Key(VK_RETURN);
  e2e::Key(VK_SPACE);
  EXPECT_FALSE(e2e::WaitRecorderLines(2, 4000)) << e2e::RecorderLogText();
}

}  // namespace
