/*
 * Decodes a PNG held in memory with libpng's simplified API: the header is read first, its
 * dimensions are checked, and only then is the pixel buffer allocated and filled. Each rejected
 * input leaves through one helper that frees libpng's state and empties the result, so the caller
 * sees a complete image or none.
 */
#include "png_decode.h"

#include <png.h>

namespace {

bool Fail(png_image& image, DecodedImage& out, std::string* error, const std::string& what) {
  png_image_free(&image);  // safe when libpng has already freed it
  out = DecodedImage{};
  if (error) *error = what;
  return false;
}

std::string LibpngMessage(const png_image& image) {
  return image.message[0] ? std::string(image.message) : std::string("no further detail");
}

}  // namespace

bool DecodePng(const uint8_t* data, size_t size, DecodedImage& out, std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (data == nullptr || size == 0) return Fail(image, out, error, "PNG image is empty");

  if (!png_image_begin_read_from_memory(&image, data, size)) {
    return Fail(image, out, error, "not a readable PNG image: " + LibpngMessage(image));
  }
  // Must come before the buffer is sized: at the limit, 16384 x 16384 pixels of 4 bytes take 1
  // GiB, which still fits libpng's 32-bit size arithmetic. A side of 16385 is refused.
  if (image.width == 0 || image.height == 0 || image.width > kMaxPngDimension ||
      image.height > kMaxPngDimension) {
    return Fail(image, out, error,
                "PNG image of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                    " pixels is larger than " + std::to_string(kMaxPngDimension) + " in a direction");
  }

  image.format = PNG_FORMAT_BGRA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // Row stride 0 means packed rows, top-down; no background, so alpha stays as stored.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    return Fail(image, out, error, "damaged PNG image data: " + LibpngMessage(image));
  }

  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.bgra = std::move(pixels);
  png_image_free(&image);
  return true;
}
