// The program's entry: the runtime loads the start-up window and runs the message loop.
#include "app_windows.h"

int main() {
  static const WindowDef* const windows[] = {&kLoginWindow, &kMainWindow, &kRegisterWindow};
  return RunApplication(windows, kLoginWindowName);
}
