// The registration window: opened from the sign-in window, stores the one account of data.ini.
#include "account_file.h"
#include "account_handlers.h"
#include "texts.h"
#include "app_windows.h"

using namespace account;

namespace {
constexpr char kErrorCaption[] = "错误提示";

Text BoxText(Runtime& rt, const char* box) { return ReadText(rt, kRegisterWindowName, box); }

// Path first, then the box: each item gets a path of its own.
bool StoreBox(Runtime& rt, const char* section, const char* key, const char* box) {
  const Text path = AccountFilePath(rt);
  const Text value = BoxText(rt, box);
  return rt.WriteConfigItem(path, section, key, value);
}
}  // namespace

void OnRegisterAccountClicked(Runtime& rt) {
  rt.WriteUnitProperty(kLoginWindowName, kWindowItself, Property::Visible, int32_t{0});
  // Modal; the registration window's destroyed handler shows the sign-in window again.
  rt.LoadWindow(kRegisterWindowName, true);
}

void OnRegisterClicked(Runtime& rt) {
  // One box per click: the checks stop at the first that fails, the comparison first.
  // The password box is read before the confirmation, each in its own statement.
  {
    const Text password = BoxText(rt, "编辑框_密码");
    const Text confirmation = BoxText(rt, "编辑框_密码1");
    if (CompareTexts(password, confirmation) != 0) {
      rt.InfoBox("两次输入的密码不一样，请重新输入！", 16, kErrorCaption);
      return;
    }
  }
  if (CompareTexts(BoxText(rt, "编辑框_账号"), "") == 0) {
    rt.InfoBox("用户名不能为空！", 16, kErrorCaption);
    return;
  }
  if (CompareTexts(BoxText(rt, "编辑框_密码"), "") == 0) {
    rt.InfoBox("密码不能为空！", 16, kErrorCaption);
    return;
  }

  // A registration that could not be stored must not be announced as a success; when the account
  // cannot be written, the password is left alone too.
  if (!StoreBox(rt, kUserSection, kUserKey, "编辑框_账号") ||
      !StoreBox(rt, kPasswordSection, kPasswordKey, "编辑框_密码")) {
    rt.InfoBox("注册失败，账号文件无法写入！", 16, kErrorCaption);
    return;
  }
  rt.InfoBox("【Vessamo】恭喜您注册成功!", 0, nullptr);
}

void OnRegisterExitClicked(Runtime& rt) { rt.DestroyUnit(kRegisterWindowName); }

void OnRegisterWindowDestroyed(Runtime& rt) {
  rt.WriteUnitProperty(kLoginWindowName, kWindowItself, Property::Visible, int32_t{1});
}
