// Loading and closing windows on the runtime, shown with RuntimeProbe.exe's three windows:
// A (start window; buttons that load B modal, load C, close and reload C, load C modal, and log a
// ping), B (a button that closes it) and C (an edit box with the text 原样). The probe logs every
// created and destroyed event and every return from a load to events.log beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e.h"

namespace {

const std::wstring kFolder = L"C:\\e2e\\probe";
const std::wstring kLog = kFolder + L"\\events.log";

// Client positions of A's buttons, and of B's and C's single units.
constexpr POINT kLoadBModal{80, 35};
constexpr POINT kLoadC{80, 75};
constexpr POINT kReloadC{80, 115};
constexpr POINT kLoadCModal{80, 155};
constexpr POINT kPing{80, 195};
constexpr POINT kCloseB{80, 35};
constexpr POINT kReadUnloaded{80, 235};

std::vector<std::string> Events() {
  std::string bytes;
  std::vector<std::string> lines;
  if (!e2e::ReadBytes(kLog, bytes)) return lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

size_t CountOf(const std::string& line) {
  auto events = Events();
  return size_t(std::count(events.begin(), events.end(), line));
}

bool WaitEvents(size_t count, DWORD timeoutMs = 10000) {
  return e2e::WaitUntil([&] { return Events().size() >= count; }, timeoutMs);
}

size_t WindowsCaptioned(DWORD pid, const std::wstring& caption) {
  size_t count = 0;
  for (HWND window : e2e::TopWindows(pid, false))
    if (e2e::WindowText(window) == caption && e2e::ClassOf(window) == L"OfficeWindow") ++count;
  return count;
}

class RuntimeProbe : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program_.Start(e2e::BuiltProgram("tests/e2e/RuntimeProbe.exe"), kFolder));
    a_ = e2e::WaitTopWindow(pid(), L"探针A", 10000, L"OfficeWindow");
    ASSERT_TRUE(a_) << "window A";
    e2e::PrimePointer(a_);
    ASSERT_EQ(Events(), std::vector<std::string>{"created A"});
  }
  void TearDown() override { program_.Kill(); }
  DWORD pid() const { return program_.id(); }
  void Click(HWND window, POINT at) { e2e::ClickClient(window, at.x, at.y); }
  HWND WaitWindow(const wchar_t* caption) { return e2e::WaitTopWindow(pid(), caption, 10000, L"OfficeWindow"); }
  HWND OpenC() {
    size_t before = Events().size();
    Click(a_, kLoadC);
    if (!WaitEvents(before + 2)) return nullptr;
    return WaitWindow(L"探针C");
  }

  e2e::Process program_;
  HWND a_ = nullptr;
};

TEST_F(RuntimeProbe, ModalLoadTakesTheOtherWindowsInputAndGivesTheirEnabledStateBack) {
  HWND c = OpenC();
  ASSERT_TRUE(c);
  EXPECT_EQ(Events(), (std::vector<std::string>{"created A", "created C, visible 0, text 原样", "C loaded"}))
      << "the created event sees the units as defined, before the window is shown";
  EXPECT_EQ(GetWindow(c, GW_OWNER), nullptr) << "loaded not modal: a taskbar button of its own";
  // C stands for a window that was disabled before the modal load.
  EnableWindow(c, FALSE);

  Click(a_, kLoadBModal);
  HWND b = WaitWindow(L"探针B");
  ASSERT_TRUE(b);
  ASSERT_TRUE(WaitEvents(5));
  EXPECT_EQ(Events().back(), "created B") << "the modal load has not returned";
  EXPECT_NE(GetWindow(b, GW_OWNER), nullptr) << "loaded modal: no taskbar button of its own";
  // The other windows are disabled once B has been shown: give the load that moment.
  EXPECT_TRUE(e2e::WaitUntil([&] { return !IsWindowEnabled(a_); }, 5000));
  EXPECT_FALSE(IsWindowEnabled(c));
  EXPECT_TRUE(IsWindowEnabled(b));
  Click(a_, kPing);
  Sleep(800);
  EXPECT_EQ(CountOf("ping"), 0u) << "a click reached A while B was open";

  e2e::PrimePointer(b);
  Click(b, kCloseB);
  ASSERT_TRUE(e2e::WaitUntil([&] { return !IsWindow(b); }, 5000));
  ASSERT_TRUE(WaitEvents(7));
  EXPECT_EQ(Events(), (std::vector<std::string>{"created A", "created C, visible 0, text 原样", "C loaded",
                                                "load B modal", "created B", "destroyed B", "B returned"}));
  EXPECT_TRUE(IsWindowEnabled(a_));
  EXPECT_FALSE(IsWindowEnabled(c)) << "a window disabled before stays disabled";

  e2e::PrimePointer(a_);
  Click(a_, kPing);
  EXPECT_TRUE(e2e::WaitUntil([&] { return CountOf("ping") == 1; }, 5000)) << "A takes input again";
}

TEST_F(RuntimeProbe, LoadOfAWindowWithAClosePendingDestroysItAndBuildsItAfresh) {
  HWND oldC = OpenC();
  ASSERT_TRUE(oldC);
  Click(a_, kReloadC);
  ASSERT_TRUE(WaitEvents(7));
  EXPECT_EQ(Events(), (std::vector<std::string>{"created A", "created C, visible 0, text 原样", "C loaded",
                                                "close of C pending, text 改过", "destroyed C",
                                                "created C, visible 0, text 原样", "C reloaded, text 原样"}));
  EXPECT_FALSE(IsWindow(oldC));
  HWND c = WaitWindow(L"探针C");
  ASSERT_TRUE(c);
  EXPECT_NE(c, oldC);
  EXPECT_TRUE(IsWindowVisible(c));
  HWND box = GetWindow(c, GW_CHILD);
  ASSERT_TRUE(box);
  EXPECT_EQ(e2e::ControlText(box), L"原样");
  // The close requested of the old window must not reach the new one.
  Sleep(1000);
  EXPECT_TRUE(IsWindow(c));
  EXPECT_EQ(WindowsCaptioned(pid(), L"探针C"), 1u);
  EXPECT_EQ(Events().size(), 7u);
}

TEST_F(RuntimeProbe, LoadOfAnOpenWindowMakesNoCopyAndRestoresItWhenMinimised) {
  HWND c = OpenC();
  ASSERT_TRUE(c);
  e2e::PrimePointer(c);
  POINT minimise = e2e::CaptionButton(c, HTMINBUTTON);
  ASSERT_GE(minimise.x, 0) << "C's minimise box";
  e2e::Click(minimise.x, minimise.y);
  ASSERT_TRUE(e2e::WaitUntil([&] { return IsIconic(c) != 0; }, 5000));

  e2e::PrimePointer(a_);
  Click(a_, kLoadC);
  ASSERT_TRUE(e2e::WaitUntil([&] { return CountOf("C loaded") == 2; }, 5000));
  EXPECT_TRUE(e2e::WaitUntil([&] { return !IsIconic(c) && IsWindowVisible(c); }, 5000)) << "restored";
  // Modal or not, a load of an open window returns at once and disables nothing.
  Click(a_, kLoadCModal);
  ASSERT_TRUE(e2e::WaitUntil([&] { return CountOf("C modal returned") == 1; }, 5000));
  EXPECT_TRUE(IsWindowEnabled(a_));
  EXPECT_TRUE(IsWindowEnabled(c));
  EXPECT_EQ(CountOf("created C, visible 0, text 原样"), 1u) << "no created event";
  EXPECT_EQ(CountOf("destroyed C"), 0u);
  EXPECT_EQ(WindowsCaptioned(pid(), L"探针C"), 1u) << "no second copy";
  EXPECT_TRUE(IsWindow(c));

  // The program runs while any window is loaded: closing A leaves it running with C.
  POINT close = e2e::CaptionButton(a_, HTCLOSE);
  ASSERT_GE(close.x, 0);
  e2e::Click(close.x, close.y);
  ASSERT_TRUE(e2e::WaitUntil([&] { return !IsWindow(a_); }, 5000));
  EXPECT_FALSE(program_.WaitExit(500));
  e2e::PrimePointer(c);
  close = e2e::CaptionButton(c, HTCLOSE);
  ASSERT_GE(close.x, 0);
  e2e::Click(close.x, close.y);
  DWORD code = 0xDEAD;
  ASSERT_TRUE(program_.WaitExit(10000, &code));
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(Events().back(), "destroyed C");
}

}  // namespace

TEST_F(RuntimeProbe, AUnitOfAWindowNotLoadedIsAFatalErrorShownThenExitCodeMinusOne) {
  Click(a_, kReadUnloaded);
  e2e::MessageBoxInfo box;
  ASSERT_TRUE(e2e::WaitMessageBox(pid(), box, 10000));
  EXPECT_NE(box.text.find(L"ProbeB"), std::wstring::npos) << e2e::Utf8(box.text);
  EXPECT_TRUE(box.hasIcon);
  EXPECT_TRUE(IsWindow(a_)) << "the box comes before the end";
  e2e::PressOk(box);
  DWORD code = 0;
  ASSERT_TRUE(program_.WaitExit(10000, &code));
  EXPECT_EQ(code, DWORD(-1));
  EXPECT_EQ(Events(), (std::vector<std::string>{"created A", "read B"})) << "the handler did not go on";
}
