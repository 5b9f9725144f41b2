// Handlers of the sign-in and registration windows, and the items of the account file they use.
#pragma once

#include <string_view>
#include <variant>

#include "runtime.h"

// LoginWindow
void OnLoginWindowCreated(Runtime& rt);
void SaveRememberPassword(Runtime& rt);
void OnLoginClicked(Runtime& rt);
void OnRecoverPasswordClicked(Runtime& rt);
void OnRegisterAccountClicked(Runtime& rt);

// RegisterWindow
void OnRegisterClicked(Runtime& rt);
void OnRegisterExitClicked(Runtime& rt);
void OnRegisterWindowDestroyed(Runtime& rt);

namespace account {

// Sections and keys of data.ini.
inline constexpr char kUserSection[] = "USERNAME";
inline constexpr char kUserKey[] = "账号";
inline constexpr char kPasswordSection[] = "PASSWORD";
inline constexpr char kPasswordKey[] = "密码";
inline constexpr char kSetSection[] = "SET";
inline constexpr char kRememberKey[] = "记住密码";

// Sign-in and password recovery show the same box for a wrong account.
inline constexpr char kWrongAccount[] = "账号不正确，请检查后重新输入！";
inline constexpr char kHintCaption[] = "提示";

// A box that is empty comes back as an empty text; anything that is not a text reads as empty too.
inline Text ReadText(Runtime& rt, std::string_view window, std::string_view unit) {
  Value value = rt.ReadUnitProperty(window, unit, Property::Text);
  auto* text = std::get_if<Text>(&value);
  return text ? *text : Text{};
}

}  // namespace account
