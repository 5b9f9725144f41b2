// The program's images: decoded once from the resources and composed onto the colour of the
// ground they are shown on. A unit draws its picture at natural size from its top-left corner,
// cut at its right and bottom edges, never scaled.
#include <map>
#include <string>

#include "png_decode.h"
#include "ui.h"

namespace {
// Decodes one image from the resources; its pixels are kept only until they are composed.
DecodedImage Decode(uint16_t number) {
  HRSRC resource = FindResourceW(Instance(), MAKEINTRESOURCEW(number), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  HGLOBAL loaded = resource ? LoadResource(Instance(), resource) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  DecodedImage image;
  std::string error;
  if (!bytes || !DecodePng(static_cast<const uint8_t*>(bytes), SizeofResource(Instance(), resource), image, &error))
    FatalError(L"图片资源损坏：" + std::to_wstring(number));
  return image;
}

HBITMAP Compose(const DecodedImage& image, COLORREF fill) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = image.width;
  info.bmiHeader.biHeight = -image.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) FatalError(L"内存不足");
  auto* out = static_cast<uint8_t*>(bits);
  const int fillB = GetBValue(fill), fillG = GetGValue(fill), fillR = GetRValue(fill);
  const size_t count = size_t(image.width) * image.height;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* source = image.bgra.data() + i * 4;
    uint8_t* pixel = out + i * 4;
    int alpha = source[3];
    pixel[0] = uint8_t((source[0] * alpha + fillB * (255 - alpha) + 127) / 255);
    pixel[1] = uint8_t((source[1] * alpha + fillG * (255 - alpha) + 127) / 255);
    pixel[2] = uint8_t((source[2] * alpha + fillR * (255 - alpha) + 127) / 255);
    pixel[3] = 255;
  }
  return bitmap;
}
}  // namespace

HBITMAP PictureFor(uint16_t number, COLORREF fill) {
  if (!number) return nullptr;
  // One picture for each image and ground colour, shared by every unit that shows it and kept
  // for the program's life, so a window loaded again decodes nothing.
  static std::map<std::pair<uint16_t, COLORREF>, HBITMAP> pictures;
  auto key = std::make_pair(number, fill);
  if (auto found = pictures.find(key); found != pictures.end()) return found->second;
  HBITMAP picture = Compose(Decode(number), fill);
  pictures.emplace(key, picture);
  return picture;
}

SIZE PictureSize(HBITMAP picture) {
  BITMAP bitmap{};
  GetObjectW(picture, sizeof bitmap, &bitmap);
  return SIZE{bitmap.bmWidth, bitmap.bmHeight};
}

HRGN RegionWithout(HBITMAP picture, COLORREF fill, COLORREF cut, int width, int height) {
  DIBSECTION section{};
  GetObjectW(picture, sizeof section, &section);
  const int pictureWidth = section.dsBm.bmWidth, pictureHeight = section.dsBm.bmHeight;
  const auto* pixels = static_cast<const uint8_t*>(section.dsBm.bmBits);
  auto colourAt = [&](int x, int y) {
    if (x >= pictureWidth || y >= pictureHeight) return fill;  // the unit's ground
    const uint8_t* pixel = pixels + (size_t(y) * pictureWidth + x) * 4;
    return RGB(pixel[2], pixel[1], pixel[0]);
  };
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  for (int y = 0; y < height; ++y) {
    int runStart = -1;
    for (int x = 0; x <= width; ++x) {
      bool keep = x < width && colourAt(x, y) != cut;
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
