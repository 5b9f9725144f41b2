/*
 * Runs the sign-in, remember-password and password recovery handlers on a fake runtime and checks
 * the exact sequence of its logged calls. A sign-in first stores the checkbox state, then reads
 * the stored account and password, and only then reads the boxes to compare. The expected logs are
 * joined from these common parts plus an outcome, so a change in the order of one part shows in
 * many cases. Another fake changes the account box while the main window is open, to pin down when
 * that box is read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account_handlers.h"
#include "fake_runtime.h"

namespace {
using Lines = std::vector<std::string>;
const std::string kPath = "C:\\Office\\data.ini";

const std::string kReadAccountBox = "ReadUnitProperty LoginWindow 编辑框_账号 text";
const std::string kReadPasswordBox = "ReadUnitProperty LoginWindow 编辑框_密码 text";
const std::string kWrongAccountBox = "InfoBox 账号不正确，请检查后重新输入！ 16 提示";
const std::string kWrongPasswordBox = "InfoBox 密码不正确，请检查后重新输入！ 16 提示";

// Takes the first list by value, so the shared constants passed in are copied and stay unchanged.
Lines Append(Lines lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// The write is the third line, at index 2, which FlagIsWrittenFirstWhateverTheOutcome relies on.
Lines SaveFlag(const char* flag) {
  return {"ReadUnitProperty LoginWindow 选择框1 checked", "GetRunDirectory",
          "WriteConfigItem " + kPath + " SET 记住密码 " + flag};
}

// Both stored items are fetched before a box is compared, even if the account turns out to be
// wrong. The run directory is asked for again before each one.
const Lines kReadStoredBoth = {"GetRunDirectory", "ReadConfigItem " + kPath + " USERNAME 账号", "GetRunDirectory",
                               "ReadConfigItem " + kPath + " PASSWORD 密码"};

// LoadWindow is modal, so the lines after it belong to the time when the main window has closed.
// The account box is read once more there, for the second message.
Lines Succeeded(const std::string& account) {
  return {kReadAccountBox, kReadPasswordBox, "InfoBox 恭喜登录成功 0 (default)", "LoadWindow MainWindow modal",
          "DestroyUnit LoginWindow", kReadAccountBox, "InfoBox 账号【" + account + "】登陆成功！ 0 提示"};
}
// Two passes over the boxes: the first stops at the account that differs, the second reads it
// again to decide which message to show. The password box is not read in either pass.
const Lines kAccountWrong = {kReadAccountBox, kReadAccountBox, kWrongAccountBox};
// Here the account matches in both passes, so each pass goes on to the password box, giving four
// reads before the message.
const Lines kPasswordWrong = {kReadAccountBox, kReadPasswordBox, kReadAccountBox, kReadPasswordBox,
                              kWrongPasswordBox};

struct Account {
  std::optional<std::string> account, password;  // stored in data.ini; nullopt: item missing
  std::string typedAccount, typedPassword;
};

void Arrange(FakeRuntime& rt, const Account& a) {
  // A nullopt skips SetItem, which leaves the item absent instead of storing empty text.
  if (a.account) rt.SetItem("USERNAME", "账号", *a.account);
  if (a.password) rt.SetItem("PASSWORD", "密码", *a.password);
  rt.SetText("LoginWindow", "编辑框_账号", a.typedAccount);
  rt.SetText("LoginWindow", "编辑框_密码", a.typedPassword);
}
}  // namespace

TEST(SaveRememberPassword, WritesTheCheckStateAsFlag) {
  for (int32_t checked : {0, 1}) {
    FakeRuntime rt;
    rt.SetNumber("LoginWindow", "选择框1", Property::Checked, checked);
    SaveRememberPassword(rt);
    EXPECT_EQ(rt.calls, SaveFlag(checked ? "1" : "0"));
    EXPECT_EQ(rt.items["SET 记住密码"], checked ? "1" : "0");
  }
}

// Comparison is by exact bytes: another letter case or an added blank counts as wrong. If both
// fields are wrong, only the account is named, because it is checked first.
TEST(OnLoginClicked, ChecksAccountThenPasswordAndNamesTheWrongField) {
  struct Case {
    const char* name;
    Account a;
    Lines outcome;
  };
  const Case cases[] = {
      {"right account and password", {"123", "456", "123", "456"}, Succeeded("123")},
      {"items missing, boxes empty", {std::nullopt, std::nullopt, "", ""}, Succeeded("")},
      {"items empty, boxes empty", {"", "", "", ""}, Succeeded("")},
      {"account in another case", {"Admin", "456", "admin", "456"}, kAccountWrong},
      {"account with a blank added", {"123", "456", "123 ", "456"}, kAccountWrong},
      {"both wrong: account box alone", {"123", "456", "999", "000"}, kAccountWrong},
      {"empty account box, stored account", {"123", "", "", ""}, kAccountWrong},
      {"right account, empty password box", {"123", "456", "123", ""}, kPasswordWrong},
      {"password in another case", {"123", "abc", "123", "ABC"}, kPasswordWrong},
      {"password with a trailing blank", {"123", "456", "123", "456 "}, kPasswordWrong},
      {"stored password missing, one typed", {"123", std::nullopt, "123", "456"}, kPasswordWrong},
      {"GBK account", {"张三", "密", "张三", "密"}, Succeeded("张三")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRuntime rt;
    Arrange(rt, c.a);
    OnLoginClicked(rt);
    // Arrange leaves the checkbox unset, which is recorded as flag 0, so each case starts with the
    // same saved flag.
    EXPECT_EQ(rt.calls, Append(Append(SaveFlag("0"), kReadStoredBoth), c.outcome));
  }
}

// Uses a wrong password to show that the flag is saved even when the sign-in is refused.
TEST(OnLoginClicked, FlagIsWrittenFirstWhateverTheOutcome) {
  for (int32_t checked : {0, 1}) {
    FakeRuntime rt;
    Arrange(rt, {"123", "456", "123", "wrong"});
    rt.SetNumber("LoginWindow", "选择框1", Property::Checked, checked);
    OnLoginClicked(rt);
    // Stops the test if the log is too short, since index 2 is read next.
    ASSERT_GE(rt.calls.size(), 3u);
    EXPECT_EQ(rt.calls[2], "WriteConfigItem " + kPath + " SET 记住密码 " + (checked ? "1" : "0"));
    EXPECT_EQ(rt.calls.back(), kWrongPasswordBox);
    // The typed texts are never stored.
    EXPECT_EQ(rt.items["USERNAME 账号"], "123");
    EXPECT_EQ(rt.items["PASSWORD 密码"], "456");
  }
}

namespace {
// The main window's life: the account box changes before the modal load returns.
class MainWindowRuns : public FakeRuntime {
 public:
  // The base call goes first so that the load is logged as usual. The text is changed before
  // returning, which to the handler looks like an edit made while the modal window was open.
  bool LoadWindow(std::string_view window, bool modal) override {
    bool loaded = FakeRuntime::LoadWindow(window, modal);
    SetText("LoginWindow", "编辑框_账号", "after");
    return loaded;
  }
};
}  // namespace

// The typed account is 123 when the check passes, yet the closing message shows the text set
// during the load. A handler that kept the first value would print 123.
TEST(OnLoginClicked, SecondSuccessBoxReadsTheAccountBoxAfterTheMainWindowCloses) {
  MainWindowRuns rt;
  Arrange(rt, {"123", "456", "123", "456"});
  OnLoginClicked(rt);
  EXPECT_EQ(rt.calls.back(), "InfoBox 账号【after】登陆成功！ 0 提示");
}

// Only the account decides. The typed password is not read, and the stored one is fetched only
// after the account has matched.
TEST(OnRecoverPasswordClicked, ShowsThePasswordOnlyForTheStoredAccount) {
  const Lines readAccount = {kReadAccountBox, "GetRunDirectory", "ReadConfigItem " + kPath + " USERNAME 账号"};
  const Lines readPassword = {"GetRunDirectory", "ReadConfigItem " + kPath + " PASSWORD 密码"};
  struct Case {
    const char* name;
    Account a;
    Lines rest;
  };
  const Case cases[] = {
      {"stored account typed", {"123", "456", "123", "ignored"},
       Append(readPassword, {"InfoBox 账号【123】\r\n密码【456】 0 (default)"})},
      {"nothing stored, empty box", {std::nullopt, std::nullopt, "", "x"},
       Append(readPassword, {"InfoBox 账号【】\r\n密码【】 0 (default)"})},
      {"no stored account, password stored", {"", "456", "", ""},
       Append(readPassword, {"InfoBox 账号【】\r\n密码【456】 0 (default)"})},
      {"empty box", {"123", "456", "", "456"}, {kWrongAccountBox}},
      {"other letter case", {"abc", "456", "ABC", ""}, {kWrongAccountBox}},
      {"blank added", {"123", "456", " 123", ""}, {kWrongAccountBox}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRuntime rt;
    Arrange(rt, c.a);
    // A full copy, so the comparison after the call catches an item that was added, changed or
    // removed.
    const auto itemsBefore = rt.items;
    OnRecoverPasswordClicked(rt);
    EXPECT_EQ(rt.calls, Append(readAccount, c.rest));
    EXPECT_EQ(rt.items, itemsBefore);
  }
}
