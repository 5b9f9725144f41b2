/*
 * Covers the login window's creation handler and its static definition. The handler tests check
 * the logged calls of a fake runtime: a fixed opening sequence, a test for the account file, a
 * write of the default content if the file is absent, then the remember flag, which decides
 * whether the boxes are filled. The definition tests inspect the unit table directly, using
 * helpers that look up a unit, check the order of parents and derive the tab sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "account_file.h"
#include "account_handlers.h"
#include "fake_runtime.h"
#include "images.h"
#include "app_windows.h"

namespace {
using Lines = std::vector<std::string>;
const std::string kPath = "C:\\Office\\data.ini";

// These four calls come before the file is looked at, so each expected log in the handler tests
// begins with them.
Lines StartUpHead() {
  return {"WriteUnitProperty LoginWindow  visible 0", "LoadWindow MainWindow not-modal", "DestroyUnit LoginWindow",
          "SetXpStyle 3"};
}

Lines Append(Lines lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

const Lines kFileThere = {"GetRunDirectory", "FileExists " + kPath};
const Lines kReadFlag = {"GetRunDirectory", "ReadConfigItem " + kPath + " SET 记住密码"};

// The checkbox is ticked first, then the account is read and shown, then the password. Each stored
// item goes into its box before the next one is read.
Lines FillBoxes(const std::string& account, const std::string& password) {
  return {"WriteUnitProperty LoginWindow 选择框1 checked 1",
          "GetRunDirectory",
          "ReadConfigItem " + kPath + " USERNAME 账号",
          "WriteUnitProperty LoginWindow 编辑框_账号 text " + account,
          "GetRunDirectory",
          "ReadConfigItem " + kPath + " PASSWORD 密码",
          "WriteUnitProperty LoginWindow 编辑框_密码 text " + password};
}
}  // namespace

TEST(LoginWindowCreated, MissingFileIsWrittenWithDefaultContentThenFilled) {
  // No existing file is registered with this runtime, so FileExists reports it as absent and the
  // handler takes the writing path.
  FakeRuntime rt;
  // The items the default content holds; the fake does not parse what WriteToFile writes.
  rt.SetItem("SET", "记住密码", "1");
  rt.SetItem("USERNAME", "账号", "123");
  rt.SetItem("PASSWORD", "密码", "456");
  OnLoginWindowCreated(rt);
  Lines expected = Append(StartUpHead(), kFileThere);
  expected.push_back("GetRunDirectory");
  // The write stands between the file test and the reading of the flag, so the first start already
  // works with a file in place.
  expected.push_back("WriteToFile " + kPath + " " + DefaultAccountFileContent());
  expected = Append(Append(expected, kReadFlag), FillBoxes("123", "456"));
  EXPECT_EQ(rt.calls, expected);
}

// The expected logs contain no WriteToFile, so an existing file that lacks the flag is still left
// as it is.
TEST(LoginWindowCreated, ExistingFileIsNeverRewrittenAndOnlyFlagOneFills) {
  struct Case {
    const char* name;
    // Separates an absent flag from an empty one, which the flag text alone could not express.
    bool hasFlag;
    std::string flag;
    bool fills;
  };
  // The flag is compared as text and not as a number: 01 and 1 followed by a blank do not fill the
  // boxes.
  const Case cases[] = {
      {"flag 1", true, "1", true},     {"flag 0", true, "0", false}, {"flag 01", true, "01", false},
      {"flag 1 blank", true, "1 ", false}, {"flag missing", false, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRuntime rt;
    rt.existingFiles = {kPath};
    if (c.hasFlag) rt.SetItem("SET", "记住密码", c.flag);
    rt.SetItem("USERNAME", "账号", "张三");
    rt.SetItem("PASSWORD", "密码", "p w");
    OnLoginWindowCreated(rt);
    Lines expected = Append(Append(StartUpHead(), kFileThere), kReadFlag);
    // Without the fill, the log must end at the reading of the flag, so the stored account and
    // password are not even fetched.
    if (c.fills) expected = Append(expected, FillBoxes("张三", "p w"));
    EXPECT_EQ(rt.calls, expected);
  }
}

TEST(LoginWindowCreated, FlagOneWithMissingItemsEmptiesTheBoxes) {
  FakeRuntime rt;
  rt.existingFiles = {kPath};
  rt.SetItem("SET", "记住密码", "1");
  // Text placed here beforehand proves that missing items overwrite the boxes with empty text
  // instead of leaving them alone.
  rt.SetText("LoginWindow", "编辑框_账号", "left over");
  rt.SetText("LoginWindow", "编辑框_密码", "left over");
  OnLoginWindowCreated(rt);
  EXPECT_EQ(rt.calls, Append(Append(Append(StartUpHead(), kFileThere), kReadFlag), FillBoxes("", "")));
  // std::get throws if the property holds another type, so this also checks that text was written.
  EXPECT_EQ(std::get<Text>(rt.units["LoginWindow 编辑框_账号 text"]), "");
  EXPECT_EQ(std::get<Text>(rt.units["LoginWindow 编辑框_密码 text"]), "");
}

// The window definitions.

namespace {
// Returns a pointer into window.units, or nullptr if no unit has that name. Callers must check it
// before use where the name may be absent.
const UnitDef* FindUnit(const WindowDef& window, std::string_view name) {
  for (const auto& unit : window.units)
    if (name == unit.name) return &unit;
  return nullptr;
}

// Walks the units in table order and remembers the names seen so far, so a parent listed after its
// child is reported.
void ExpectParentsComeFirst(const WindowDef& window) {
  std::set<std::string_view> seen;
  for (const auto& unit : window.units) {
    // insert returns false in second for a name already present, so one call both records the name
    // and detects a duplicate.
    EXPECT_TRUE(seen.insert(unit.name).second) << "duplicate " << unit.name;
    if (unit.parent) {
      EXPECT_TRUE(seen.count(unit.parent)) << unit.name << " before its parent " << unit.parent;
    }
  }
}

// Returns the unit names in the order the Tab key would visit them. Along the way it checks that
// tab stops have a number from 0 up and that other units have -1.
std::vector<std::string_view> TabSequence(const WindowDef& window) {
  std::vector<const UnitDef*> stops;
  for (const auto& unit : window.units) {
    if (unit.flags & kTabStop) {
      EXPECT_GE(unit.tabOrder, 0) << unit.name;
      stops.push_back(&unit);
    } else {
      EXPECT_EQ(unit.tabOrder, -1) << unit.name;
    }
  }
  // std::sort gives equal keys no fixed order, so the expected sequence is reliable only while the
  // tab numbers differ.
  std::sort(stops.begin(), stops.end(), [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });
  std::vector<std::string_view> names;
  for (auto* unit : stops) names.push_back(unit->name);
  return names;
}
}  // namespace

TEST(LoginWindowDefinition, WindowAndTabOrder) {
  EXPECT_STREQ(kLoginWindow.name, "LoginWindow");
  EXPECT_STREQ(kLoginWindow.caption, "");
  EXPECT_EQ(kLoginWindow.width, 500);
  EXPECT_EQ(kLoginWindow.height, 305);
  EXPECT_EQ(kLoginWindow.flags, uint32_t{kEscCloses});
  EXPECT_EQ(kLoginWindow.onCreated, &OnLoginWindowCreated);
  EXPECT_EQ(kLoginWindow.onDestroyed, nullptr);
  ExpectParentsComeFirst(kLoginWindow);
  // Tab order is independent of the table order. The password box comes last here, after the
  // buttons, although the account box is first.
  const std::vector<std::string_view> order = {"编辑框_账号", "按钮_注册", "按钮2", "选择框1",
                                               "按钮_登录", "按钮1", "编辑框_密码"};
  EXPECT_EQ(TabSequence(kLoginWindow), order);
}

TEST(LoginWindowDefinition, UnitsAndBindings) {
  // Fixes the number of units, so an added one has to be considered here too.
  ASSERT_EQ(kLoginWindow.units.size(), 11u);
  struct Binding { const char* unit; Handler handler; };
  // A null handler means that a click on the unit runs no code of its own.
  const Binding bindings[] = {
      {"按钮_注册", OnRegisterAccountClicked}, {"按钮2", OnRecoverPasswordClicked}, {"按钮_登录", OnLoginClicked},
      {"按钮1", nullptr}, {"图形按钮1", nullptr}, {"选择框1", nullptr}, {"编辑框_账号", nullptr},
  };
  for (const auto& b : bindings) {
    const UnitDef* unit = FindUnit(kLoginWindow, b.unit);
    // Asserts because the pointer is dereferenced on the next line.
    ASSERT_NE(unit, nullptr) << b.unit;
    EXPECT_EQ(unit->onClick, b.handler) << b.unit;
  }
  for (const auto& unit : kLoginWindow.units) {
    EXPECT_EQ(unit.parent, nullptr) << unit.name;
    EXPECT_FALSE(unit.flags & kHandPointer) << unit.name;
    // Holds in both directions: the password box must have the flag, and no other unit may have
    // it.
    EXPECT_EQ(bool(unit.flags & kPassword), std::string_view(unit.name) == "编辑框_密码") << unit.name;
  }
  const UnitDef* emblem = FindUnit(kLoginWindow, "图形按钮1");
  EXPECT_EQ(emblem->image, LoginEmblem);
  EXPECT_EQ(emblem->transparentColour, Rgb(192, 192, 192));
  EXPECT_EQ(emblem->backColour, kDefaultColour);
  const UnitDef* title = FindUnit(kLoginWindow, "标签1");
  EXPECT_STREQ(title->font.face, "微软雅黑");
  EXPECT_EQ(title->font.height, 24);
  EXPECT_EQ(title->font.weight, 700);
  EXPECT_EQ(title->textColour, Rgb(88, 48, 224));
  // The four blanks between the characters are part of the caption and are compared exactly.
  EXPECT_STREQ(FindUnit(kLoginWindow, "标签2")->text, "账    号：");
  // The box starts unticked; OnLoginWindowCreated ticks it when the stored flag is 1.
  EXPECT_FALSE(FindUnit(kLoginWindow, "选择框1")->flags & kChecked);
}
