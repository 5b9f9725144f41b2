#include "texts.h"

std::string JoinTexts(std::initializer_list<std::string_view> parts) {
  size_t size = 0;
  for (auto part : parts) size += part.size();
  std::string joined;
  joined.reserve(size);
  for (auto part : parts) joined += part;
  return joined;
}

int CompareTexts(std::string_view a, std::string_view b) {
  // string_view compares as unsigned char, which is the byte order we want.
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
