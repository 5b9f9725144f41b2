/*
 * Drives the register window's handlers against a fake runtime and compares its log of calls, line
 * by line, with the expected one. The log fixes not only what is shown and stored but also the
 * order: boxes are read, checks are made, the account is written, then the password, and a message
 * box comes last. A subclass of the fake makes chosen writes fail to cover the error path. The
 * last test compares the window definition itself with a table of units.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "account_handlers.h"
#include "fake_runtime.h"
#include "app_windows.h"

namespace {
using Lines = std::vector<std::string>;
// Must equal the path the handlers build from the fake's run directory, because it is part of the
// expected log lines.
const std::string kPath = "C:\\Office\\data.ini";

// Log lines are compared as whole strings, so window, unit and property must be spelled and spaced
// just as the fake records them.
const std::string kReadAccount = "ReadUnitProperty RegisterWindow 编辑框_账号 text";
const std::string kReadPassword = "ReadUnitProperty RegisterWindow 编辑框_密码 text";
const std::string kReadConfirm = "ReadUnitProperty RegisterWindow 编辑框_密码1 text";

// The two password boxes are compared first, so a mismatch ends the click before the account box
// is read.
const Lines kMismatch = {kReadPassword, kReadConfirm, "InfoBox 两次输入的密码不一样，请重新输入！ 16 错误提示"};
const Lines kNoAccount = {kReadPassword, kReadConfirm, kReadAccount, "InfoBox 用户名不能为空！ 16 错误提示"};
// The password box appears twice: once for the comparison with the confirmation and once for the
// check that it is not empty.
const Lines kNoPassword = {kReadPassword, kReadConfirm, kReadAccount, kReadPassword,
                           "InfoBox 密码不能为空！ 16 错误提示"};

// Eleven log lines for a click that succeeds. Each box is read again just before its value is
// written. Positions matter to the failure test below: the account write is at index 6 and the
// password write at index 9.
Lines Registered(const std::string& account, const std::string& password) {
  return {kReadPassword,
          kReadConfirm,
          kReadAccount,
          kReadPassword,
          "GetRunDirectory",
          kReadAccount,
          "WriteConfigItem " + kPath + " USERNAME 账号 " + account,
          "GetRunDirectory",
          kReadPassword,
          "WriteConfigItem " + kPath + " PASSWORD 密码 " + password,
          "InfoBox 【Vessamo】恭喜您注册成功! 0 (default)"};
}

void Type(FakeRuntime& rt, const std::string& account, const std::string& password, const std::string& confirm) {
  rt.SetText("RegisterWindow", "编辑框_账号", account);
  rt.SetText("RegisterWindow", "编辑框_密码", password);
  rt.SetText("RegisterWindow", "编辑框_密码1", confirm);
}
}  // namespace

// With all boxes empty the two passwords are equal, so the first complaint is about the account.
// With no account and passwords a and b, the mismatch is reported instead, which shows which check
// runs first.
TEST(OnRegisterClicked, ChecksInFixedOrderThenWritesAccountThenPassword) {
  struct Case {
    const char* name;
    std::string account, password, confirm;
    Lines expected;
  };
  const Case cases[] = {
      {"all empty", "", "", "", kNoAccount},
      {"account only", "tom", "", "", kNoPassword},
      {"no account, passwords differ", "", "a", "b", kMismatch},
      {"passwords differ in case", "tom", "abc", "ABC", kMismatch},
      {"confirmation with a trailing blank", "tom", "abc", "abc ", kMismatch},
      {"confirmation empty", "tom", "abc", "", kMismatch},
      {"registered", "张三", "p@ss", "p@ss", Registered("张三", "p@ss")},
      {"account of blanks is kept", "  ", "1", "1", Registered("  ", "1")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRuntime rt;
    // Old values are stored beforehand so that a rejected click can be seen to leave them alone,
    // and the flag checks that registration does not touch the SET section.
    rt.SetItem("USERNAME", "账号", "old");
    rt.SetItem("PASSWORD", "密码", "old");
    rt.SetItem("SET", "记住密码", "1");
    Type(rt, c.account, c.password, c.confirm);
    OnRegisterClicked(rt);
    EXPECT_EQ(rt.calls, c.expected);
    // The last log line tells the outcome: only the success box starts with this text, and the
    // rows expecting an error end in another box.
    const bool registered = c.expected.back().starts_with("InfoBox 【Vessamo】");
    EXPECT_EQ(rt.items["USERNAME 账号"], registered ? c.account : "old");
    EXPECT_EQ(rt.items["PASSWORD 密码"], registered ? c.password : "old");
    EXPECT_EQ(rt.items["SET 记住密码"], "1");
  }
}

TEST(OnRegisterClicked, SecondClickRegistersAgain) {
  FakeRuntime rt;
  Type(rt, "tom", "1", "1");
  OnRegisterClicked(rt);
  // Clears the log only. The items stored by the first click stay, so the second click runs with
  // an account already present.
  rt.calls.clear();
  OnRegisterClicked(rt);
  EXPECT_EQ(rt.calls, Registered("tom", "1"));
}

namespace {
// Refuses writes to the listed sections and passes the others on to FakeRuntime, which logs and
// stores them.
class FailingWrites : public FakeRuntime {
 public:
  std::set<std::string> failingSections;
  bool WriteConfigItem(std::string_view file, std::string_view section, std::string_view key,
                       std::string_view value) override {
    // A set of std::string with the default comparison has no lookup by string_view, hence the
    // temporary string.
    if (failingSections.count(std::string(section))) {
      // The base method is not called on this path, so the call is logged here in the same format
      // with a suffix, and items stays unchanged.
      calls.push_back("WriteConfigItem " + std::string(file) + " " + std::string(section) + " " +
                      std::string(key) + " " + std::string(value) + " (fails)");
      return false;
    }
    return FakeRuntime::WriteConfigItem(file, section, key, value);
  }
};
}  // namespace

// A write that fails must not be followed by the success box.
TEST(OnRegisterClicked, FailedWriteIsReportedNotAnnounced) {
  const std::string failed = "InfoBox 注册失败，账号文件无法写入！ 16 错误提示";
  {
    FailingWrites rt;
    rt.failingSections = {"USERNAME"};
    Type(rt, "tom", "1", "1");
    OnRegisterClicked(rt);
    Lines expected = Registered("tom", "1");
    // Keeps indexes 0 to 5, up to the second read of the account box. The account write is
    // replaced by its failing form, and nothing but the error box may follow.
    expected.resize(6);
    expected.push_back("WriteConfigItem " + kPath + " USERNAME 账号 tom (fails)");
    expected.push_back(failed);
    EXPECT_EQ(rt.calls, expected);
    // count is used because operator[] would insert the missing key while looking for it.
    EXPECT_EQ(rt.items.count("PASSWORD 密码"), 0u);
  }
  {
    FailingWrites rt;
    rt.failingSections = {"PASSWORD"};
    Type(rt, "tom", "1", "1");
    OnRegisterClicked(rt);
    Lines expected = Registered("tom", "1");
    // Here the account write at index 6 succeeds, so only the password line gets the suffix and
    // the closing box changes.
    expected[9] += " (fails)";
    expected.back() = failed;
    EXPECT_EQ(rt.calls, expected);
  }
}

// Opening hides LoginWindow before loading the modal register window. The exit button only
// destroys the window; making LoginWindow visible again is the work of OnRegisterWindowDestroyed.
TEST(RegisterWindowHandlers, OpenExitAndDestroyed) {
  struct Case {
    const char* name;
    Handler handler;
    Lines expected;
  };
  const Case cases[] = {
      {"账号注册", OnRegisterAccountClicked,
       {"WriteUnitProperty LoginWindow  visible 0", "LoadWindow RegisterWindow modal"}},
      {"退出", OnRegisterExitClicked, {"DestroyUnit RegisterWindow"}},
      {"destroyed", OnRegisterWindowDestroyed, {"WriteUnitProperty LoginWindow  visible 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRuntime rt;
    // Filled boxes give a stray write something to store, so the empty check on items below has
    // meaning.
    Type(rt, "tom", "1", "1");
    c.handler(rt);
    EXPECT_EQ(rt.calls, c.expected);
    EXPECT_TRUE(rt.items.empty());  // no way of opening or closing writes anything
  }
}

TEST(RegisterWindowDefinition, WindowUnitsAndStacking) {
  EXPECT_STREQ(kRegisterWindow.name, "RegisterWindow");
  EXPECT_STREQ(kRegisterWindow.caption, "");
  EXPECT_EQ(kRegisterWindow.width, 322);
  EXPECT_EQ(kRegisterWindow.height, 274);
  EXPECT_EQ(kRegisterWindow.flags, uint32_t{kEscCloses});
  EXPECT_EQ(kRegisterWindow.onCreated, nullptr);
  EXPECT_EQ(kRegisterWindow.onDestroyed, &OnRegisterWindowDestroyed);

  struct Row {
    const char* name;
    const char* parent;
    int tabOrder;
    Handler onClick;
  };
  // Stacking order, top first.
  const Row rows[] = {
      {"透明标签1", nullptr, -1, nullptr},     {"按钮_退出", nullptr, 4, OnRegisterExitClicked},
      {"按钮_注册", nullptr, 3, OnRegisterClicked}, {"分组框1", nullptr, -1, nullptr},
      {"标签2", "分组框1", -1, nullptr},        {"编辑框_账号", "分组框1", 0, nullptr},
      {"标签3", "分组框1", -1, nullptr},        {"编辑框_密码", "分组框1", 1, nullptr},
      {"标签1", "分组框1", -1, nullptr},        {"编辑框_密码1", "分组框1", 2, nullptr},
      {"分组框2", nullptr, -1, nullptr},
  };
  // Asserts rather than expects, because the loop uses the row index on units as well.
  ASSERT_EQ(kRegisterWindow.units.size(), std::size(rows));
  std::set<std::string_view> seen;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const UnitDef& unit = kRegisterWindow.units[i];
    SCOPED_TRACE(rows[i].name);
    EXPECT_STREQ(unit.name, rows[i].name);
    // EXPECT_STREQ accepts null pointers and treats two of them as equal, which covers the units
    // without a parent.
    EXPECT_STREQ(unit.parent, rows[i].parent);
    if (unit.parent) {
      EXPECT_TRUE(seen.count(unit.parent));  // a parent comes before its units
    }
    seen.insert(unit.name);
    EXPECT_EQ(unit.tabOrder, rows[i].tabOrder);
    // A tab order of -1 marks a unit outside the tab sequence, so flag and number have to agree.
    EXPECT_EQ(bool(unit.flags & kTabStop), rows[i].tabOrder >= 0);
    EXPECT_EQ(unit.onClick, rows[i].onClick);
    // Wrapped in a string_view so that == compares the text and not two pointers.
    const std::string_view name = unit.name;
    EXPECT_EQ(bool(unit.flags & kPassword), name == "编辑框_密码" || name == "编辑框_密码1");
  }
}
