#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "png_decode.h"

namespace {

// A PNG file made with libpng's own writer from packed 8-bit pixels in the given format.
std::vector<uint8_t> EncodePng(int width, int height, png_uint_32 format, const std::vector<uint8_t>& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = format;
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) << image.message;
  std::vector<uint8_t> png(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr)) << image.message;
  png.resize(size);
  png_image_free(&image);
  return png;
}

// Offset of the first chunk of the given type in a PNG file (at its length field), or 0.
size_t FindChunk(const std::vector<uint8_t>& png, const char* type) {
  for (size_t at = 8; at + 12 <= png.size();) {
    uint32_t length = (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
    if (std::equal(type, type + 4, png.begin() + at + 4)) return at;
    at += 12 + length;
  }
  return 0;
}

// 3x2 pixels: red, green, blue / white, black, a grey that is no channel's extreme.
const std::vector<uint8_t> kRgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 17, 99, 201};

std::vector<uint8_t> RgbAsBgra(const std::vector<uint8_t>& rgb) {
  std::vector<uint8_t> bgra;
  for (size_t i = 0; i < rgb.size(); i += 3) bgra.insert(bgra.end(), {rgb[i + 2], rgb[i + 1], rgb[i], 255});
  return bgra;
}

}  // namespace

TEST(PngDecode, RgbImageComesBackPixelExactAsOpaqueBgra) {
  std::vector<uint8_t> png = EncodePng(3, 2, PNG_FORMAT_RGB, kRgb);
  DecodedImage image;
  std::string error;
  ASSERT_TRUE(DecodePng(png.data(), png.size(), image, &error)) << error;
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.bgra, RgbAsBgra(kRgb));  // the first row of the file is the first row here
}

TEST(PngDecode, RgbaImageKeepsStraightAlpha) {
  // 2x2: opaque, half-transparent colour, fully transparent colour, nearly transparent.
  const std::vector<uint8_t> rgba = {10, 20, 30, 255, 200, 100, 50, 128, 90, 180, 240, 0, 255, 255, 255, 1};
  std::vector<uint8_t> png = EncodePng(2, 2, PNG_FORMAT_RGBA, rgba);
  DecodedImage image;
  std::string error;
  ASSERT_TRUE(DecodePng(png.data(), png.size(), image, &error)) << error;
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 2);
  // Premultiplied pixels would show {25, 50, 100, 128} and {0, 0, 0, 0} here.
  const std::vector<uint8_t> expected = {30, 20, 10, 255, 50, 100, 200, 128, 240, 180, 90, 0, 255, 255, 255, 1};
  EXPECT_EQ(image.bgra, expected);
}

TEST(PngDecode, DimensionLimit) {
  struct Case {
    int width, height;
    bool accepted;
  };
  const Case cases[] = {
      {kMaxPngDimension, 1, true}, {1, kMaxPngDimension, true},
      {kMaxPngDimension + 1, 1, false}, {1, kMaxPngDimension + 1, false},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> png =
        EncodePng(c.width, c.height, PNG_FORMAT_GRAY, std::vector<uint8_t>(size_t(c.width) * c.height, 7));
    DecodedImage image;
    std::string error;
    EXPECT_EQ(DecodePng(png.data(), png.size(), image, &error), c.accepted) << c.width << "x" << c.height;
    if (c.accepted) {
      EXPECT_EQ(image.bgra.size(), size_t(c.width) * c.height * 4);
    } else {
      EXPECT_NE(error.find("16384"), std::string::npos) << error;
      EXPECT_TRUE(image.bgra.empty());
    }
  }
}

TEST(PngDecode, DamagedImagesAreRefusedWithAReason) {
  const std::vector<uint8_t> good = EncodePng(3, 2, PNG_FORMAT_RGB, kRgb);
  const size_t idat = FindChunk(good, "IDAT");
  ASSERT_NE(idat, 0u);

  std::vector<uint8_t> badCrc = good;
  badCrc[idat + 8] ^= 0x01;  // first data byte of IDAT; its CRC no longer fits
  std::vector<uint8_t> badHeaderCrc = good;
  badHeaderCrc[8 + 8] ^= 0x01;  // a byte of IHDR's width
  std::vector<uint8_t> garbage(64);
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = uint8_t(i * 37 + 11);
  std::vector<uint8_t> wrongSignature = good;
  wrongSignature[1] = 'Q';

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"bad CRC in the image data", badCrc},
      {"bad CRC in the header", badHeaderCrc},
      {"garbage", garbage},
      {"wrong signature", wrongSignature},
      {"cut inside the signature", {good.begin(), good.begin() + 4}},
      {"cut inside the header", {good.begin(), good.begin() + 20}},
      {"cut inside the image data", {good.begin(), good.begin() + idat + 10}},
      {"empty", {}},
  };
  for (const auto& c : cases) {
    DecodedImage image;
    image.width = 99;  // a failure must not leave anything behind
    image.bgra.assign(4, 1);
    std::string error;
    EXPECT_FALSE(DecodePng(c.bytes.data(), c.bytes.size(), image, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(image.width, 0) << c.what;
    EXPECT_TRUE(image.bgra.empty()) << c.what;
  }
  DecodedImage image;
  // libpng stops reading after the image data, so a file that lacks only its end chunk still
  // gives all its pixels; we take it as it comes.
  EXPECT_TRUE(DecodePng(good.data(), good.size() - 12, image, nullptr));
  EXPECT_EQ(image.bgra, RgbAsBgra(kRgb));
  EXPECT_FALSE(DecodePng(nullptr, 0, image, nullptr));  // the error text is optional
  EXPECT_FALSE(DecodePng(garbage.data(), garbage.size(), image, nullptr));
}
