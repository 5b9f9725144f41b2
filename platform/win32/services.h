// Operating-system services behind the runtime's commands. Texts are GBK; every call converts
// with code page 936 and uses the W functions, so the program behaves the same on every locale.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace win32 {

// Files and profile items (the account file).
std::string GetRunDirectory();
bool FileExists(std::string_view path);
bool WriteToFile(std::string_view path, std::initializer_list<std::string_view> data);
std::string ReadConfigItem(std::string_view file, std::string_view section, std::string_view key);
bool WriteConfigItem(std::string_view file, std::string_view section, std::string_view key, std::string_view value);

// Launches.
bool RunProgram(std::string_view commandLine, bool wait);
void ShellExecuteFile(int operation, std::string_view file);
void OpenWebPage(std::string_view address);
// Releases what the launches took up (OLE, once the shell has been used); at the program's end.
void EndLaunches();

// The skin: schemes 1 to 3 switch it on for every window of the thread, those open now and
// those opened later; any other scheme switches it off.
bool SetXpStyle(int scheme);

}  // namespace win32
