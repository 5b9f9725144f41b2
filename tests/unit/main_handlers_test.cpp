// Every handler of the main window, clicked through its unit's row in the window definition and
// checked as the exact sequence of runtime calls.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fake_runtime.h"
#include "settings.h"
#include "app_windows.h"

namespace {
using Lines = std::vector<std::string>;

// Rows are scanned in table order, and an unknown name gives null instead of a failure here, so
// the caller can report which name was missing.
const UnitDef* FindUnit(std::string_view name) {
  for (const UnitDef& unit : kMainWindow.units)
    if (name == unit.name) return &unit;
  return nullptr;
}

// Clicks a unit as the runtime does: through the handler bound in its definition row.
void Click(FakeRuntime& rt, std::string_view name) {
  const UnitDef* unit = FindUnit(name);
  // A failed ASSERT leaves only this helper, not the calling test. A misspelt name therefore shows
  // up twice: as a null here and as an empty call list in the caller's comparison.
  ASSERT_NE(unit, nullptr) << name;
  ASSERT_NE(unit->onClick, nullptr) << name;
  unit->onClick(rt);
}

// Each click gets a new fake, so no recorded calls or written values carry over from an earlier
// one. Nothing is preset either: a handler that reads here sees "" for text and -1 for a
// selection.
Lines ClickOnce(std::string_view name) {
  FakeRuntime rt;
  Click(rt, name);
  return rt.calls;
}

// The parts are joined with no separator and no escaping, so a slash at a join has to be written
// out in one of them. A site opened with "/" after its base and one opened with the bare base are
// different expectations.
std::string WebLine(std::initializer_list<std::string_view> parts) {
  std::string line = "OpenWebPage ";
  for (auto part : parts) line += part;
  return line;
}
// The 4 is the operation argument as the fake records it, so a handler that passes another
// operation fails even with the right path.
std::string ShellLine(const std::string& path) { return "ShellExecuteFile 4 " + path; }
std::string RunLine(const std::string& path) { return "RunProgram " + path + " no-wait"; }

// The order of the two install folders is not the same for both programs: this one is tried under
// "Program Files (x86)" first, the other under "Program Files" first. The expected lists below
// depend on that.
const std::string kDingTalkX86 = "C:\\Program Files (x86)\\DingDing\\DingtalkLauncher.exe";
const std::string kDingTalk = "C:\\Program Files\\DingDing\\DingtalkLauncher.exe";
const std::string kTim = "C:\\Program Files\\Tencent\\TIM\\Bin\\QQScLauncher.exe";
const std::string kTimX86 = "C:\\Program Files (x86)\\Tencent\\TIM\\Bin\\QQScLauncher.exe";

// `expected` is the whole call list of one click, so an additional read, write or launch fails the
// case just as a wrong target does.
struct LaunchCase {
  const char* unit;
  Lines expected;
};

// The table is built on the first call from a running test. By then the path strings above, which
// its rows copy, have been constructed.
const std::vector<LaunchCase>& LaunchCases() {
  static const std::vector<LaunchCase> cases = {
      // Side column.
      {"图形按钮14", {RunLine("D:\\DZDA\\LC\\lock")}},
      {"按钮9", {WebLine({ExamSystemBase, "/loginController/goLogin.do"})}},
      {"按钮3", {ShellLine("D:\\DZDA\\公出报告单.DOCX")}},
      {"按钮4", {ShellLine("D:\\DZDA\\请假条.DOCX")}},
      {"按钮5", {WebLine({AttendanceSystemBase, "/accounts/login/?next=/iclock/imanager"})}},
      {"按钮10", {WebLine({AttendanceCloudBase, "/login"})}},
      {"按钮6", {WebLine({SharedDocumentBase, "/l/", AddressBookShareId, "?f=111"})}},
      {"按钮7", {WebLine({OrganisationSiteBase, "/nr.jsp?_np=0_315_2"})}},
      {"按钮8", {ShellLine("D:\\DZDA\\重点工作登记表.XLSX")}},
      // Office page.
      {"图形按钮1", {ShellLine("D:\\DZDA\\工作计划")}},
      {"图形按钮6", {ShellLine("D:\\DZDA\\工作总结")}},
      {"图形按钮4", {ShellLine("D:\\DZDA\\工作制度")}},
      {"图形按钮7", {ShellLine("D:\\DZDA\\课件")}},
      {"图形按钮10", {ShellLine("D:\\DZDA\\来文登记表.XLSX")}},
      {"图形按钮9", {ShellLine("D:\\DZDA\\专项工作档案")}},
      {"图形按钮2", {ShellLine("D:\\DZDA\\档案目录台账")}},
      {"图形按钮11", {ShellLine("D:\\DZDA\\常用文件夹")}},
      // Internet-plus page.
      {"图形按钮25", {RunLine(kDingTalkX86), RunLine(kDingTalk)}},
      {"图形按钮8", {WebLine({NationalReportSiteBase, "/nhisportal/"})}},
      {"图形按钮5", {WebLine({ProvincialReportSiteBase, "/nhis/"})}},
      {"图形按钮12", {WebLine({OrganisationSiteBase, "/col.jsp?id=180"})}},
      {"图形按钮21", {ShellLine("D:\\DZDA\\DAGL.9.0\\求索文件管理系统.exe")}},
      {"图形按钮18", {WebLine({InfoSharingSiteBase})}},
      {"图形按钮19", {WebLine({CaseHandlingSiteBase, "/"})}},
      {"图形按钮20", {WebLine({BigDataPlatformSiteBase, "/"})}},
      {"图形按钮3", {WebLine({OrganisationSiteBase})}},
      {"图形按钮26",
       {WebLine({DashboardSiteBase, "/dlv/vision/share/?id=", DashboardShareId, "&locale=zh-cn&region=cn-east-2"})}},
      // Leisure page.
      {"图形按钮28", {RunLine(kDingTalkX86), RunLine(kDingTalk)}},
      {"图形按钮29", {WebLine({WebChatSiteBase, "/"})}},
      {"图形按钮30", {RunLine(kTim), RunLine(kTimX86)}},
      {"图形按钮31", {WebLine({MovieSiteBase, "/music.html"})}},
      {"图形按钮13", {WebLine({MovieSiteBase})}},
      {"图形按钮22", {WebLine({MovieSiteBase})}},
      {"图形按钮24", {RunLine("D:\\DZDA\\ZM\\Zuma")}},
  };
  return cases;
}

TEST(LaunchHandlers, EachUnitLaunchesExactlyItsTarget) {
  // EXPECT rather than ASSERT keeps the loop going, so one run reports every unit with a wrong
  // target.
  for (const auto& c : LaunchCases()) EXPECT_EQ(ClickOnce(c.unit), c.expected) << c.unit;
}

TEST(LaunchHandlers, SecondClickLaunchesAgain) {
  FakeRuntime rt;
  Click(rt, "按钮4");
  Click(rt, "按钮4");
  // Parentheses matter here: Lines(2, x) is two copies of x. Two equal lines show that the handler
  // does not remember having launched before.
  EXPECT_EQ(rt.calls, Lines(2, ShellLine("D:\\DZDA\\请假条.DOCX")));
}

// A run pair tries both install paths in its order, whether or not the first one started.
TEST(LaunchHandlers, RunPairTriesBothPathsWhateverTheFirstGave) {
  struct Pair { const char* unit; std::string first, second; };
  const Pair pairs[] = {{"图形按钮25", kDingTalkX86, kDingTalk},
                        {"图形按钮28", kDingTalkX86, kDingTalk},
                        {"图形按钮30", kTim, kTimX86}};
  for (const auto& pair : pairs) {
    // The counter serves as two bits: bit 0 lets the first path start, bit 1 the second. With 1
    // only the first starts, with 3 both do, and the expected two lines stay the same in all four
    // rounds.
    for (int startable = 0; startable < 4; ++startable) {
      FakeRuntime rt;
      if (startable & 1) rt.startablePrograms.insert(pair.first);
      if (startable & 2) rt.startablePrograms.insert(pair.second);
      Click(rt, pair.unit);
      EXPECT_EQ(rt.calls, (Lines{RunLine(pair.first), RunLine(pair.second)})) << pair.unit << " startable " << startable;
    }
  }
}

// Every bound click handler is either a launch of the table above or one of the five others.
TEST(LaunchHandlers, TableCoversEveryBoundUnit) {
  // The five are the three zone buttons, the web search and the movie search, each tested further
  // down. A newly bound unit must be added here or to the launch table.
  std::set<std::string> expected = {"图形按钮15", "图形按钮16", "图形按钮17", "图形按钮23", "按钮1"};
  for (const auto& c : LaunchCases()) expected.insert(c.unit);
  std::set<std::string> bound;
  for (const UnitDef& unit : kMainWindow.units)
    if (unit.onClick) bound.insert(unit.name);
  // Comparing whole sets works in both directions: it catches a bound unit that no test lists, and
  // a listed unit that has lost its handler.
  EXPECT_EQ(bound, expected);
}

TEST(ZoneButtons, EachWritesItsPageOnceAndReadsNothing) {
  const std::pair<const char*, int> zones[] = {{"图形按钮15", 0}, {"图形按钮16", 1}, {"图形按钮17", 2}};
  for (const auto& [unit, page] : zones)
    EXPECT_EQ(ClickOnce(unit), Lines{"WriteUnitProperty MainWindow 选择夹1 page " + std::to_string(page)}) << unit;
}

TEST(ZoneButtons, ClickingTwiceWritesTheSamePageTwice) {
  FakeRuntime rt;
  Click(rt, "图形按钮16");
  Click(rt, "图形按钮16");
  EXPECT_EQ(rt.calls, Lines(2, "WriteUnitProperty MainWindow 选择夹1 page 1"));
}

const std::string kReadEngine = "ReadUnitProperty MainWindow 组合框1 selection";
const std::string kReadSearch = "ReadUnitProperty MainWindow 编辑框1 text";

// The handler compares the selection with each engine in turn, so a steady selection is read three
// times in total. With 1 that gives two reads, the text, the page, then one more read for the last
// engine. The text is read only once an engine matches, and blanks, & and # reach the address
// unescaped.
TEST(WebSearch, ChosenEngineGetsTheTextAsTyped) {
  struct Case { int32_t selection; std::string text; Lines expected; };
  const std::string wild = "a b&c#d %20+?=/";
  const std::string gbk = "卫生 监督";  // GBK bytes with a blank between
  const Case cases[] = {
      {0, "食品安全", {kReadEngine, kReadSearch, WebLine({BaiduSearchBase, "/s?wd=", "食品安全"}), kReadEngine, kReadEngine}},
      {1, "", {kReadEngine, kReadEngine, kReadSearch, WebLine({SogouSearchBase, "/sogou?query="}), kReadEngine}},
      {2, wild, {kReadEngine, kReadEngine, kReadEngine, kReadSearch, WebLine({Search360Base, "/s?q=", wild})}},
      {0, "  lead and trail  ", {kReadEngine, kReadSearch, WebLine({BaiduSearchBase, "/s?wd=", "  lead and trail  "}),
                                 kReadEngine, kReadEngine}},
      {1, gbk, {kReadEngine, kReadEngine, kReadSearch, WebLine({SogouSearchBase, "/sogou?query=", gbk}), kReadEngine}},
      // No engine chosen (as after every load), or a selection no engine has: nothing opens.
      {-1, "有文字", {kReadEngine, kReadEngine, kReadEngine}},
      {3, "x", {kReadEngine, kReadEngine, kReadEngine}},
  };
  for (const auto& c : cases) {
    FakeRuntime rt;
    rt.SetNumber("MainWindow", "组合框1", Property::CurrentSelection, c.selection);
    rt.SetText("MainWindow", "编辑框1", c.text);
    Click(rt, "图形按钮23");
    EXPECT_EQ(rt.calls, c.expected) << "selection " << c.selection << " text " << c.text;
  }
}

TEST(WebSearch, NothingChosenAtLoadOpensNothing) {
  FakeRuntime rt;  // the fake answers -1 for a selection nobody set
  rt.SetText("MainWindow", "编辑框1", "text");
  Click(rt, "图形按钮23");
  EXPECT_EQ(rt.calls, Lines(3, kReadEngine));
}

// The selection is read afresh before each test, not once: a runtime whose answer moves on with
// every read is sent to all three engines in turn.
class MovingSelection : public FakeRuntime {
 public:
  // The answer to the next selection read. It advances on those reads alone, so reading the text
  // in between does not skip an engine.
  int32_t next = 0;
  Value ReadUnitProperty(std::string_view window, std::string_view unit, Property property) override {
    // The base is called even when its answer is dropped, because that call is what records the
    // read in `calls`.
    Value value = FakeRuntime::ReadUnitProperty(window, unit, property);
    return property == Property::CurrentSelection ? Value{next++} : value;
  }
};

TEST(WebSearch, ReadsTheSelectionAfreshBeforeEachEngine) {
  MovingSelection rt;
  rt.SetText("MainWindow", "编辑框1", "q");
  Click(rt, "图形按钮23");
  // The three reads answer 0, 1 and 2, so each comparison matches. A handler that kept the first
  // answer would read once and open only the first page.
  EXPECT_EQ(rt.calls, (Lines{kReadEngine, kReadSearch, WebLine({BaiduSearchBase, "/s?wd=q"}),
                             kReadEngine, kReadSearch, WebLine({SogouSearchBase, "/sogou?query=q"}),
                             kReadEngine, kReadSearch, WebLine({Search360Base, "/s?q=q"})}));
}

// The empty title is not held back: the page still opens, with "/search-.html" after the base. In
// "a&b#c" the & and # stay as they are.
TEST(MovieSearch, TitleGoesBetweenPathAndSuffixAsTyped) {
  const std::string kReadTitle = "ReadUnitProperty MainWindow 编辑框2 text";
  const std::string titles[] = {"", "流浪地球 2", "a&b#c"};
  for (const auto& title : titles) {
    FakeRuntime rt;
    rt.SetText("MainWindow", "编辑框2", title);
    Click(rt, "按钮1");
    EXPECT_EQ(rt.calls, (Lines{kReadTitle, WebLine({MovieSiteBase, "/search-", title, ".html"})})) << title;
  }
}
}  // namespace
