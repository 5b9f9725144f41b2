// The web search bar and the movie search, driven as a user would: pick the engine in the combo
// box with the mouse or the keyboard, type or paste the text, click the search button, and read
// the address the browser (a recorder behind the shell's http/https commands) was given.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "e2e.h"
#include "settings.h"

namespace {

const std::wstring kShellRecorder = e2e::kShellRecorder;
constexpr DWORD kShellDeadlineMs = 20000;

// Client positions.
constexpr POINT kSearchText{500, 132};     // 编辑框1, left of the combo box over its right end
constexpr POINT kSearchButton{1052, 131};  // 图形按钮23
constexpr POINT kLeisureZone{139, 410};    // 图形按钮17
constexpr POINT kMovieText{476, 236};      // 编辑框2: tab (280, 160) + container (8, 12) + (88, 44)
constexpr POINT kMovieButton{1012, 236};   // 按钮1 "搜电影"

std::wstring Browser(const std::wstring& address) { return L"\"" + kShellRecorder + L"\" \"" + address + L"\""; }

struct ChildSearch {
  const wchar_t* className;
  HWND found;
};

BOOL CALLBACK MatchClass(HWND child, LPARAM param) {
  auto* search = reinterpret_cast<ChildSearch*>(param);
  if (e2e::ClassOf(child) != search->className) return TRUE;
  search->found = child;
  return FALSE;
}

HWND ChildOfClass(HWND top, const wchar_t* className) {
  ChildSearch search{className, nullptr};
  EnumChildWindows(top, MatchClass, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

class Search : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    e2e::RegisterShellRecorders();
    e2e::ClearRecorderLog();
    program_ = new e2e::Process;
    ASSERT_TRUE(program_->Start(e2e::BuiltProgram("TolvaneOffice.exe"), L"C:\\e2e\\search"));
    window_ = e2e::WaitMainWindow(program_->id(), 20000);
    ASSERT_NE(window_, nullptr);
    combo_ = ChildOfClass(window_, L"ComboBox");
    ASSERT_NE(combo_, nullptr);
    e2e::PrimePointer(window_);
  }
  static void TearDownTestSuite() {
    delete program_;
    program_ = nullptr;
  }

  void SetUp() override {
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(e2e::Answers(window_, 5000));
    SetForegroundWindow(window_);
    e2e::ClearRecorderLog();
  }

  static void ClickAt(POINT point) { e2e::ClickClient(window_, point.x, point.y); }

  // Opens the list with the combo box's arrow and clicks the item.
  static void ChooseWithMouse(int item) {
    RECT box;
    GetWindowRect(combo_, &box);
    e2e::Click(box.right - GetSystemMetrics(SM_CXVSCROLL) / 2 - 1, (box.top + box.bottom) / 2);
    HWND list = nullptr;
    ASSERT_TRUE(e2e::WaitUntil(
        [&] {
          for (HWND top : e2e::TopWindows(program_->id()))
            if (e2e::ClassOf(top) == L"ComboLBox") list = top;
          return list != nullptr;
        },
        3000))
        << "the list did not open";
    int itemHeight = int(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    RECT listRect = e2e::ClientRectOnScreen(list);
    e2e::Click(listRect.left + 20, listRect.top + item * itemHeight + itemHeight / 2);
    ASSERT_TRUE(e2e::WaitUntil([] { return !SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0); }, 3000));
  }

  // Down arrow in the closed box moves the choice one item on.
  static void ChooseWithKeyboard(int item) {
    RECT box;
    GetWindowRect(combo_, &box);
    e2e::Click(box.left + 10, (box.top + box.bottom) / 2);
    for (int at = int(SendMessageW(combo_, CB_GETCURSEL, 0, 0)); at < item; ++at) e2e::Key(VK_DOWN);
    Sleep(100);
  }

  static void ReplaceText(POINT box, const std::wstring& text, bool paste = false) {
    ClickAt(box);
    e2e::Key(VK_HOME);
    e2e::Key(VK_END, true);
    e2e::Key(VK_DELETE);
    if (text.empty()) return;
    if (paste)
      e2e::PasteText(text);
    else
      e2e::Type(text);
  }

  // Clicks `button` and waits for what reaches the browser.
  static std::vector<e2e::RecorderStart> Opened(POINT button, size_t clicks = 1) {
    e2e::ClearRecorderLog();
    for (size_t i = 0; i < clicks; ++i) ClickAt(button);
    e2e::WaitRecorderLines(clicks, clicks * kShellDeadlineMs);
    e2e::WaitRecorderLines(clicks + 1, 500);
    return e2e::RecorderStarts();
  }

  // Clicks the search button; how long until the window answers again (or the program ended).
  static ULONGLONG SearchHoldsWindowMs() {
    ClickAt(kSearchButton);
    ULONGLONG released = GetTickCount64();
    Sleep(50);
    e2e::WaitUntil([] { return e2e::Answers(window_, 20) || program_->WaitExit(0); }, 15000);
    return GetTickCount64() - released;
  }

  static e2e::Process* program_;
  static HWND window_;
  static HWND combo_;
};

e2e::Process* Search::program_ = nullptr;
HWND Search::window_ = nullptr;
HWND Search::combo_ = nullptr;

TEST_F(Search, NoEngineChosenOpensNothing) {
  ASSERT_EQ(SendMessageW(combo_, CB_GETCURSEL, 0, 0), CB_ERR) << "no engine is chosen at load";
  ReplaceText(kSearchText, L"卫生监督");
  ClickAt(kSearchButton);
  EXPECT_FALSE(e2e::WaitRecorderLines(1, 4000)) << e2e::RecorderLogText();
  e2e::MessageBoxInfo box;
  EXPECT_FALSE(e2e::WaitMessageBox(program_->id(), box, 200));
}

TEST_F(Search, EachEngineOpensItsPrefixFollowedByTheTextAsTyped) {
  struct Case {
    int engine;
    bool keyboard;
    std::wstring text, address;
  };
  const Case cases[] = {
      {0, false, L"公共场所 卫生许可 & 年检 #1",
       e2e::FromGbk(BaiduSearchBase) + L"/s?wd=公共场所 卫生许可 & 年检 #1"},
      {1, false, L"", e2e::FromGbk(SogouSearchBase) + L"/sogou?query="},
      {2, true, L"卫生监督  a&b=c#x", e2e::FromGbk(Search360Base) + L"/s?q=卫生监督  a&b=c#x"},
      {0, false, L" 前后空格 ", e2e::FromGbk(BaiduSearchBase) + L"/s?wd= 前后空格 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(e2e::Utf8(c.address));
    c.keyboard ? ChooseWithKeyboard(c.engine) : ChooseWithMouse(c.engine);
    ASSERT_EQ(SendMessageW(combo_, CB_GETCURSEL, 0, 0), c.engine);
    ReplaceText(kSearchText, c.text);
    auto starts = Opened(kSearchButton);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].commandLine, Browser(c.address));
    EXPECT_EQ(starts[0].show, L"1");
  }
}

TEST_F(Search, TwoClicksOpenTwice) {
  ChooseWithMouse(1);
  ReplaceText(kSearchText, L"两次");
  auto starts = Opened(kSearchButton, 2);
  ASSERT_EQ(starts.size(), 2u);
  for (const auto& start : starts) EXPECT_EQ(start.commandLine, Browser(e2e::FromGbk(SogouSearchBase) + L"/sogou?query=两次"));
}

TEST_F(Search, MovieSearchJoinsTheSitePathTitleAndSuffix) {
  ClickAt(kLeisureZone);
  const std::wstring cases[] = {L"", L"流浪地球 2 & #"};
  for (const std::wstring& title : cases) {
    SCOPED_TRACE(e2e::Utf8(title));
    ReplaceText(kMovieText, title);
    auto starts = Opened(kMovieButton);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].commandLine, Browser(e2e::FromGbk(MovieSiteBase) + L"/search-" + title + L".html"));
  }
}

TEST_F(Search, TextOutsideGbkNeitherCrashesNorHangs) {
  ChooseWithMouse(0);
  // "€" is in Windows' code page 936 (byte 0x80); the emoji and the Hangul syllable are not.
  BOOL lost = FALSE;
  WideCharToMultiByte(936, 0, L"€", 1, nullptr, 0, nullptr, &lost);
  std::printf("[ info ] the euro sign is %s code page 936 here\n", lost ? "not in" : "in");
  const std::wstring text = L"€ 😀 한 卫生";
  ReplaceText(kSearchText, text, true);
  EXPECT_EQ(e2e::ControlText(e2e::UnitAtPoint(window_, kSearchText)), text) << "the box shows what was pasted";
  ULONGLONG held = SearchHoldsWindowMs();
  bool opened = e2e::WaitRecorderLines(1, kShellDeadlineMs);
  ASSERT_TRUE(e2e::Answers(window_, 5000));
  ASSERT_FALSE(program_->WaitExit(0)) << "the program ended";
  std::printf("[ info ] non-GBK search text: window held %llu ms, browser %s%s\n", held,
              opened ? "given " : "not started",
              opened ? e2e::Utf8(e2e::RecorderStarts()[0].commandLine).c_str() : "");
  ASSERT_TRUE(opened);
  const std::wstring prefix = Browser(e2e::FromGbk(BaiduSearchBase) + L"/s?wd=");
  const std::wstring seen = e2e::RecorderStarts()[0].commandLine;
  EXPECT_EQ(seen.substr(0, prefix.size() - 1), prefix.substr(0, prefix.size() - 1));
  EXPECT_NE(seen.find(L"卫生"), std::wstring::npos) << "the characters of GBK arrive as typed";
  if (!lost) {
    EXPECT_NE(seen.find(L"€"), std::wstring::npos);
  }
}

// Last in this file: a program that does not survive it takes the later tests with it.
TEST_F(Search, LongTextsNeitherCrashNorHang) {
  ChooseWithMouse(0);
  const std::wstring prefix = e2e::FromGbk(BaiduSearchBase) + L"/s?wd=";
  // Between about 1,000 characters and the URL limit of 2,083 the address goes to the shell as
  // on Windows, where browsers take it; Wine 8's shell32 crashes on such an address, so that
  // range is not driven here.
  for (size_t length : {900u, 100000u}) {
    SCOPED_TRACE(length);
    const std::wstring text(length, L'a');
    ReplaceText(kSearchText, text, true);
    EXPECT_EQ(size_t(SendMessageW(e2e::UnitAtPoint(window_, kSearchText), WM_GETTEXTLENGTH, 0, 0)), length)
        << "the search box takes the whole text";
    e2e::ClearRecorderLog();
    ULONGLONG held = SearchHoldsWindowMs();
    bool opened = e2e::WaitRecorderLines(1, 3000);
    DWORD code = 0;
    bool ended = program_->WaitExit(0, &code);
    std::printf("[ info ] %zu-character search: %s after %llu ms, browser %s", length,
                ended ? "the program ended" : "the window answered", held, opened ? "started" : "not started\n");
    if (opened) std::printf(" with a command line of %zu characters\n", e2e::RecorderStarts()[0].commandLine.size());
    ASSERT_FALSE(ended) << "the program ended with code " << code;
    ASSERT_TRUE(e2e::Answers(window_, 5000));
    if (length < 1000) {
      ASSERT_TRUE(opened);
      EXPECT_EQ(e2e::RecorderStarts()[0].commandLine, Browser(prefix + text));
    }
  }

  // The search goes on working afterwards.
  ReplaceText(kSearchText, L"之后");
  auto starts = Opened(kSearchButton);
  ASSERT_FALSE(starts.empty());
  EXPECT_EQ(starts.back().commandLine, Browser(prefix + L"之后"));
}

}  // namespace
