// Loaded windows: loading from definitions, the deferred close, modal loops, unit properties.
#pragma once

#include <span>
#include <string_view>

#include "runtime.h"
#include "window_def.h"

void SetWindowDefinitions(std::span<const WindowDef* const> windows);
void CreateRuntimeOwner();
bool IsDefined(std::string_view name);
// Gives false when the window could not be created.
bool LoadWindowByName(std::string_view name, bool modal);
void RequestClose(std::string_view name);
Value ReadProperty(std::string_view window, std::string_view unit, Property property);
void WriteProperty(std::string_view window, std::string_view unit, Property property, const Value& value);
bool AnyWindowLoaded();
// Around each message box of the program. A box that the last window's close finds open stays
// until the user dismisses it (a quit would end it unread); the application quits after it.
void EnterMessageBox();
void LeaveMessageBox();
// The main message loop; returns when the application quits.
void RunMainLoop();
