// The table of the program's images; the window definitions name images by these numbers.
#pragma once

#include <cstdint>

enum Image : uint16_t {
  NoImage = 0,
#define IMAGE(number, name, file, width, height, kind) name = number,
#include "images.def"
#undef IMAGE
};

enum class PngKind { Rgb, Alpha };

struct ImageInfo {
  uint16_t number;
  const char* file;
  int width;
  int height;
  PngKind kind;
};

inline constexpr ImageInfo kImages[] = {
#define IMAGE(number, name, file, width, height, kind) {number, file, width, height, PngKind::kind},
#include "images.def"
#undef IMAGE
};
