// Decoding the program's PNG images (picture buttons, picture boxes, emblems) from memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// 8-bit BGRA pixels, straight (not premultiplied) alpha, rows top-down with no padding.
struct DecodedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> bgra;
};

// Images wider or taller than this are refused before any pixel memory is taken.
inline constexpr int kMaxPngDimension = 16384;

// Decodes a whole PNG file held in memory. On failure gives false, leaves out empty and, when
// error is given, puts there what was wrong (truncated, corrupt, too large).
bool DecodePng(const uint8_t* data, size_t size, DecodedImage& out, std::string* error);
