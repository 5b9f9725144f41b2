// Starts the program, waits until its main window is shown and idle, saves a picture of that
// window as PNG and ends the program. Used by tools/run when there is no display to look at.
//   snap <program.exe> <folder to run it in> <out.png>
#include <png.h>

#include <cstdio>

#include "e2e.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: snap PROGRAM FOLDER OUT.png\n");
    return 2;
  }
  e2e::Process process;
  if (!process.Start(argv[1], argv[2])) {
    std::fprintf(stderr, "snap: the program does not start\n");
    return 1;
  }
  HWND main = e2e::WaitMainWindow(process.id(), 30000);
  if (!main) {
    std::fprintf(stderr, "snap: no main window within 30 s\n");
    return 1;
  }
  WaitForInputIdle(process.handle(), 10000);
  Sleep(1000);
  RECT rect;
  GetWindowRect(main, &rect);
  e2e::Shot shot = e2e::Capture(rect);
  std::vector<uint8_t> rgb(size_t(shot.width) * shot.height * 3);
  for (size_t i = 0; i < shot.pixels.size(); ++i) {
    rgb[i * 3] = uint8_t(shot.pixels[i] >> 16);
    rgb[i * 3 + 1] = uint8_t(shot.pixels[i] >> 8);
    rgb[i * 3 + 2] = uint8_t(shot.pixels[i]);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(shot.width);
  image.height = png_uint_32(shot.height);
  image.format = PNG_FORMAT_RGB;
  FILE* out = _wfopen(argv[3], L"wb");
  bool written = out && png_image_write_to_stdio(&image, out, 0, rgb.data(), 0, nullptr);
  if (out) std::fclose(out);
  PostMessageW(main, WM_CLOSE, 0, 0);
  process.WaitExit(5000);
  if (!written) {
    std::fprintf(stderr, "snap: cannot write the picture\n");
    return 1;
  }
  return 0;
}
