// The main window's definition: containment, pages, images against unit sizes, bindings, tab order.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "images.h"
#include "app_windows.h"

namespace {
// The row is kept next to the pointer because the order of rows carries meaning: parents come
// before children, and upper units before those they cover.
struct Found {
  const UnitDef* unit;
  size_t row;
};

// `emplace` keeps the first row of a repeated name and drops the later ones, so a map smaller than
// the unit table reveals duplicates.
std::map<std::string, Found> UnitsByName() {
  std::map<std::string, Found> units;
  for (size_t row = 0; row < kMainWindow.units.size(); ++row)
    units.emplace(kMainWindow.units[row].name, Found{&kMainWindow.units[row], row});
  return units;
}

// An unknown name is recorded as a failure, but the test goes on with a placeholder label. That
// one is static because the caller receives a reference, which must outlive this call.
const UnitDef& Unit(std::string_view name) {
  for (const UnitDef& unit : kMainWindow.units)
    if (name == unit.name) return unit;
  ADD_FAILURE() << "no unit " << name;
  static const UnitDef none{.kind = UnitKind::Label, .name = "?"};
  return none;
}

const ImageInfo* FindImage(uint16_t number) {
  for (const ImageInfo& image : kImages)
    if (image.number == number) return &image;
  return nullptr;
}

// Direct children only, in row order. The null check has to come first, since a top-level unit has
// no parent name to compare.
std::vector<const UnitDef*> ChildrenOf(std::string_view parent) {
  std::vector<const UnitDef*> children;
  for (const UnitDef& unit : kMainWindow.units)
    if (unit.parent && parent == unit.parent) children.push_back(&unit);
  return children;
}

TEST(MainWindowDefinition, Window) {
  EXPECT_STREQ(kMainWindow.name, "MainWindow");
  EXPECT_STREQ(kMainWindow.caption, "Tolvane卫监电子办公平台");
  EXPECT_EQ(kMainWindow.width, 1351);
  EXPECT_EQ(kMainWindow.height, 683);
  EXPECT_EQ(kMainWindow.background, Rgb(0, 0, 0));
  // The flags are compared as a whole, so a further flag on the window fails as well as a missing
  // one.
  EXPECT_EQ(kMainWindow.flags, kEscCloses | kDragByBackground | kKeepTitleActive);
  EXPECT_EQ(kMainWindow.onCreated, nullptr);
  EXPECT_EQ(kMainWindow.onDestroyed, nullptr);
}

// Names are unique, every parent is an earlier row (so it exists when its children are built),
// and only the tab's containers carry a page.
TEST(MainWindowDefinition, ParentsExistAndComeFirst) {
  auto units = UnitsByName();
  EXPECT_EQ(units.size(), kMainWindow.units.size()) << "duplicate unit names";
  for (const auto& [name, found] : units) {
    const UnitDef& unit = *found.unit;
    if (unit.parent) {
      auto parent = units.find(unit.parent);
      // This must be an ASSERT: the next line dereferences the iterator, which would be end() for
      // a missing parent.
      ASSERT_NE(parent, units.end()) << name << " in missing " << unit.parent;
      EXPECT_LT(parent->second.row, found.row) << name;
    }
    bool onTab = unit.parent && std::string_view(unit.parent) == "选择夹1";
    // The check runs both ways: a child of the tab without a page fails, and so does a unit
    // elsewhere that has one.
    EXPECT_EQ(unit.page >= 0, onTab) << name;
  }
}

TEST(MainWindowDefinition, OneContainerPerPage) {
  const char* containers[] = {"图片框2", "图片框3", "图片框4"};
  auto onTab = ChildrenOf("选择夹1");
  ASSERT_EQ(onTab.size(), 3u);
  // The page number ties three things together: the container, its `page` value and the tab
  // caption at the same index. Page 0 is the first container and the first caption.
  for (int page = 0; page < 3; ++page) {
    const UnitDef& box = Unit(containers[page]);
    EXPECT_EQ(box.kind, UnitKind::PicBox);
    EXPECT_STREQ(box.parent, "选择夹1");
    EXPECT_EQ(box.page, page) << box.name;
    EXPECT_EQ(box.image, PageBackground);
    EXPECT_EQ(box.backColour, Rgb(0, 0, 0));
  }
  const UnitDef& tab = Unit("选择夹1");
  ASSERT_EQ(tab.items.size(), 3u);
  EXPECT_STREQ(tab.items[0], "办公专区");
  EXPECT_STREQ(tab.items[1], "互联网“+”专区");
  EXPECT_STREQ(tab.items[2], "休闲专区");
}

// What each page holds, and how the tiles' images compare with their units: the images are at
// least as large as the units within these margins, so no tile shows a black strip.
TEST(MainWindowDefinition, PageTilesAndTheirImages) {
  // `units` counts direct children of any kind, while the four limits apply to picture buttons
  // only. They bound image size minus unit size, both ends included: an image 205 wide on a unit
  // 200 wide gives 5, which fits 0 to 8 but would fail a limit of 4.
  struct Page { const char* box; size_t units; int minW, maxW, minH, maxH; };
  const Page pages[] = {
      {"图片框2", 8, 0, 8, 0, 8},    // office: eight tiles
      {"图片框3", 11, 1, 8, 1, 9},   // internet-plus: ten tiles and the title button
      {"图片框4", 9, 0, 12, 2, 7},   // leisure: seven tiles and the movie search line
  };
  for (const auto& page : pages) {
    auto units = ChildrenOf(page.box);
    EXPECT_EQ(units.size(), page.units) << page.box;
    for (const UnitDef* unit : units) {
      if (unit->kind != UnitKind::PicBtn) continue;
      const ImageInfo* image = FindImage(unit->image);
      ASSERT_NE(image, nullptr) << unit->name;
      EXPECT_EQ(image->kind, PngKind::Rgb) << unit->name;
      int dw = image->width - unit->width, dh = image->height - unit->height;
      EXPECT_TRUE(dw >= page.minW && dw <= page.maxW) << unit->name << " wider by " << dw;
      EXPECT_TRUE(dh >= page.minH && dh <= page.maxH) << unit->name << " taller by " << dh;
    }
  }
}

TEST(MainWindowDefinition, PictureButtons) {
  for (const UnitDef& unit : kMainWindow.units) {
    if (unit.kind != UnitKind::PicBtn) continue;
    EXPECT_NE(FindImage(unit.image), nullptr) << unit.name;
    EXPECT_FALSE(unit.flags & kTabStop) << unit.name;
    EXPECT_EQ(unit.backColour, kDefaultColour) << unit.name;
    EXPECT_EQ(unit.transparentColour, kNoColour) << unit.name;
    // One picture button is mere decoration. It must have neither the hand pointer nor a handler,
    // and every other picture button must have both.
    bool emblem = std::string_view(unit.name) == "图形按钮27";
    EXPECT_EQ(bool(unit.flags & kHandPointer), !emblem) << unit.name;
    EXPECT_EQ(unit.onClick == nullptr, emblem) << unit.name;
  }
  EXPECT_EQ(Unit("图形按钮27").image, MainEmblem);
}

TEST(MainWindowDefinition, UnitsThatDoNothing) {
  for (const char* name : {"标签6", "图片框1", "按钮2", "图形按钮27", "标签1", "编辑框1", "组合框1", "编辑框2"})
    EXPECT_EQ(Unit(name).onClick, nullptr) << name;
  const UnitDef& title = Unit("按钮2");
  EXPECT_STREQ(title.text, "§Tolvane县卫生监督大数据展示平台§");
  EXPECT_STREQ(title.font.face, "方正粗黑宋简体");
  EXPECT_EQ(title.font.height, 21);
  EXPECT_EQ(title.font.weight, 700);
}

// Overlapping units: the row listed first lies on top.
TEST(MainWindowDefinition, StackingOfOverlaps) {
  // The lookups below use at(), which throws for a missing name, so a renamed unit fails the test
  // instead of passing unnoticed.
  auto units = UnitsByName();
  const std::pair<const char*, const char*> above[] = {
      {"组合框1", "编辑框1"}, {"图形按钮27", "标签1"}, {"选择夹1", "图片框1"}, {"标签6", "图形按钮14"}};
  for (const auto& [top, below] : above) EXPECT_LT(units.at(top).row, units.at(below).row) << top << " over " << below;
}

// The order of the engine names matters: the search handler picks its address by the selected
// index, 0 to 2, so swapping two items here would send searches to the wrong site.
TEST(MainWindowDefinition, SearchBar) {
  const UnitDef& engines = Unit("组合框1");
  ASSERT_EQ(engines.items.size(), 3u);
  EXPECT_STREQ(engines.items[0], "百度");
  EXPECT_STREQ(engines.items[1], "搜狗");
  EXPECT_STREQ(engines.items[2], "360搜索");
  EXPECT_EQ(engines.textColour, Rgb(255, 0, 0));
  EXPECT_EQ(engines.itemHeightExtra, 1);
  EXPECT_EQ(engines.droppedHeight, 160);
  EXPECT_TRUE(engines.flags & kHandPointer);
  EXPECT_STREQ(Unit("编辑框2").parent, "图片框4");
  EXPECT_STREQ(Unit("按钮1").parent, "图片框4");
  EXPECT_STREQ(Unit("按钮1").text, "搜电影");
}

// Tab stops: the search bar, the page units, then the side column from top to bottom.
TEST(MainWindowDefinition, TabOrder) {
  // One slot per unit is the most that can be needed; an empty string marks a slot as free.
  std::vector<std::string> order(kMainWindow.units.size());
  size_t stops = 0;
  for (const UnitDef& unit : kMainWindow.units) {
    if (!(unit.flags & kTabStop)) {
      EXPECT_EQ(unit.tabOrder, -1) << unit.name;
      continue;
    }
    ++stops;
    // Both bounds are ASSERTs because the value is used as an index right after them.
    ASSERT_GE(unit.tabOrder, 0) << unit.name;
    ASSERT_LT(size_t(unit.tabOrder), order.size()) << unit.name;
    EXPECT_EQ(order[unit.tabOrder], "") << "two units at " << unit.tabOrder;
    order[unit.tabOrder] = unit.name;
  }
  // Cutting to the number of stops exposes gaps. If 13 stops used 0 to 11 and 13, slot 12 would
  // stay empty and the last name would be cut off, so the comparison fails.
  order.resize(stops);
  EXPECT_EQ(order, (std::vector<std::string>{"编辑框1", "组合框1", "按钮2", "编辑框2", "按钮1", "按钮9", "按钮3",
                                             "按钮4", "按钮5", "按钮10", "按钮6", "按钮7", "按钮8"}));
}
}  // namespace
