// The sign-in window, its password recovery and the registration window, driven as a user would.
// SignInProbe.exe is the program with the sign-in window's created event unbound, so that the
// window stays open and takes input. With that handler gone nothing writes a default account file
// either: each test puts the one it needs beside the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e.h"
#include "settings.h"

namespace {

// One text written once, as the program holds it (GBK bytes) and as it is typed (UTF-16).
#define GBK_AND_WIDE(text) text, L"" text

const std::wstring kFolder = L"C:\\e2e\\signin";
const std::wstring kAccountFile = kFolder + L"\\data.ini";
const std::wstring kDefaultPassword = e2e::Wide(DefaultPassword);

std::string AccountFile(const std::string& account, const std::string& password, const char* flag) {
  return "[USERNAME]\r\n账号=" + account + "\r\n[PASSWORD]\r\n密码=" + password + "\r\n[SET]\r\n记住密码=" + flag +
         "\r\n";
}
const std::string kDefaultFile = AccountFile("123", DefaultPassword, "1");

std::string FileBytes() {
  std::string bytes;
  e2e::ReadBytes(kAccountFile, bytes);
  return bytes;
}

// A unit's place in the client area of its top-level window.
struct Place {
  int x, y, width, height;
};

// LoginWindow.
constexpr Place kLoginAccount{160, 72, 192, 32};
constexpr Place kLoginRegister{392, 72, 64, 24};
constexpr Place kLoginPassword{160, 120, 192, 32};
constexpr Place kLoginRecover{392, 128, 64, 24};
constexpr Place kLoginRemember{272, 160, 88, 24};
constexpr Place kLoginSignIn{96, 200, 128, 40};
constexpr Place kLoginCancel{272, 200, 128, 40};

// RegisterWindow: the edit boxes lie inside 分组框1 at (8, 33).
constexpr Place kRegAccount{88, 57, 184, 24};
constexpr Place kRegPassword{88, 97, 184, 24};
constexpr Place kRegConfirm{88, 137, 184, 24};
constexpr Place kRegRegister{64, 201, 72, 24};
constexpr Place kRegExit{184, 201, 72, 24};

// The sign-in and registration windows have no caption: they are told apart by their outer size.
HWND FindOfficeWindow(DWORD pid, int width, int height) {
  for (HWND window : e2e::TopWindows(pid)) {
    RECT rect;
    GetWindowRect(window, &rect);
    if (e2e::ClassOf(window) == L"OfficeWindow" && rect.right - rect.left == width && rect.bottom - rect.top == height)
      return window;
  }
  return nullptr;
}

HWND WaitOfficeWindow(DWORD pid, int width, int height, DWORD timeoutMs = 10000) {
  HWND found = nullptr;
  e2e::WaitUntil([&] { return (found = FindOfficeWindow(pid, width, height)) != nullptr; }, timeoutMs);
  return found;
}

// The descendant of `top` that covers exactly `place`.
HWND UnitAt(HWND top, const Place& place) {
  return e2e::FindUnit(top, nullptr, place.x, place.y, place.width, place.height);
}

HWND FocusOf(HWND top) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(top, nullptr), &info);
  return info.hwndFocus;
}

void ClickUnit(HWND top, const Place& place) {
  e2e::ClickClient(top, place.x + place.width / 2, place.y + place.height / 2);
}

// Clicks into an edit box and replaces what it holds with `text`.
void Fill(HWND top, const Place& box, const std::wstring& text) {
  ClickUnit(top, box);
  e2e::Key(VK_END);
  e2e::Key(VK_HOME, true);
  e2e::Key(VK_DELETE);
  if (!text.empty()) e2e::Type(text);
}

struct Box {
  std::wstring caption, text;
  bool icon = false;
};

// Waits for the next message box of the process, reads it and presses its OK button.
bool TakeBox(DWORD pid, Box& seen, DWORD timeoutMs = 10000) {
  e2e::MessageBoxInfo box;
  if (!e2e::WaitMessageBox(pid, box, timeoutMs)) return false;
  seen = {box.caption, box.text, box.hasIcon};
  e2e::PressOk(box);
  return e2e::WaitUntil([&] { return !IsWindow(box.window); }, 5000);
}

bool NoBoxWithin(DWORD pid, DWORD ms) {
  e2e::MessageBoxInfo box;
  return !e2e::WaitMessageBox(pid, box, ms);
}

const wchar_t kWrongAccount[] = L"账号不正确，请检查后重新输入！";
const wchar_t kWrongPassword[] = L"密码不正确，请检查后重新输入！";

class SignIn : public testing::Test {
 protected:
  void Start(const std::string& accountFile = kDefaultFile) {
    ASSERT_TRUE(program_.Start(e2e::BuiltProgram("tests/e2e/SignInProbe.exe"), kFolder));
    // Nothing reads the file before the first click.
    e2e::WriteBytes(kAccountFile, accountFile);
    login_ = WaitOfficeWindow(pid(), 500, 305);
    ASSERT_TRUE(login_) << "the sign-in window";
    e2e::PrimePointer(login_);
  }
  void TearDown() override {
    SetFileAttributesW(kAccountFile.c_str(), FILE_ATTRIBUTE_NORMAL);
    program_.Kill();
  }
  DWORD pid() const { return program_.id(); }
  HWND Unit(const Place& place) const { return UnitAt(login_, place); }
  bool Checked() const { return SendMessageW(Unit(kLoginRemember), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  void SetChecked(bool checked) {
    if (Checked() != checked) ClickUnit(login_, kLoginRemember);
  }
  void FillBoth(const std::wstring& account, const std::wstring& password) {
    Fill(login_, kLoginAccount, account);
    Fill(login_, kLoginPassword, password);
  }
  bool ExitedWith(DWORD expected, DWORD timeoutMs = 10000) {
    DWORD code = 0xDEAD;
    return program_.WaitExit(timeoutMs, &code) && code == expected;
  }

  // Opens the registration window with a click on "账号注册".
  HWND OpenRegistration() {
    ClickUnit(login_, kLoginRegister);
    return WaitOfficeWindow(pid(), 322, 274);
  }

  e2e::Process program_;
  HWND login_ = nullptr;
};

// --- Sign-in -------------------------------------------------------------------------------------

TEST_F(SignIn, WrongAccountOrPasswordNamesTheFirstWrongFieldAndStoresOnlyTheFlag) {
  ASSERT_NO_FATAL_FAILURE(Start());
  struct Case {
    const wchar_t* account;
    std::wstring password;
    bool remember;
    const wchar_t* message;
  };
  const Case cases[] = {
      {L"12", L"999", false, kWrongAccount},          // both wrong: the account alone is named
      {L"123 ", kDefaultPassword, true, kWrongAccount},  // a blank counts
      {L" 123", kDefaultPassword, false, kWrongAccount},
      {L"", kDefaultPassword, true, kWrongAccount},
      {L"123", L"", false, kWrongPassword},
      {L"123", kDefaultPassword + L" ", true, kWrongPassword},
      {L"123", L"12", false, kWrongPassword},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(e2e::Utf8(std::wstring(L"account [") + c.account + L"] password [" + c.password + L"]"));
    FillBoth(c.account, c.password);
    SetChecked(c.remember);
    ClickUnit(login_, kLoginSignIn);
    Box box;
    ASSERT_TRUE(TakeBox(pid(), box));
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.caption, L"提示");
    EXPECT_TRUE(box.icon) << "the stop icon";
    // Only the flag is written, as the check box says; the window stays with the typed texts.
    EXPECT_EQ(FileBytes(), AccountFile("123", DefaultPassword, c.remember ? "1" : "0"));
    // The task-modal box gives the window its input back as it goes.
    EXPECT_TRUE(e2e::WaitUntil([&] { return IsWindowVisible(login_) && IsWindowEnabled(login_); }, 3000));
    EXPECT_EQ(e2e::ControlText(Unit(kLoginAccount)), c.account);
    EXPECT_EQ(e2e::ControlText(Unit(kLoginPassword)), c.password);
    EXPECT_EQ(Checked(), c.remember);
  }
}

TEST_F(SignIn, WithNoStoredAccountEmptyBoxesSignIn) {
  ASSERT_NO_FATAL_FAILURE(Start("[SET]\r\n记住密码=1\r\n"));
  ClickUnit(login_, kLoginSignIn);
  Box box;
  ASSERT_TRUE(TakeBox(pid(), box));
  EXPECT_EQ(box.text, L"恭喜登录成功");
  EXPECT_EQ(FileBytes(), "[SET]\r\n记住密码=0\r\n");
}

TEST_F(SignIn, RightAccountAndPasswordOpenTheMainWindowModalThenEndTheProgram) {
  ASSERT_NO_FATAL_FAILURE(Start(AccountFile("123", DefaultPassword, "0")));
  FillBoth(L"123", kDefaultPassword);
  SetChecked(true);
  ClickUnit(login_, kLoginSignIn);

  e2e::MessageBoxInfo first;
  ASSERT_TRUE(e2e::WaitMessageBox(pid(), first, 10000));
  EXPECT_EQ(first.text, L"恭喜登录成功");
  EXPECT_EQ(first.caption, L"信息：");
  EXPECT_FALSE(first.hasIcon);
  // The flag is stored before anything else, on this path too.
  EXPECT_EQ(FileBytes(), AccountFile("123", DefaultPassword, "1"));
  e2e::PressOk(first);

  HWND main = e2e::WaitMainWindow(pid(), 10000);
  ASSERT_TRUE(main) << "the main window";
  // Modal: the sign-in window stays loaded behind it but takes no input, and the main window,
  // owned by the runtime's hidden window, has no taskbar button of its own.
  EXPECT_TRUE(IsWindow(login_));
  EXPECT_TRUE(e2e::WaitUntil([&] { return !IsWindowEnabled(login_); }, 5000));
  EXPECT_NE(GetWindow(main, GW_OWNER), nullptr);
  ClickUnit(login_, kLoginSignIn);
  EXPECT_TRUE(NoBoxWithin(pid(), 800)) << "a click on the disabled sign-in window did something";

  e2e::PrimePointer(main);
  POINT close = e2e::CaptionButton(main, HTCLOSE);
  ASSERT_GE(close.x, 0) << "the main window's close box";
  e2e::Click(close.x, close.y);

  e2e::MessageBoxInfo second;
  ASSERT_TRUE(e2e::WaitMessageBox(pid(), second, 10000));
  EXPECT_EQ(second.text, L"账号【123】登陆成功！");
  EXPECT_EQ(second.caption, L"提示");
  EXPECT_FALSE(second.hasIcon);
  EXPECT_FALSE(IsWindow(main));
  // The box's own message loop carries out the pending close of the sign-in window.
  EXPECT_TRUE(e2e::WaitUntil([&] { return !IsWindow(login_); }, 5000));
  EXPECT_TRUE(IsWindow(second.window)) << "the box waits for its OK button";
  e2e::PressOk(second);
  EXPECT_TRUE(ExitedWith(0));
  EXPECT_EQ(FileBytes(), AccountFile("123", DefaultPassword, "1"));
}

TEST_F(SignIn, CancelAndEnterDoNothingAndEscEndsTheProgram) {
  ASSERT_NO_FATAL_FAILURE(Start());
  FillBoth(L"123", kDefaultPassword);
  ClickUnit(login_, kLoginCancel);
  EXPECT_TRUE(NoBoxWithin(pid(), 800));
  ClickUnit(login_, kLoginPassword);
  e2e::Key(VK_RETURN);
  EXPECT_TRUE(NoBoxWithin(pid(), 800)) << "Enter started something";
  EXPECT_TRUE(IsWindowVisible(login_));
  EXPECT_EQ(e2e::ControlText(Unit(kLoginPassword)), kDefaultPassword) << "Enter reached the box as text";

  e2e::Key(VK_ESCAPE);
  EXPECT_TRUE(ExitedWith(0));
  EXPECT_EQ(FileBytes(), kDefaultFile);
}

TEST_F(SignIn, TabOrderFollowsTheDefinitionBothWaysAndWraps) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const Place order[] = {kLoginAccount, kLoginRegister, kLoginRecover, kLoginRemember,
                         kLoginSignIn,  kLoginCancel,   kLoginPassword};
  const int count = int(std::size(order));
  ASSERT_TRUE(e2e::WaitUntil([&] { return FocusOf(login_) == Unit(kLoginAccount); }, 5000))
      << "the focus when the window opens";
  for (int step = 1; step <= count; ++step) {
    e2e::Key(VK_TAB);
    EXPECT_EQ(FocusOf(login_), Unit(order[step % count])) << "Tab, step " << step;
  }
  for (int step = 1; step <= count; ++step) {
    e2e::Key(VK_TAB, true);
    EXPECT_EQ(FocusOf(login_), Unit(order[(count - step) % count])) << "Shift+Tab, step " << step;
  }
}

// --- Password recovery ---------------------------------------------------------------------------

TEST_F(SignIn, RecoveryShowsTheStoredPasswordOnlyForTheStoredAccount) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // What the password box holds plays no part.
  Fill(login_, kLoginPassword, L"不相干");
  struct Case {
    const wchar_t* account;
    std::wstring text, caption;
    bool icon;
  };
  const Case cases[] = {
      {L"123", L"账号【123】\r\n密码【" + kDefaultPassword + L"】", L"信息：", false},
      {L"", kWrongAccount, L"提示", true},
      {L"1234", kWrongAccount, L"提示", true},
      {L" 123", kWrongAccount, L"提示", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(e2e::Utf8(std::wstring(L"account [") + c.account + L"]"));
    Fill(login_, kLoginAccount, c.account);
    ClickUnit(login_, kLoginRecover);
    Box box;
    ASSERT_TRUE(TakeBox(pid(), box));
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.caption, c.caption);
    EXPECT_EQ(box.icon, c.icon);
    EXPECT_EQ(e2e::ControlText(Unit(kLoginAccount)), c.account);
    EXPECT_EQ(e2e::ControlText(Unit(kLoginPassword)), L"不相干");
  }
  EXPECT_EQ(FileBytes(), kDefaultFile) << "the recovery writes nothing";

  // Each click reads the file afresh: an account file changed by hand is seen at once.
  e2e::WriteBytes(kAccountFile, "[PASSWORD]\r\n密码=777\r\n");
  Fill(login_, kLoginAccount, L"");
  ClickUnit(login_, kLoginRecover);
  Box box;
  ASSERT_TRUE(TakeBox(pid(), box));
  EXPECT_EQ(box.text, L"账号【】\r\n密码【777】");
}

// --- Registration --------------------------------------------------------------------------------

TEST_F(SignIn, RegistrationOpensModalWithFocusInTheAccountBoxAndTabsThroughItsStops) {
  ASSERT_NO_FATAL_FAILURE(Start());
  HWND reg = OpenRegistration();
  ASSERT_TRUE(reg) << "the registration window";
  EXPECT_FALSE(IsWindowVisible(login_)) << "the sign-in window hides";
  // The other windows are disabled once the window has been shown: give the load that moment.
  EXPECT_TRUE(e2e::WaitUntil([&] { return !IsWindowEnabled(login_); }, 5000));
  EXPECT_NE(GetWindow(reg, GW_OWNER), nullptr) << "no taskbar button of its own";
  RECT rect;
  GetWindowRect(reg, &rect);
  EXPECT_EQ(rect.left, (GetSystemMetrics(SM_CXSCREEN) - 322) / 2);
  EXPECT_EQ(rect.top, (GetSystemMetrics(SM_CYSCREEN) - 274) / 2);

  const Place order[] = {kRegAccount, kRegPassword, kRegConfirm, kRegRegister, kRegExit};
  const int count = int(std::size(order));
  for (const Place& place : order) ASSERT_TRUE(UnitAt(reg, place)) << "a unit at " << place.x << "," << place.y;
  ASSERT_TRUE(e2e::WaitUntil([&] { return FocusOf(reg) == UnitAt(reg, kRegAccount); }, 5000))
      << "the focus when the window opens";
  for (int step = 1; step <= count; ++step) {
    e2e::Key(VK_TAB);
    EXPECT_EQ(FocusOf(reg), UnitAt(reg, order[step % count])) << "Tab, step " << step;
  }
  for (int step = 1; step <= count; ++step) {
    e2e::Key(VK_TAB, true);
    EXPECT_EQ(FocusOf(reg), UnitAt(reg, order[(count - step) % count])) << "Shift+Tab, step " << step;
  }

  // Enter is no key of this window, in a box or on a button.
  e2e::PrimePointer(reg);
  Fill(reg, kRegAccount, L"某人");
  Fill(reg, kRegPassword, L"pw");
  Fill(reg, kRegConfirm, L"pw");
  e2e::Key(VK_RETURN);
  e2e::Key(VK_TAB);
  e2e::Key(VK_RETURN);
  EXPECT_TRUE(NoBoxWithin(pid(), 800)) << "Enter started something";
  EXPECT_EQ(FileBytes(), kDefaultFile);
}

TEST_F(SignIn, RegistrationChecksInTheirOrderAndWritesNothingWhenOneFails) {
  ASSERT_NO_FATAL_FAILURE(Start());
  HWND reg = OpenRegistration();
  ASSERT_TRUE(reg);
  e2e::PrimePointer(reg);
  const wchar_t kMismatch[] = L"两次输入的密码不一样，请重新输入！";
  const wchar_t kNoAccount[] = L"用户名不能为空！";
  const wchar_t kNoPassword[] = L"密码不能为空！";
  struct Case {
    const wchar_t *account, *password, *confirmation, *message;
  };
  const Case cases[] = {
      {L"", L"", L"", kNoAccount},
      {L"张三", L"", L"", kNoPassword},
      {L"", L"a", L"b", kMismatch},  // the comparison comes first
      {L"张三", L"Abc", L"abc", kMismatch},
      {L"张三", L"abc", L"abc ", kMismatch},
      {L"", L"abc", L"abc", kNoAccount},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(e2e::Utf8(std::wstring(L"[") + c.account + L"] [" + c.password + L"] [" + c.confirmation + L"]"));
    Fill(reg, kRegAccount, c.account);
    Fill(reg, kRegPassword, c.password);
    Fill(reg, kRegConfirm, c.confirmation);
    ClickUnit(reg, kRegRegister);
    Box box;
    ASSERT_TRUE(TakeBox(pid(), box));
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.caption, L"错误提示");
    EXPECT_TRUE(box.icon);
    EXPECT_EQ(FileBytes(), kDefaultFile);
    EXPECT_TRUE(IsWindowVisible(reg)) << "the window stays open";
    EXPECT_EQ(e2e::ControlText(UnitAt(reg, kRegAccount)), c.account);
    EXPECT_EQ(e2e::ControlText(UnitAt(reg, kRegPassword)), c.password);
    EXPECT_EQ(e2e::ControlText(UnitAt(reg, kRegConfirm)), c.confirmation);
  }
}

TEST_F(SignIn, RegistrationReplacesTheAccountInPlaceAndTheSignInChecksAgainstIt) {
  ASSERT_NO_FATAL_FAILURE(Start());
  HWND reg = OpenRegistration();
  ASSERT_TRUE(reg);
  e2e::PrimePointer(reg);
  struct Case {
    const char* account;
    const wchar_t* typedAccount;
    const char* password;
    const wchar_t* typedPassword;
  };
  const Case cases[] = {
      {GBK_AND_WIDE("卫监 01"), GBK_AND_WIDE("Ab1")},
      {GBK_AND_WIDE("卫监 01"), GBK_AND_WIDE("Ab1")},  // the same again: written and announced again
      {GBK_AND_WIDE("   "), GBK_AND_WIDE("p")},        // blanks only are an account
      {GBK_AND_WIDE("卫监 01"), GBK_AND_WIDE("新密码x")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(e2e::Utf8(std::wstring(L"[") + c.typedAccount + L"] [" + c.typedPassword + L"]"));
    Fill(reg, kRegAccount, c.typedAccount);
    Fill(reg, kRegPassword, c.typedPassword);
    Fill(reg, kRegConfirm, c.typedPassword);
    ClickUnit(reg, kRegRegister);
    Box box;
    ASSERT_TRUE(TakeBox(pid(), box));
    EXPECT_EQ(box.text, L"【Vessamo】恭喜您注册成功!");
    EXPECT_EQ(box.caption, L"信息：");
    EXPECT_FALSE(box.icon);
    // Lines 2 and 4 replaced in place, the flag left alone.
    EXPECT_EQ(FileBytes(), AccountFile(c.account, c.password, "1"));
    EXPECT_TRUE(IsWindowVisible(reg));
    EXPECT_EQ(e2e::ControlText(UnitAt(reg, kRegAccount)), c.typedAccount);
  }

  ClickUnit(reg, kRegExit);
  ASSERT_TRUE(e2e::WaitUntil([&] { return !IsWindow(reg); }, 5000));
  ASSERT_TRUE(e2e::WaitUntil([&] { return IsWindowVisible(login_) && IsWindowEnabled(login_); }, 5000));
  Fill(login_, kLoginAccount, L"卫监 01");
  ClickUnit(login_, kLoginRecover);
  Box box;
  ASSERT_TRUE(TakeBox(pid(), box));
  EXPECT_EQ(box.text, L"账号【卫监 01】\r\n密码【新密码x】");
  // The old account is gone.
  FillBoth(L"123", kDefaultPassword);
  ClickUnit(login_, kLoginSignIn);
  ASSERT_TRUE(TakeBox(pid(), box));
  EXPECT_EQ(box.text, kWrongAccount);
  FillBoth(L"卫监 01", L"新密码x");
  ClickUnit(login_, kLoginSignIn);
  ASSERT_TRUE(TakeBox(pid(), box));
  EXPECT_EQ(box.text, L"恭喜登录成功");
}

TEST_F(SignIn, RegistrationThatCannotBeWrittenSaysSoAndLeavesTheFileAsItWas) {
  ASSERT_NO_FATAL_FAILURE(Start());
  HWND reg = OpenRegistration();
  ASSERT_TRUE(reg);
  e2e::PrimePointer(reg);
  Fill(reg, kRegAccount, L"新人");
  Fill(reg, kRegPassword, L"456");
  Fill(reg, kRegConfirm, L"456");

  // A read-only file, then a folder in its place.
  SetFileAttributesW(kAccountFile.c_str(), FILE_ATTRIBUTE_READONLY);
  ClickUnit(reg, kRegRegister);
  Box box;
  ASSERT_TRUE(TakeBox(pid(), box));
  EXPECT_EQ(box.text, L"注册失败，账号文件无法写入！");
  EXPECT_EQ(box.caption, L"错误提示");
  EXPECT_TRUE(box.icon);
  EXPECT_EQ(FileBytes(), kDefaultFile);
  EXPECT_EQ(GetFileAttributesW(kAccountFile.c_str()) & FILE_ATTRIBUTE_READONLY, DWORD(FILE_ATTRIBUTE_READONLY));

  SetFileAttributesW(kAccountFile.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(kAccountFile.c_str());
  ASSERT_TRUE(CreateDirectoryW(kAccountFile.c_str(), nullptr));
  ClickUnit(reg, kRegRegister);
  ASSERT_TRUE(TakeBox(pid(), box));
  EXPECT_EQ(box.text, L"注册失败，账号文件无法写入！");
  EXPECT_EQ(box.caption, L"错误提示");
  EXPECT_TRUE(box.icon);
  EXPECT_TRUE(GetFileAttributesW(kAccountFile.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
  RemoveDirectoryW(kAccountFile.c_str());
}

TEST_F(SignIn, EveryWayOfClosingTheRegistrationShowsTheSignInWindowAgainAndWritesNothing) {
  ASSERT_NO_FATAL_FAILURE(Start());
  enum class Way { ExitButton, CloseBox, Esc };
  for (Way way : {Way::ExitButton, Way::CloseBox, Way::Esc}) {
    SCOPED_TRACE(int(way));
    HWND reg = OpenRegistration();
    ASSERT_TRUE(reg);
    e2e::PrimePointer(reg);
    // Built afresh: nothing typed at an earlier opening survives.
    EXPECT_EQ(e2e::ControlText(UnitAt(reg, kRegAccount)), L"");
    EXPECT_EQ(e2e::ControlText(UnitAt(reg, kRegPassword)), L"");
    Fill(reg, kRegPassword, L"x1");
    Fill(reg, kRegConfirm, L"x1");
    Fill(reg, kRegAccount, L"留下");
    switch (way) {
      case Way::ExitButton:
        ClickUnit(reg, kRegExit);
        break;
      case Way::CloseBox: {
        POINT close = e2e::CaptionButton(reg, HTCLOSE);
        ASSERT_GE(close.x, 0) << "the close box";
        e2e::Click(close.x, close.y);
        break;
      }
      case Way::Esc:
        ASSERT_EQ(FocusOf(reg), UnitAt(reg, kRegAccount));
        e2e::Key(VK_ESCAPE);
        break;
    }
    ASSERT_TRUE(e2e::WaitUntil([&] { return !IsWindow(reg); }, 5000)) << "the registration window closes";
    EXPECT_TRUE(e2e::WaitUntil([&] { return IsWindowVisible(login_) && IsWindowEnabled(login_); }, 5000));
    EXPECT_EQ(FileBytes(), kDefaultFile);
    EXPECT_TRUE(NoBoxWithin(pid(), 300));
  }
  // The sign-in window takes input again.
  Fill(login_, kLoginAccount, L"123");
  ClickUnit(login_, kLoginRecover);
  Box box;
  ASSERT_TRUE(TakeBox(pid(), box));
  EXPECT_EQ(box.text, L"账号【123】\r\n密码【" + kDefaultPassword + L"】");
}

}  // namespace
