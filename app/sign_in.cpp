// Sign-in and password recovery on the sign-in window.
#include "account_file.h"
#include "account_handlers.h"
#include "texts.h"
#include "app_windows.h"

using namespace account;

namespace {
constexpr char kAccountBox[] = "编辑框_账号";
constexpr char kPasswordBox[] = "编辑框_密码";

bool Matches(Runtime& rt, const char* box, const Text& stored) {
  return CompareTexts(ReadText(rt, kLoginWindowName, box), stored) == 0;
}
}  // namespace

void SaveRememberPassword(Runtime& rt) {
  Value checked = rt.ReadUnitProperty(kLoginWindowName, "选择框1", Property::Checked);
  auto* state = std::get_if<int32_t>(&checked);
  WriteAccountItem(rt, kSetSection, kRememberKey, state && *state == 1 ? "1" : "0");
}

void OnLoginClicked(Runtime& rt) {
  // The flag is stored on every click, whatever the outcome.
  SaveRememberPassword(rt);
  const Text storedAccount = ReadAccountItem(rt, kUserSection, kUserKey);
  const Text storedPassword = ReadAccountItem(rt, kPasswordSection, kPasswordKey);

  // The password box is only looked at once the account matches.
  if (Matches(rt, kAccountBox, storedAccount) && Matches(rt, kPasswordBox, storedPassword)) {
    rt.InfoBox("恭喜登录成功", 0, nullptr);
    // Modal: returns when the main window closes.
    rt.LoadWindow(kMainWindowName, true);
    rt.DestroyUnit(kLoginWindowName);
    // The sign-in window is still loaded while its close is pending, so its box can be read.
    Text message = JoinTexts({"账号【", ReadText(rt, kLoginWindowName, kAccountBox), "】登陆成功！"});
    rt.InfoBox(message, 0, kHintCaption);
    return;
  }

  // Name the first field that is wrong, from fresh reads of the boxes.
  if (!Matches(rt, kAccountBox, storedAccount)) {
    rt.InfoBox(kWrongAccount, 16, kHintCaption);
  } else if (!Matches(rt, kPasswordBox, storedPassword)) {
    rt.InfoBox("密码不正确，请检查后重新输入！", 16, kHintCaption);
  }
}

void OnRecoverPasswordClicked(Runtime& rt) {
  const Text typedAccount = ReadText(rt, kLoginWindowName, kAccountBox);
  const Text storedAccount = ReadAccountItem(rt, kUserSection, kUserKey);
  if (CompareTexts(typedAccount, storedAccount) != 0) {
    rt.InfoBox(kWrongAccount, 16, kHintCaption);
    return;
  }
  const Text storedPassword = ReadAccountItem(rt, kPasswordSection, kPasswordKey);
  rt.InfoBox(JoinTexts({"账号【", typedAccount, "】\r\n密码【", storedPassword, "】"}), 0, nullptr);
}
