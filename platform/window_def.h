// Window definitions: what the runtime builds each window and its units from.
// The program's three windows are plain data in app/windows/.
#pragma once

#include <cstdint>
#include <span>

#include "runtime.h"

enum class UnitKind { EditBox, PicBox, GroupBox, Label, Button, CheckBox, ComboBox, Tab, PicBtn, TransLabel };

// Colours are COLORREF-ordered (0x00BBGGRR). kDefaultColour takes the kind's system colour:
// button face for backgrounds, window text for text, white/black for edit boxes.
inline constexpr uint32_t kDefaultColour = 0xFF000000u;
inline constexpr uint32_t kNoColour = 0xFE000000u;
constexpr uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
}

// No face and no height: the system's default GUI font. A face that is not installed, or no face
// with a height, falls back to an installed CJK face.
struct FontDef {
  const char* face = nullptr;
  int height = 0;  // character height in pixels
  int weight = 0;  // 400 normal, 700 bold
};

enum UnitFlag : uint32_t {
  kTabStop = 1u << 0,
  kPassword = 1u << 1,      // EditBox: every character shown as "*"
  kHandPointer = 1u << 2,   // the pointing hand while the mouse is over the unit
  kCentre = 1u << 3,        // Label, TransLabel: text centred horizontally (otherwise left-aligned)
  kChecked = 1u << 4,       // CheckBox: ticked in the definition
};

struct UnitDef {
  UnitKind kind;
  const char* name;
  const char* parent = nullptr;  // containing unit; nullptr: the window itself
  int page = -1;                 // for a unit directly on a Tab: its page
  int x = 0, y = 0, width = 0, height = 0;  // relative to the parent's client area
  const char* text = nullptr;    // caption or initial text
  uint16_t image = 0;            // PicBtn image, PicBox background picture (resource number; 0 none)
  FontDef font{};
  uint32_t textColour = kDefaultColour;
  uint32_t backColour = kDefaultColour;
  uint32_t transparentColour = kNoColour;  // PicBtn: pixels of exactly this colour are cut out
  uint32_t flags = 0;
  int tabOrder = -1;             // position among the window's tab stops
  std::span<const char* const> items{};  // ComboBox items, Tab page titles
  int itemHeightExtra = 0;       // ComboBox: pixels added to the default item height
  int droppedHeight = 0;         // ComboBox: height of box and open list together
  Handler onClick = nullptr;
};

enum WindowFlag : uint32_t {
  kEscCloses = 1u << 0,
  kDragByBackground = 1u << 1,   // background, labels and picture boxes move the window
  kKeepTitleActive = 1u << 2,
};

// Units are listed in stacking order: the first row lies on top of those after it.
struct WindowDef {
  const char* name;
  const char* caption = "";
  int width = 0, height = 0;     // outer size, frame and title bar included
  uint32_t background = kDefaultColour;
  uint32_t flags = kEscCloses;
  Handler onCreated = nullptr;
  Handler onDestroyed = nullptr;
  std::span<const UnitDef> units{};
};

// Runs the program: loads `startWindow` (not modal), then the message loop while any window is
// loaded. Gives the process exit code.
int RunApplication(std::span<const WindowDef* const> windows, const char* startWindow);
