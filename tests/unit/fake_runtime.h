// A recording fake of the runtime: every command becomes one line in `calls`, and reads are
// answered from tables the test fills in. Writes to units and profile items update those tables,
// so a later read in the same handler sees them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime.h"

class FakeRuntime : public Runtime {
 public:
  std::vector<std::string> calls;

  // Unit values by "window unit property" (property as in the log: visible, text, checked,
  // selection, page). Missing text reads as "", missing numbers as 0 (selection as -1).
  std::map<std::string, Value> units;
  // Profile items by "SECTION key"; the file name is recorded but not part of the key.
  std::map<std::string, std::string> items;
  std::string runDirectory = "C:\\Office";
  std::set<std::string> existingFiles;
  std::set<std::string> startablePrograms;  // RunProgram gives true for these command lines
  int32_t infoBoxResult = 0;

  void SetText(const std::string& window, const std::string& unit, const std::string& text);
  void SetNumber(const std::string& window, const std::string& unit, Property property, int32_t value);
  void SetItem(const std::string& section, const std::string& key, const std::string& value);

  bool LoadWindow(std::string_view window, bool modal) override;
  void DestroyUnit(std::string_view window) override;
  Value ReadUnitProperty(std::string_view window, std::string_view unit, Property property) override;
  void WriteUnitProperty(std::string_view window, std::string_view unit, Property property,
                         const Value& value) override;
  int32_t InfoBox(std::string_view text, int32_t flags, const char* caption) override;
  bool SetXpStyle(int32_t scheme) override;
  bool RunProgram(std::string_view commandLine, bool wait) override;
  void ShellExecuteFile(int32_t operation, std::string_view file) override;
  void OpenWebPage(std::string_view address) override;
  Text GetRunDirectory() override;
  bool FileExists(std::string_view path) override;
  bool WriteToFile(std::string_view path, std::initializer_list<std::string_view> data) override;
  Text ReadConfigItem(std::string_view file, std::string_view section, std::string_view key) override;
  bool WriteConfigItem(std::string_view file, std::string_view section, std::string_view key,
                       std::string_view value) override;

  static const char* PropertyName(Property property);
};
