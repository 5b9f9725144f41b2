// Three small windows of our own on the runtime, to show what the program's windows cannot:
// a modal load taking the other windows' input away and giving their enabled state back, a load
// of a window whose close is pending, and a load of a window that is already open. Every event
// and every return from a load is appended to events.log beside the program, one line each.
// The runtime centres every window: A is wide, and its buttons sit at its left edge, clear of B
// and C.
#include <cstdio>
#include <string>

#include "window_def.h"

namespace {
constexpr char kA[] = "ProbeA";
constexpr char kB[] = "ProbeB";
constexpr char kC[] = "ProbeC";

void Log(Runtime& rt, const std::string& line) {
  std::string path = rt.GetRunDirectory() + "\\events.log";
  if (FILE* file = std::fopen(path.c_str(), "ab")) {
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
}

std::string TextOfC(Runtime& rt) { return std::get<Text>(rt.ReadUnitProperty(kC, "编辑框", Property::Text)); }

void OnACreated(Runtime& rt) { Log(rt, "created A"); }

void OnLoadBModal(Runtime& rt) {
  Log(rt, "load B modal");
  rt.LoadWindow(kB, true);
  Log(rt, "B returned");
}

void OnLoadC(Runtime& rt) {
  rt.LoadWindow(kC, false);
  Log(rt, "C loaded");
}

// The box is changed first, so that a reload that kept the old window would show it.
void OnReloadC(Runtime& rt) {
  rt.WriteUnitProperty(kC, "编辑框", Property::Text, Text("改过"));
  rt.DestroyUnit(kC);
  Log(rt, "close of C pending, text " + TextOfC(rt));
  rt.LoadWindow(kC, false);
  Log(rt, "C reloaded, text " + TextOfC(rt));
}

void OnLoadCModal(Runtime& rt) {
  rt.LoadWindow(kC, true);
  Log(rt, "C modal returned");
}

void OnPing(Runtime& rt) { Log(rt, "ping"); }

// B is not loaded: reading one of its units is a fatal error of the runtime.
void OnReadUnloaded(Runtime& rt) {
  Log(rt, "read B");
  rt.ReadUnitProperty(kB, "按钮_关闭", Property::Text);
  Log(rt, "read B returned");
}

void OnBCreated(Runtime& rt) { Log(rt, "created B"); }
void OnBDestroyed(Runtime& rt) { Log(rt, "destroyed B"); }
void OnCloseB(Runtime& rt) { rt.DestroyUnit(kB); }

void OnCCreated(Runtime& rt) {
  int32_t visible = std::get<int32_t>(rt.ReadUnitProperty(kC, kWindowItself, Property::Visible));
  Log(rt, "created C, visible " + std::to_string(visible) + ", text " + TextOfC(rt));
}
void OnCDestroyed(Runtime& rt) { Log(rt, "destroyed C"); }

const UnitDef kAUnits[] = {
    {.kind = UnitKind::Button, .name = "按钮_模态B", .x = 20, .y = 20, .width = 120, .height = 30,
     .text = "模态载入B", .flags = kTabStop, .tabOrder = 0, .onClick = OnLoadBModal},
    {.kind = UnitKind::Button, .name = "按钮_载入C", .x = 20, .y = 60, .width = 120, .height = 30,
     .text = "载入C", .flags = kTabStop, .tabOrder = 1, .onClick = OnLoadC},
    {.kind = UnitKind::Button, .name = "按钮_重建C", .x = 20, .y = 100, .width = 120, .height = 30,
     .text = "关闭并重新载入C", .flags = kTabStop, .tabOrder = 2, .onClick = OnReloadC},
    {.kind = UnitKind::Button, .name = "按钮_模态C", .x = 20, .y = 140, .width = 120, .height = 30,
     .text = "模态载入C", .flags = kTabStop, .tabOrder = 3, .onClick = OnLoadCModal},
    {.kind = UnitKind::Button, .name = "按钮_记录", .x = 20, .y = 180, .width = 120, .height = 30,
     .text = "记录", .flags = kTabStop, .tabOrder = 4, .onClick = OnPing},
    {.kind = UnitKind::Button, .name = "按钮_读B", .x = 20, .y = 220, .width = 120, .height = 30,
     .text = "读未载入的B", .flags = kTabStop, .tabOrder = 5, .onClick = OnReadUnloaded},
};

const UnitDef kBUnits[] = {
    {.kind = UnitKind::Button, .name = "按钮_关闭", .x = 20, .y = 20, .width = 120, .height = 30,
     .text = "关闭", .flags = kTabStop, .tabOrder = 0, .onClick = OnCloseB},
};

const UnitDef kCUnits[] = {
    {.kind = UnitKind::EditBox, .name = "编辑框", .x = 20, .y = 20, .width = 160, .height = 24, .text = "原样",
     .flags = kTabStop, .tabOrder = 0},
};

const WindowDef kWindowA{.name = kA, .caption = "探针A", .width = 700, .height = 500, .onCreated = OnACreated,
                         .units = kAUnits};
const WindowDef kWindowB{.name = kB, .caption = "探针B", .width = 240, .height = 120, .onCreated = OnBCreated,
                         .onDestroyed = OnBDestroyed, .units = kBUnits};
const WindowDef kWindowC{.name = kC, .caption = "探针C", .width = 240, .height = 120, .onCreated = OnCCreated,
                         .onDestroyed = OnCDestroyed, .units = kCUnits};
}  // namespace

int main() {
  static const WindowDef* const windows[] = {&kWindowA, &kWindowB, &kWindowC};
  return RunApplication(windows, kA);
}
