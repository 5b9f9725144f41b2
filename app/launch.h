// Launches: what the buttons of the main window open or start. Every target is a fixed text held
// with the handler that uses it; nothing is read from the user or from "data.ini", and no result
// is looked at (a missing document or program simply opens nothing).
#pragma once

#include <array>

#include "runtime.h"

enum class LaunchKind {
  Web,        // OpenWebPage(the parts joined in order)
  ShellOpen,  // ShellExecuteFile(4 = "open", path): documents, folders, a program file
  Run,        // RunProgram(path, no wait)
  RunPair,    // RunProgram on two install paths, in order, the second whatever the first gave
};

// A launch target. For Web, `texts` are the address's parts: a base-address setting followed by
// the fixed path and query (and a share identifier where one stands inside it). For the other kinds
// they are the path or the two paths. Unused entries stay null.
struct LaunchTarget {
  LaunchKind kind;
  std::array<const char*, 4> texts{};
};

constexpr LaunchTarget WebPage(const char* base, const char* path = nullptr, const char* share = nullptr,
                               const char* tail = nullptr) {
  return {LaunchKind::Web, {base, path, share, tail}};
}
constexpr LaunchTarget ShellOpen(const char* path) { return {LaunchKind::ShellOpen, {path}}; }
constexpr LaunchTarget Run(const char* path) { return {LaunchKind::Run, {path}}; }
constexpr LaunchTarget RunPair(const char* first, const char* second) {
  return {LaunchKind::RunPair, {first, second}};
}

// The address a Web target opens: its parts joined, nothing inserted between them.
Text WebAddress(const LaunchTarget& target);

void Launch(Runtime& rt, const LaunchTarget& target);

// The click handler of a button or picture button that launches one fixed target.
template <const LaunchTarget& Target>
void OpenTargetHandler(Runtime& rt) {
  Launch(rt, Target);
}
