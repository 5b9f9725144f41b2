/*
 * Converts by calling the system twice, first to measure and then to fill a string of exactly that
 * size.
 */
#include "wide.h"

#include <windows.h>

namespace {
constexpr UINT kGbk = 936;
}

std::wstring Wide(std::string_view gbk) {
  // The system call rejects a zero length, so empty text is answered here.
  if (gbk.empty()) return {};
  int size = MultiByteToWideChar(kGbk, 0, gbk.data(), int(gbk.size()), nullptr, 0);
  std::wstring out(size_t(size), L'\0');
  MultiByteToWideChar(kGbk, 0, gbk.data(), int(gbk.size()), out.data(), size);
  return out;
}

std::string Gbk(std::wstring_view wide) {
  if (wide.empty()) return {};
  int size = WideCharToMultiByte(kGbk, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size_t(size), '\0');
  WideCharToMultiByte(kGbk, 0, wide.data(), int(wide.size()), out.data(), size, nullptr, nullptr);
  return out;
}
