// The sign-in window's created handler: the start-up proper.
#include "account_file.h"
#include "account_handlers.h"
#include "texts.h"
#include "app_windows.h"

using namespace account;

void OnLoginWindowCreated(Runtime& rt) {
  // The main window is the first one the user works in: the sign-in window hides and asks for
  // its own close, which the message loop carries out before it takes any input.
  rt.WriteUnitProperty(kLoginWindowName, kWindowItself, Property::Visible, int32_t{0});
  rt.LoadWindow(kMainWindowName, false);
  rt.DestroyUnit(kLoginWindowName);
  rt.SetXpStyle(3);

  // An existing file is never rewritten, however little it holds.
  if (!rt.FileExists(AccountFilePath(rt))) {
    rt.WriteToFile(AccountFilePath(rt), {DefaultAccountFileContent()});
  }

  if (CompareTexts(ReadAccountItem(rt, kSetSection, kRememberKey), "1") != 0) return;
  rt.WriteUnitProperty(kLoginWindowName, "选择框1", Property::Checked, int32_t{1});
  rt.WriteUnitProperty(kLoginWindowName, "编辑框_账号", Property::Text,
                       ReadAccountItem(rt, kUserSection, kUserKey));
  rt.WriteUnitProperty(kLoginWindowName, "编辑框_密码", Property::Text,
                       ReadAccountItem(rt, kPasswordSection, kPasswordKey));
}
