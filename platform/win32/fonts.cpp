// Fonts by face, character height and weight. A face that is not installed, and a font that
// names no face, take the first installed Chinese face of a fixed list, so that Chinese text never
// falls to a face without Chinese characters.
#include <map>
#include <tuple>

#include "ui.h"
#include "wide.h"

namespace {
int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool Installed(const std::wstring& face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(wanted.lfFaceName, face.c_str(), LF_FACESIZE);
  bool found = false;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(dc, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

const std::wstring& ChineseFace() {
  static const std::wstring face = [] {
    for (const wchar_t* candidate : {L"Microsoft YaHei", L"微软雅黑", L"SimHei", L"黑体", L"WenQuanYi Zen Hei",
                                     L"Noto Sans CJK SC", L"SimSun", L"宋体"})
      if (Installed(candidate)) return std::wstring(candidate);
    return std::wstring(L"SimSun");
  }();
  return face;
}

std::wstring FaceFor(const char* face) {
  if (face && *face) {
    std::wstring wide = Wide(face);
    if (Installed(wide)) return wide;
  }
  return ChineseFace();
}
}  // namespace

HFONT FontFor(const FontDef& font) {
  if (!font.face && font.height == 0) return nullptr;
  // Fonts live as long as the program; the same definition gives the same font.
  static std::map<std::tuple<std::string, int, int>, HFONT> cache;
  auto key = std::make_tuple(std::string(font.face ? font.face : ""), font.height, font.weight);
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  LOGFONTW wanted{};
  wanted.lfHeight = -font.height;
  wanted.lfWeight = font.weight ? font.weight : FW_NORMAL;
  wanted.lfCharSet = DEFAULT_CHARSET;
  wanted.lfQuality = CLEARTYPE_QUALITY;
  lstrcpynW(wanted.lfFaceName, FaceFor(font.face).c_str(), LF_FACESIZE);
  HFONT created = CreateFontIndirectW(&wanted);
  cache.emplace(key, created);
  return created;
}
