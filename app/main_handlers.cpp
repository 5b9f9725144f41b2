#include "main_handlers.h"

#include "settings.h"
#include "texts.h"

namespace {
struct SearchEngine {
  int32_t index;  // item of 组合框1
  const char* base;
  const char* query;
};

constexpr SearchEngine kEngines[] = {
    {0, BaiduSearchBase, "/s?wd="},
    {1, SogouSearchBase, "/sogou?query="},
    {2, Search360Base, "/s?q="},
};

int32_t ChosenEngine(Runtime& rt) {
  Value selection = rt.ReadUnitProperty(kMainWindowName, kEngineChoice, Property::CurrentSelection);
  const int32_t* index = std::get_if<int32_t>(&selection);
  return index ? *index : -1;
}

Text ReadText(Runtime& rt, const char* unit) {
  Value text = rt.ReadUnitProperty(kMainWindowName, unit, Property::Text);
  const Text* found = std::get_if<Text>(&text);
  return found ? *found : Text{};
}
}  // namespace

void OnSearchClicked(Runtime& rt) {
  // Each engine is tested on a fresh reading of the selection; nothing in between changes it, so a
  // click opens at most one address. The typed text goes into the address exactly as typed, GBK
  // bytes and all, with nothing trimmed or escaped.
  for (const SearchEngine& engine : kEngines) {
    if (ChosenEngine(rt) != engine.index) continue;
    Text typed = ReadText(rt, kSearchText);
    rt.OpenWebPage(JoinTexts({engine.base, engine.query, typed}));
  }
}

void OnMovieSearchClicked(Runtime& rt) {
  Text title = ReadText(rt, kMovieSearchText);
  rt.OpenWebPage(JoinTexts({MovieSiteBase, "/search-", title, ".html"}));
}
