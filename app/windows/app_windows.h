// The program's three windows.
#pragma once

#include "window_def.h"

extern const WindowDef kLoginWindow;
extern const WindowDef kMainWindow;
extern const WindowDef kRegisterWindow;

// Handlers address windows by these names, and the definitions take their .name from the same
// constants.
inline constexpr char kLoginWindowName[] = "LoginWindow";
inline constexpr char kMainWindowName[] = "MainWindow";
inline constexpr char kRegisterWindowName[] = "RegisterWindow";
