// The program's images: decoded once from the resources and composed onto the colour of the
// ground they are shown on. A unit draws its picture at natural size from its top-left corner,
// cut at its right and bottom edges, never scaled.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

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

// Pixel `i` of the image drawn on its ground, as 0x00RRGGBB.
uint32_t Blended(const DecodedImage& image, size_t i, COLORREF fill) {
  const uint8_t* source = image.bgra.data() + i * 4;
  const uint32_t alpha = source[3];
  auto channel = [&](uint32_t value, uint32_t ground) { return (value * alpha + ground * (255 - alpha) + 127) / 255; };
  return channel(source[2], GetRValue(fill)) << 16 | channel(source[1], GetGValue(fill)) << 8 |
         channel(source[0], GetBValue(fill));
}

// The colours of the image on its ground when there are no more than 256, sorted; empty
// otherwise.
std::vector<uint32_t> Palette(const DecodedImage& image, COLORREF fill) {
  std::vector<uint32_t> palette;
  uint32_t last = ~0u;
  const size_t count = size_t(image.width) * image.height;
  for (size_t i = 0; i < count; ++i) {
    uint32_t pixel = Blended(image, i, fill);
    if (pixel == last) continue;
    last = pixel;
    auto at = std::lower_bound(palette.begin(), palette.end(), pixel);
    if (at != palette.end() && *at == pixel) continue;
    if (palette.size() == 256) return {};
    palette.insert(at, pixel);
  }
  return palette;
}

// Pictures stay in memory for the program's life: one of few colours is kept with a palette of
// one byte a pixel, any other in 24-bit colour. The image is blended straight into the picture,
// with no copy of its own in between.
HBITMAP Compose(const DecodedImage& image, COLORREF fill) {
  const std::vector<uint32_t> palette = Palette(image, fill);
  const int bitsPerPixel = palette.empty() ? 24 : 8;
  std::vector<uint8_t> header(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
  auto* info = reinterpret_cast<BITMAPINFO*>(header.data());
  info->bmiHeader.biSize = sizeof info->bmiHeader;
  info->bmiHeader.biWidth = image.width;
  info->bmiHeader.biHeight = -image.height;
  info->bmiHeader.biPlanes = 1;
  info->bmiHeader.biBitCount = WORD(bitsPerPixel);
  info->bmiHeader.biClrUsed = DWORD(palette.size());
  for (size_t i = 0; i < palette.size(); ++i)
    info->bmiColors[i] = RGBQUAD{BYTE(palette[i]), BYTE(palette[i] >> 8), BYTE(palette[i] >> 16), 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) FatalError(L"内存不足");
  const size_t stride = (size_t(image.width) * bitsPerPixel / 8 + 3) & ~size_t(3);
  uint32_t lastPixel = ~0u;  // pictures of few colours run in long stretches of one colour
  uint8_t lastIndex = 0;
  for (int y = 0; y < image.height; ++y) {
    uint8_t* row = static_cast<uint8_t*>(bits) + y * stride;
    for (int x = 0; x < image.width; ++x) {
      uint32_t pixel = Blended(image, size_t(y) * image.width + x, fill);
      if (bitsPerPixel == 8) {
        if (pixel != lastPixel) {
          lastPixel = pixel;
          lastIndex = uint8_t(std::lower_bound(palette.begin(), palette.end(), pixel) - palette.begin());
        }
        row[x] = lastIndex;
      } else {
        row[x * 3] = uint8_t(pixel);
        row[x * 3 + 1] = uint8_t(pixel >> 8);
        row[x * 3 + 2] = uint8_t(pixel >> 16);
      }
    }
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
  SIZE size = PictureSize(picture);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  std::vector<uint32_t> pixels(size_t(size.cx) * size.cy);
  HDC screen = GetDC(nullptr);
  GetDIBits(screen, picture, 0, UINT(size.cy), pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  auto colourAt = [&](int x, int y) {
    if (x >= size.cx || y >= size.cy) return fill;  // the unit's ground
    uint32_t pixel = pixels[size_t(y) * size.cx + x];
    return RGB(pixel >> 16, pixel >> 8, pixel);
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
