// The program as shipped, but with the sign-in window's created event unbound: the window stays
// open and takes input, so its sign-in, password recovery and registration can be driven.
#include "app_windows.h"

int main() {
  static WindowDef login = kLoginWindow;
  login.onCreated = nullptr;
  static const WindowDef* const windows[] = {&login, &kMainWindow, &kRegisterWindow};
  return RunApplication(windows, kLoginWindowName);
}
