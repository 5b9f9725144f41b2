// The program's images: decoded once from the resources, then composed onto a unit's fill
// colour at the unit's size (drawn at natural size from the top-left corner, cut at the unit's
// right and bottom edges, never scaled).
#include <map>
#include <string>

#include "png_decode.h"
#include "ui.h"

namespace {
const DecodedImage* Decoded(uint16_t number) {
  static std::map<uint16_t, DecodedImage> cache;
  if (auto found = cache.find(number); found != cache.end()) return &found->second;
  HRSRC resource = FindResourceW(Instance(), MAKEINTRESOURCEW(number), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  HGLOBAL loaded = resource ? LoadResource(Instance(), resource) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  DecodedImage image;
  std::string error;
  if (!bytes || !DecodePng(static_cast<const uint8_t*>(bytes), SizeofResource(Instance(), resource), image, &error))
    FatalError(L"图片资源损坏：" + std::to_wstring(number));
  return &cache.emplace(number, std::move(image)).first->second;
}
}  // namespace

HBITMAP ComposePicture(uint16_t number, COLORREF fill, int width, int height) {
  if (!number || width <= 0 || height <= 0) return nullptr;
  const DecodedImage* image = Decoded(number);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) FatalError(L"内存不足");
  auto* out = static_cast<uint8_t*>(bits);
  const int fillB = GetBValue(fill), fillG = GetGValue(fill), fillR = GetRValue(fill);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = out + (size_t(y) * width + x) * 4;
      int b = fillB, g = fillG, r = fillR;
      if (x < image->width && y < image->height) {
        const uint8_t* source = image->bgra.data() + (size_t(y) * image->width + x) * 4;
        int alpha = source[3];
        b = (source[0] * alpha + b * (255 - alpha) + 127) / 255;
        g = (source[1] * alpha + g * (255 - alpha) + 127) / 255;
        r = (source[2] * alpha + r * (255 - alpha) + 127) / 255;
      }
      pixel[0] = uint8_t(b);
      pixel[1] = uint8_t(g);
      pixel[2] = uint8_t(r);
      pixel[3] = 255;
    }
  }
  return bitmap;
}

HRGN RegionWithout(HBITMAP picture, COLORREF cut) {
  DIBSECTION section{};
  GetObjectW(picture, sizeof section, &section);
  const int width = section.dsBm.bmWidth, height = section.dsBm.bmHeight;
  const auto* pixels = static_cast<const uint8_t*>(section.dsBm.bmBits);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  for (int y = 0; y < height; ++y) {
    int runStart = -1;
    for (int x = 0; x <= width; ++x) {
      bool keep = false;
      if (x < width) {
        const uint8_t* pixel = pixels + (size_t(y) * width + x) * 4;
        keep = RGB(pixel[2], pixel[1], pixel[0]) != cut;
      }
      if (keep && runStart < 0) runStart = x;
      if (!keep && runStart >= 0) {
        HRGN run = CreateRectRgn(runStart, y, x, y + 1);
        CombineRgn(region, region, run, RGN_OR);
        DeleteObject(run);
        runStart = -1;
      }
    }
  }
  return region;
}
