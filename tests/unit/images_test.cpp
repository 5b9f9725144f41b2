// The committed artwork: every image of the table decodes at its size and kind, the pictures
// cut by their buttons lose only dark margin, the emblems and the padlock are round on a
// transparent surround, and the program icon holds the sizes the executable needs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "images.h"
#include "png_decode.h"
#include "app_windows.h"

namespace {

const std::filesystem::path kImageDir = std::filesystem::path(OFFICE_SOURCE_DIR) / "app" / "images";

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const ImageInfo* FindImage(uint16_t number) {
  for (const auto& info : kImages)
    if (info.number == number) return &info;
  return nullptr;
}

DecodedImage Decode(const ImageInfo& info) {
  const auto png = ReadFile(kImageDir / info.file);
  DecodedImage image;
  std::string error;
  EXPECT_TRUE(DecodePng(png.data(), png.size(), image, &error)) << info.file << ": " << error;
  return image;
}

struct Pixel {
  uint8_t r, g, b, a;
};

Pixel At(const DecodedImage& image, int x, int y) {
  const uint8_t* p = &image.bgra[(size_t(y) * image.width + x) * 4];
  return {p[2], p[1], p[0], p[3]};
}

uint32_t Le32(const std::vector<uint8_t>& d, size_t at) {
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (uint32_t(d[at + 3]) << 24);
}
uint16_t Le16(const std::vector<uint8_t>& d, size_t at) { return uint16_t(d[at] | (d[at + 1] << 8)); }

}  // namespace

TEST(Images, EveryImageDecodesAtItsSizeAndKind) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (const auto& info : kImages) {
    SCOPED_TRACE(info.file);
    const auto png = ReadFile(kImageDir / info.file);
    ASSERT_GE(png.size(), 33u) << "missing or truncated";
    ASSERT_EQ(std::memcmp(png.data(), kSignature, 8), 0);
    ASSERT_EQ(std::string_view(reinterpret_cast<const char*>(&png[12]), 4), "IHDR");
    EXPECT_EQ(png[24], 8) << "bit depth";
    EXPECT_EQ(png[25], info.kind == PngKind::Rgb ? 2 : 6) << "colour type";

    DecodedImage image;
    std::string error;
    ASSERT_TRUE(DecodePng(png.data(), png.size(), image, &error)) << error;
    EXPECT_EQ(image.width, info.width);
    EXPECT_EQ(image.height, info.height);
  }
}

TEST(Images, FolderHoldsNoPictureOutsideTheTable) {
  std::set<std::string> listed;
  for (const auto& info : kImages) listed.insert(info.file);
  for (const auto& entry : std::filesystem::directory_iterator(kImageDir)) {
    if (entry.path().extension() != ".png") continue;
    EXPECT_TRUE(listed.count(entry.path().filename().string())) << entry.path().filename() << " is not in images.def";
  }
}

// The zone tiles are drawn larger than their buttons and cut at the right and bottom; what is
// cut must be the dark ground only, never the white outline or the words. No tile may be
// smaller than its button either, or the button would show a black strip.
TEST(Images, ZoneTilesLoseOnlyDarkMarginToTheirButtons) {
  const std::set<std::string_view> pages = {"图片框2", "图片框3", "图片框4"};
  const std::set<uint16_t> pictures = {LeisureMovieButton, LeisureFilmStrip, LeisureGame};  // not tiles
  int tiles = 0;
  for (const auto& unit : kMainWindow.units) {
    if (unit.kind != UnitKind::PicBtn || !unit.parent || !pages.count(unit.parent)) continue;
    const ImageInfo* info = FindImage(unit.image);
    ASSERT_NE(info, nullptr) << unit.name;
    SCOPED_TRACE(info->file);
    EXPECT_GE(info->width, unit.width);
    EXPECT_GE(info->height, unit.height);
    if (pictures.count(unit.image)) continue;
    ++tiles;
    const DecodedImage image = Decode(*info);
    ASSERT_EQ(image.width, info->width);
    int bright_cut = 0, bright_shown = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        const Pixel p = At(image, x, y);
        if (p.r < 128 || p.g < 128 || p.b < 128) continue;  // not part of the white outline
        (x >= unit.width || y >= unit.height ? bright_cut : bright_shown)++;
      }
    EXPECT_EQ(bright_cut, 0) << "light pixels beyond the " << unit.width << "x" << unit.height << " button";
    EXPECT_GT(bright_shown, 2 * (unit.width + unit.height)) << "no outline";
    // The ground matches the page panel; the corners lie outside the rounded outline.
    for (auto [x, y] : {std::pair{0, 0}, {unit.width - 1, 0}, {0, unit.height - 1}, {unit.width - 1, unit.height - 1}}) {
      const Pixel p = At(image, x, y);
      EXPECT_TRUE(p.r == 38 && p.g == 38 && p.b == 38) << "corner " << x << "," << y;
    }
  }
  EXPECT_EQ(tiles, 22);
}

// The round pictures with an alpha channel show nothing outside their disc, and the sign-in
// window's emblem must not turn into the grey that its button cuts out once it is blended with
// the button face (an opaque pixel of that grey would punch a hole into the badge).
TEST(Images, RoundPicturesAreTransparentOutsideTheirDisc) {
  const uint16_t round[] = {LoginEmblem, MainEmblem, LockBadge};
  for (uint16_t number : round) {
    const ImageInfo& info = *FindImage(number);
    SCOPED_TRACE(info.file);
    const DecodedImage image = Decode(info);
    ASSERT_EQ(image.width, info.width);
    int opaque = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) opaque += At(image, x, y).a == 255;
    EXPECT_GT(opaque, image.width * image.height / 2);
    for (auto [x, y] : {std::pair{0, 0}, {image.width - 1, 0}, {0, image.height - 1}, {image.width - 1, image.height - 1},
                        {2, 2}, {image.width - 3, image.height - 3}})
      EXPECT_EQ(At(image, x, y).a, 0) << x << "," << y;
  }

  const DecodedImage emblem = Decode(*FindImage(LoginEmblem));
  struct Face { uint8_t r, g, b; };
  const Face faces[] = {{240, 240, 240}, {236, 233, 216}, {212, 208, 200}, {255, 255, 255}};
  for (const Face& face : faces) {
    int holes = 0;
    for (int y = 0; y < emblem.height; ++y)
      for (int x = 0; x < emblem.width; ++x) {
        const Pixel p = At(emblem, x, y);
        if (p.a == 0) continue;
        auto blend = [&](uint8_t c, uint8_t f) { return (c * p.a + f * (255 - p.a) + 127) / 255; };
        holes += blend(p.r, face.r) == 192 && blend(p.g, face.g) == 192 && blend(p.b, face.b) == 192;
      }
    EXPECT_EQ(holes, 0) << "over button face " << int(face.r) << "," << int(face.g) << "," << int(face.b);
  }
}

TEST(Images, ProgramIconHoldsItsSizesIn32BitColour) {
  const auto ico = ReadFile(kImageDir / "program.ico");
  ASSERT_GE(ico.size(), 6u);
  ASSERT_EQ(Le16(ico, 0), 0);
  ASSERT_EQ(Le16(ico, 2), 1) << "not an icon file";
  const int count = Le16(ico, 4);
  ASSERT_GE(ico.size(), 6u + 16u * count);

  std::set<int> sizes;
  for (int i = 0; i < count; ++i) {
    const size_t e = 6 + 16 * i;
    const int w = ico[e] ? ico[e] : 256, h = ico[e + 1] ? ico[e + 1] : 256;
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const uint32_t size = Le32(ico, e + 8), offset = Le32(ico, e + 12);
    ASSERT_LE(uint64_t(offset) + size, ico.size()) << "entry beyond the end of the file";
    ASSERT_GE(size, 40u);
    const std::vector<uint8_t> data(ico.begin() + offset, ico.begin() + offset + size);
    if (data[0] == 0x89 && data[1] == 'P') {  // PNG-compressed entry
      DecodedImage image;
      ASSERT_TRUE(DecodePng(data.data(), data.size(), image, nullptr));
      EXPECT_EQ(image.width, w);
      EXPECT_EQ(image.height, h);
      EXPECT_EQ(data[25], 6) << "PNG entry without alpha";
    } else {  // DIB entry: BITMAPINFOHEADER, the height counts the colour and the mask rows
      EXPECT_EQ(Le32(data, 0), 40u);
      EXPECT_EQ(int(Le32(data, 4)), w);
      EXPECT_EQ(int(Le32(data, 8)), 2 * h);
      EXPECT_EQ(Le16(data, 14), 32) << "bits per pixel";
      const size_t mask_row = ((w + 31) / 32) * 4;
      EXPECT_GE(data.size(), 40 + size_t(w) * h * 4 + mask_row * h);
    }
    EXPECT_EQ(Le16(ico, e + 6), 32) << "bit count in the directory";
    sizes.insert(w == h ? w : -1);
  }
  for (int wanted : {16, 32, 48, 128}) EXPECT_TRUE(sizes.count(wanted)) << "no " << wanted << "x" << wanted << " image";
}
