// The commands the program calls on the GUI runtime. The Win32 runtime in platform/win32
// implements them on real windows; unit tests drive the handlers against a recording fake.
// Texts are GBK bytes; an empty string stands for "no text".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

using Text = std::string;

// Unit properties the program reads and writes. Visible, Checked, CurrentSelection and
// CurrentPage carry an int32_t, Text a Text.
enum class Property { Visible, Text, Checked, CurrentSelection, CurrentPage };
using Value = std::variant<int32_t, Text>;

// The window itself is addressed with an empty unit name.
inline constexpr std::string_view kWindowItself{};

class Runtime {
 public:
  virtual ~Runtime() = default;

  // Windows and units.
  virtual bool LoadWindow(std::string_view window, bool modal) = 0;
  virtual void DestroyUnit(std::string_view window) = 0;
  virtual Value ReadUnitProperty(std::string_view window, std::string_view unit, Property property) = 0;
  virtual void WriteUnitProperty(std::string_view window, std::string_view unit, Property property,
                                 const Value& value) = 0;

  // Message box; a null caption is "omitted" and shows the default caption.
  virtual int32_t InfoBox(std::string_view text, int32_t flags, const char* caption) = 0;
  virtual bool SetXpStyle(int32_t scheme) = 0;

  // Launches.
  virtual bool RunProgram(std::string_view commandLine, bool wait) = 0;
  virtual void ShellExecuteFile(int32_t operation, std::string_view file) = 0;
  virtual void OpenWebPage(std::string_view address) = 0;

  // Files and profile items.
  virtual Text GetRunDirectory() = 0;
  virtual bool FileExists(std::string_view path) = 0;
  virtual bool WriteToFile(std::string_view path, std::initializer_list<std::string_view> data) = 0;
  virtual Text ReadConfigItem(std::string_view file, std::string_view section, std::string_view key) = 0;
  virtual bool WriteConfigItem(std::string_view file, std::string_view section, std::string_view key,
                               std::string_view value) = 0;
};

// A handler of a unit or window event.
using Handler = void (*)(Runtime&);
