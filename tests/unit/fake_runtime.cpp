/*
 * Stands in for the runtime in memory: a runtime call adds one line of text to `calls`, in call
 * order, and takes its answer from state that a test fills beforehand. Property, config and file
 * writes also change that state, so a later read or existence check sees them. The Set functions
 * only prepare state and leave no line in `calls`.
 */
#include "fake_runtime.h"

namespace {
// Joins the parts with blanks: window a, unit b and Property::Text give "a b text". The string is
// both the key in `units` and part of the logged line, so a change of its form reaches both.
std::string Key(std::string_view window, std::string_view unit, Property property) {
  std::string key(window);
  key += ' ';
  key += unit;
  key += ' ';
  key += FakeRuntime::PropertyName(property);
  return key;
}

// Text goes in unquoted and numbers in decimal, so text "1" and number 1 look the same in `calls`.
std::string Show(const Value& value) {
  if (auto* text = std::get_if<Text>(&value)) return *text;
  return std::to_string(std::get<int32_t>(value));
}
}  // namespace

const char* FakeRuntime::PropertyName(Property property) {
  switch (property) {
    case Property::Visible: return "visible";
    case Property::Text: return "text";
    case Property::Checked: return "checked";
    case Property::CurrentSelection: return "selection";
    case Property::CurrentPage: return "page";
  }
  // Reached by a value without a case above; two such properties of one unit would share a key.
  return "?";
}

void FakeRuntime::SetText(const std::string& window, const std::string& unit, const std::string& text) {
  units[Key(window, unit, Property::Text)] = text;
}

void FakeRuntime::SetNumber(const std::string& window, const std::string& unit, Property property,
                            int32_t value) {
  units[Key(window, unit, property)] = value;
}

void FakeRuntime::SetItem(const std::string& section, const std::string& key, const std::string& value) {
  items[section + " " + key] = value;
}

bool FakeRuntime::LoadWindow(std::string_view window, bool modal) {
  calls.push_back("LoadWindow " + std::string(window) + (modal ? " modal" : " not-modal"));
  return true;
}

void FakeRuntime::DestroyUnit(std::string_view window) { calls.push_back("DestroyUnit " + std::string(window)); }

Value FakeRuntime::ReadUnitProperty(std::string_view window, std::string_view unit, Property property) {
  std::string key = Key(window, unit, property);
  calls.push_back("ReadUnitProperty " + key);
  auto found = units.find(key);
  // A value set before wins, whatever its type; the defaults below apply only to a unit property
  // never set, and are not stored.
  if (found != units.end()) return found->second;
  if (property == Property::Text) return Text{};
  // An unset selection reads -1, other unset numbers 0.
  return property == Property::CurrentSelection ? int32_t{-1} : int32_t{0};
}

void FakeRuntime::WriteUnitProperty(std::string_view window, std::string_view unit, Property property,
                                    const Value& value) {
  std::string key = Key(window, unit, property);
  calls.push_back("WriteUnitProperty " + key + " " + Show(value));
  units[key] = value;
}

int32_t FakeRuntime::InfoBox(std::string_view text, int32_t flags, const char* caption) {
  // A null caption is logged as "(default)", because a std::string must not be built from null.
  calls.push_back("InfoBox " + std::string(text) + " " + std::to_string(flags) + " " +
                  (caption ? std::string(caption) : std::string("(default)")));
  return infoBoxResult;
}

bool FakeRuntime::SetXpStyle(int32_t scheme) {
  calls.push_back("SetXpStyle " + std::to_string(scheme));
  return true;
}

bool FakeRuntime::RunProgram(std::string_view commandLine, bool wait) {
  calls.push_back("RunProgram " + std::string(commandLine) + (wait ? " wait" : " no-wait"));
  // The whole command line must match an entry exactly, arguments included; `wait` only shows in
  // the log.
  return startablePrograms.count(std::string(commandLine)) != 0;
}

void FakeRuntime::ShellExecuteFile(int32_t operation, std::string_view file) {
  calls.push_back("ShellExecuteFile " + std::to_string(operation) + " " + std::string(file));
}

void FakeRuntime::OpenWebPage(std::string_view address) { calls.push_back("OpenWebPage " + std::string(address)); }

Text FakeRuntime::GetRunDirectory() {
  calls.push_back("GetRunDirectory");
  return runDirectory;
}

bool FakeRuntime::FileExists(std::string_view path) {
  calls.push_back("FileExists " + std::string(path));
  return existingFiles.count(std::string(path)) != 0;
}

bool FakeRuntime::WriteToFile(std::string_view path, std::initializer_list<std::string_view> data) {
  // Parts "a" and "b" for path p give "WriteToFile p a b". The data lives only in this line; the
  // path merely starts to exist.
  std::string line = "WriteToFile " + std::string(path);
  for (auto part : data) {
    line += ' ';
    line += part;
  }
  calls.push_back(line);
  existingFiles.insert(std::string(path));
  return true;
}

Text FakeRuntime::ReadConfigItem(std::string_view file, std::string_view section, std::string_view key) {
  // The file name is logged but is no part of the key, so the same section and key in two files
  // share one value.
  std::string item = std::string(section) + " " + std::string(key);
  calls.push_back("ReadConfigItem " + std::string(file) + " " + item);
  auto found = items.find(item);
  return found == items.end() ? Text{} : found->second;
}

bool FakeRuntime::WriteConfigItem(std::string_view file, std::string_view section, std::string_view key,
                                  std::string_view value) {
  std::string item = std::string(section) + " " + std::string(key);
  calls.push_back("WriteConfigItem " + std::string(file) + " " + item + " " + std::string(value));
  items[item] = std::string(value);
  return true;
}
