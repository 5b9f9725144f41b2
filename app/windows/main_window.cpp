// The main window: header, search bar, three zone buttons, the strip-less zone tab with one
// container per page, and the side column. Rows are in stacking order, the first on top; a
// container comes before the units inside it.
#include "images.h"
#include "launch_targets.h"
#include "main_handlers.h"
#include "app_windows.h"

namespace {
// Serves as the back colour of the header title, the zone tab, the three page containers and the
// padlock caption, so that they blend into the window. The window's own background is written out
// as Rgb(0, 0, 0) in kMainWindow, so a new shade has to be set in both places, or these units show
// up as rectangles of another colour.
constexpr uint32_t kBlack = Rgb(0, 0, 0);
// Text colour of the two labels that sit on black, the header title and the padlock caption. It
// has to contrast with kBlack, so change the two together.
constexpr uint32_t kWhite = Rgb(255, 255, 255);

// The order is a contract with the engine table in main_handlers.cpp, which pairs each item's
// index with an address: 0 百度, 1 搜狗, 2 360搜索. Choosing 搜狗 makes the selection 1, so
// OnSearchClicked joins SogouSearchBase, "/sogou?query=" and the typed text. Swapping two items
// here alone would send searches to the wrong engine, and a fourth item without a row there would
// open nothing. The table there has the same name, but each stands in its own unnamed namespace,
// so they do not clash.
constexpr const char* kEngines[] = {"百度", "搜狗", "360搜索"};
// Position is the page number shared by three places: this list, the .page of the containers 图片框2
// to 图片框4, and the template argument of OnZoneButtonClicked. For example, 图形按钮16 writes 1 to the
// tab's CurrentPage, which brings up 图片框3 with the internet-plus tiles. To move or add a page,
// change all three together, since the compiler does not check that they agree.
constexpr const char* kZonePages[] = {"办公专区", "互联网“+”专区", "休闲专区"};

// Tab order: search bar, then the page units (page 1, page 2), then the side column top to bottom.
enum TabOrder {
  // The enumerators number themselves from 0, so the search text is 0 and the engine choice 1. A
  // new name put in the middle shifts the later ones without any row being edited. The enum is
  // unscoped, so its values convert to the integer that .tabOrder takes without a cast. The text
  // box comes first here although its row in kUnits follows the combo box, because there the combo
  // box has to be on top.
  kTabSearchText, kTabEngine,
  // These are 2, 3 and 4: the title button of page 1, then the text box and button of the movie
  // search on page 2. The office page has no entry because it holds nothing but picture buttons,
  // and no picture button in this window sets kTabStop. A unit that is to be reached by Tab needs
  // both the flag and a number from this enum.
  kTabPageTitle, kTabMovieText, kTabMovieSearch,
  // Numbers 5 to 12, one for each push button of the side column. Where two buttons share a row,
  // the left one comes first: 公出报告单 at x 1168 is 6 and 请假条 at x 1257 is 7, both at y 296. Keep
  // this order in step with the coordinates when a button moves, since nothing derives one from
  // the other.
  kTabExam, kTabTripReport, kTabLeave, kTabAttendanceSystem, kTabAttendanceCloud, kTabAddressBook,
  kTabWorkNews, kTabKeyWork,
};

using enum UnitKind;

// A unit with a .parent is placed relative to that parent: 图形按钮1 at (54, 41) lies in 图片框2 at (9,
// 13) of the tab at (280, 160), so at about (343, 214) in the window. Moving a container therefore
// carries its tiles along. Some overlaps rely on row order: 按钮8 ends at y 424 while 图片框1 starts at
// y 417, so the photo must stay after it. main_handlers.h finds 选择夹1, 编辑框1, 组合框1 and 编辑框2 by name,
// so rename them in both places. Each OpenTargetHandler<...> is a separate plain function with its
// target fixed at compile time.
const UnitDef kUnits[] = {
    // Header, emblem on top of its left end, and the two separator bars.
    {.kind = PicBtn, .name = "图形按钮27", .x = 377, .y = 8, .width = 96, .height = 81, .image = MainEmblem},
    {.kind = Label, .name = "标签1", .x = 424, .y = 32, .width = 576, .height = 48,
     .text = "Tolvane卫监信息化办公索引平台", .font = {"微软雅黑", 35, 700}, .textColour = kWhite,
     .backColour = kBlack, .flags = kCentre},
    {.kind = Label, .name = "标签3", .x = 16, .y = 94, .width = 1312, .height = 8},
    {.kind = Label, .name = "标签4", .x = 16, .y = 576, .width = 1312, .height = 8},

    // Search bar: the engine choice lies over the right end of the text box.
    {.kind = ComboBox, .name = "组合框1", .x = 888, .y = 112, .width = 72, .height = 20,
     .textColour = Rgb(255, 0, 0), .flags = kHandPointer | kTabStop, .tabOrder = kTabEngine,
     .items = kEngines, .itemHeightExtra = 1, .droppedHeight = 160},
    {.kind = EditBox, .name = "编辑框1", .x = 328, .y = 112, .width = 640, .height = 40,
     .font = {nullptr, 24, 700}, .textColour = Rgb(0, 0, 255), .flags = kTabStop, .tabOrder = kTabSearchText},
    {.kind = PicBtn, .name = "图形按钮23", .x = 968, .y = 106, .width = 168, .height = 51,
     .image = SearchButton, .flags = kHandPointer, .onClick = OnSearchClicked},

    // Zone buttons.
    {.kind = PicBtn, .name = "图形按钮15", .x = 32, .y = 200, .width = 216, .height = 64,
     .image = ZoneOffice, .flags = kHandPointer, .onClick = OnZoneButtonClicked<0>},
    {.kind = PicBtn, .name = "图形按钮16", .x = 28, .y = 288, .width = 216, .height = 64,
     .image = ZoneInternet, .flags = kHandPointer, .onClick = OnZoneButtonClicked<1>},
    {.kind = PicBtn, .name = "图形按钮17", .x = 31, .y = 378, .width = 216, .height = 64,
     .image = ZoneLeisure, .flags = kHandPointer, .onClick = OnZoneButtonClicked<2>},

    // The zone tab (no strip: page titles are kept, never drawn) over the left edge of 图片框1.
    {.kind = Tab, .name = "选择夹1", .x = 280, .y = 160, .width = 872, .height = 408,
     .backColour = kBlack, .items = kZonePages},
    {.kind = PicBox, .name = "图片框2", .parent = "选择夹1", .page = 0, .x = 9, .y = 13, .width = 855,
     .height = 379, .image = PageBackground, .backColour = kBlack},
    {.kind = PicBox, .name = "图片框3", .parent = "选择夹1", .page = 1, .x = 19, .y = 7, .width = 860,
     .height = 376, .image = PageBackground, .backColour = kBlack},
    {.kind = PicBox, .name = "图片框4", .parent = "选择夹1", .page = 2, .x = 8, .y = 12, .width = 856,
     .height = 376, .image = PageBackground, .backColour = kBlack},

    // Office page: top row, then bottom row, left to right.
    {.kind = PicBtn, .name = "图形按钮1", .parent = "图片框2", .x = 54, .y = 41, .width = 136, .height = 107,
     .image = OfficeWorkPlans, .flags = kHandPointer, .onClick = OpenTargetHandler<kWorkPlans>},
    {.kind = PicBtn, .name = "图形按钮6", .parent = "图片框2", .x = 265, .y = 41, .width = 128, .height = 107,
     .image = OfficeWorkSummaries, .flags = kHandPointer, .onClick = OpenTargetHandler<kWorkSummaries>},
    {.kind = PicBtn, .name = "图形按钮4", .parent = "图片框2", .x = 456, .y = 48, .width = 135, .height = 107,
     .image = OfficeWorkRules, .flags = kHandPointer, .onClick = OpenTargetHandler<kWorkRules>},
    {.kind = PicBtn, .name = "图形按钮7", .parent = "图片框2", .x = 667, .y = 49, .width = 136, .height = 104,
     .image = OfficeCourseware, .flags = kHandPointer, .onClick = OpenTargetHandler<kCourseware>},
    {.kind = PicBtn, .name = "图形按钮10", .parent = "图片框2", .x = 52, .y = 197, .width = 133, .height = 115,
     .image = OfficeIncomingRegister, .flags = kHandPointer, .onClick = OpenTargetHandler<kIncomingRegister>},
    {.kind = PicBtn, .name = "图形按钮9", .parent = "图片框2", .x = 261, .y = 199, .width = 141, .height = 115,
     .image = OfficeSpecialTasks, .flags = kHandPointer, .onClick = OpenTargetHandler<kSpecialTasks>},
    {.kind = PicBtn, .name = "图形按钮2", .parent = "图片框2", .x = 453, .y = 200, .width = 135, .height = 104,
     .image = OfficeArchiveLedgers, .flags = kHandPointer, .onClick = OpenTargetHandler<kArchiveLedgers>},
    {.kind = PicBtn, .name = "图形按钮11", .parent = "图片框2", .x = 667, .y = 202, .width = 144, .height = 112,
     .image = OfficeCommonFolders, .flags = kHandPointer, .onClick = OpenTargetHandler<kCommonFolders>},

    // Internet-plus page: the title button, then two rows of five tiles.
    {.kind = Button, .name = "按钮2", .parent = "图片框3", .x = 188, .y = 19, .width = 480, .height = 32,
     .text = "§Tolvane县卫生监督大数据展示平台§", .font = {"方正粗黑宋简体", 21, 700}, .flags = kTabStop,
     .tabOrder = kTabPageTitle},
    {.kind = PicBtn, .name = "图形按钮25", .parent = "图片框3", .x = 39, .y = 72, .width = 139, .height = 105,
     .image = NetOfficeSystem, .flags = kHandPointer, .onClick = OpenTargetHandler<kDingTalkClient>},
    {.kind = PicBtn, .name = "图形按钮8", .parent = "图片框3", .x = 196, .y = 71, .width = 140, .height = 107,
     .image = NetNationalReport, .flags = kHandPointer, .onClick = OpenTargetHandler<kNationalReport>},
    {.kind = PicBtn, .name = "图形按钮5", .parent = "图片框3", .x = 356, .y = 70, .width = 140, .height = 114,
     .image = NetProvincialReport, .flags = kHandPointer, .onClick = OpenTargetHandler<kProvincialReport>},
    {.kind = PicBtn, .name = "图形按钮12", .parent = "图片框3", .x = 515, .y = 78, .width = 140, .height = 107,
     .image = NetElectronicArchive, .flags = kHandPointer, .onClick = OpenTargetHandler<kSiteColumn180>},
    {.kind = PicBtn, .name = "图形按钮21", .parent = "图片框3", .x = 678, .y = 81, .width = 135, .height = 111,
     .image = NetArchiveManagement, .flags = kHandPointer, .onClick = OpenTargetHandler<kArchiveManagement>},
    {.kind = PicBtn, .name = "图形按钮18", .parent = "图片框3", .x = 39, .y = 215, .width = 140, .height = 109,
     .image = NetInfoSharing, .flags = kHandPointer, .onClick = OpenTargetHandler<kInfoSharing>},
    {.kind = PicBtn, .name = "图形按钮19", .parent = "图片框3", .x = 200, .y = 216, .width = 136, .height = 112,
     .image = NetCaseHandling, .flags = kHandPointer, .onClick = OpenTargetHandler<kCaseHandling>},
    {.kind = PicBtn, .name = "图形按钮20", .parent = "图片框3", .x = 357, .y = 213, .width = 143, .height = 114,
     .image = NetBigData, .flags = kHandPointer, .onClick = OpenTargetHandler<kBigDataPlatform>},
    {.kind = PicBtn, .name = "图形按钮3", .parent = "图片框3", .x = 517, .y = 218, .width = 136, .height = 112,
     .image = NetOfficeSite, .flags = kHandPointer, .onClick = OpenTargetHandler<kOrganisationSite>},
    {.kind = PicBtn, .name = "图形按钮26", .parent = "图片框3", .x = 679, .y = 219, .width = 136, .height = 110,
     .image = NetDashboard, .flags = kHandPointer, .onClick = OpenTargetHandler<kDashboard>},

    // Leisure page: the movie search line, the messenger and music tiles, the movie and game pictures.
    {.kind = EditBox, .name = "编辑框2", .parent = "图片框4", .x = 88, .y = 44, .width = 584, .height = 40,
     .font = {nullptr, 21, 400}, .textColour = Rgb(0, 0, 128), .flags = kTabStop, .tabOrder = kTabMovieText},
    {.kind = Button, .name = "按钮1", .parent = "图片框4", .x = 672, .y = 44, .width = 104, .height = 41,
     .text = "搜电影", .font = {nullptr, 24, 700}, .flags = kHandPointer | kTabStop,
     .tabOrder = kTabMovieSearch, .onClick = OnMovieSearchClicked},
    {.kind = PicBtn, .name = "图形按钮28", .parent = "图片框4", .x = 72, .y = 108, .width = 136, .height = 112,
     .image = LeisureDingTalk, .flags = kHandPointer, .onClick = OpenTargetHandler<kDingTalkMessenger>},
    {.kind = PicBtn, .name = "图形按钮29", .parent = "图片框4", .x = 272, .y = 112, .width = 136, .height = 104,
     .image = LeisureWeChat, .flags = kHandPointer, .onClick = OpenTargetHandler<kWebChat>},
    {.kind = PicBtn, .name = "图形按钮30", .parent = "图片框4", .x = 466, .y = 113, .width = 136, .height = 112,
     .image = LeisureTim, .flags = kHandPointer, .onClick = OpenTargetHandler<kTimMessenger>},
    {.kind = PicBtn, .name = "图形按钮31", .parent = "图片框4", .x = 653, .y = 114, .width = 144, .height = 112,
     .image = LeisureMusic, .flags = kHandPointer, .onClick = OpenTargetHandler<kMusicPage>},
    {.kind = PicBtn, .name = "图形按钮13", .parent = "图片框4", .x = 80, .y = 236, .width = 128, .height = 128,
     .image = LeisureMovieButton, .flags = kHandPointer, .onClick = OpenTargetHandler<kMovieSite>},
    {.kind = PicBtn, .name = "图形按钮22", .parent = "图片框4", .x = 225, .y = 258, .width = 408, .height = 82,
     .image = LeisureFilmStrip, .flags = kHandPointer, .onClick = OpenTargetHandler<kMovieSite>},
    {.kind = PicBtn, .name = "图形按钮24", .parent = "图片框4", .x = 664, .y = 260, .width = 112, .height = 80,
     .image = LeisureGame, .flags = kHandPointer, .onClick = OpenTargetHandler<kGame>},

    // Side column. The caption lies over the lower edge of the padlock badge, so it stays readable.
    {.kind = Label, .name = "标签6", .x = 1216, .y = 200, .width = 56, .height = 24, .text = "唤醒锁屏！",
     .textColour = kWhite, .backColour = kBlack},
    {.kind = PicBtn, .name = "图形按钮14", .x = 1192, .y = 120, .width = 104, .height = 96, .image = LockBadge,
     .flags = kHandPointer, .onClick = OpenTargetHandler<kScreenLock>},
    {.kind = Button, .name = "按钮9", .x = 1168, .y = 264, .width = 152, .height = 32, .text = "在线考试系统",
     .flags = kTabStop, .tabOrder = kTabExam, .onClick = OpenTargetHandler<kExamSystem>},
    {.kind = Button, .name = "按钮3", .x = 1168, .y = 296, .width = 88, .height = 32, .text = "公出报告单",
     .flags = kTabStop, .tabOrder = kTabTripReport, .onClick = OpenTargetHandler<kTripReportForm>},
    {.kind = Button, .name = "按钮4", .x = 1257, .y = 296, .width = 63, .height = 32, .text = "请假条",
     .flags = kTabStop, .tabOrder = kTabLeave, .onClick = OpenTargetHandler<kLeaveForm>},
    {.kind = Button, .name = "按钮5", .x = 1168, .y = 328, .width = 80, .height = 32, .text = "单位人员考勤系统",
     .flags = kTabStop, .tabOrder = kTabAttendanceSystem, .onClick = OpenTargetHandler<kAttendanceSystem>},
    {.kind = Button, .name = "按钮10", .x = 1248, .y = 328, .width = 72, .height = 32, .text = "智能考勤",
     .flags = kTabStop, .tabOrder = kTabAttendanceCloud, .onClick = OpenTargetHandler<kAttendanceCloud>},
    {.kind = Button, .name = "按钮6", .x = 1168, .y = 360, .width = 72, .height = 32, .text = "通讯录",
     .flags = kTabStop, .tabOrder = kTabAddressBook, .onClick = OpenTargetHandler<kAddressBook>},
    {.kind = Button, .name = "按钮7", .x = 1240, .y = 360, .width = 80, .height = 32, .text = "工作动态",
     .flags = kTabStop, .tabOrder = kTabWorkNews, .onClick = OpenTargetHandler<kWorkNews>},
    {.kind = Button, .name = "按钮8", .x = 1168, .y = 392, .width = 152, .height = 32, .text = "重点工作登记表",
     .flags = kTabStop, .tabOrder = kTabKeyWork, .onClick = OpenTargetHandler<kKeyWorkRegister>},
    {.kind = PicBox, .name = "图片框1", .x = 1146, .y = 417, .width = 176, .height = 160, .image = OfficersPhoto},
};
}  // namespace

// Loaded from two places: OnLoginWindowCreated opens it without waiting, while OnLoginClicked
// opens it modally and goes on only after it closes. There is no created handler, so whatever it
// shows at first comes from this definition and the rows above, and set-up that both paths need
// belongs here rather than in either caller. Positions are fixed numbers, so the size must leave
// room for them: the separator bars reach x 1328 (16 + 1312) and the lower one ends at y 584 (576
// + 8), inside 1351 by 683.
const WindowDef kMainWindow{
    .name = kMainWindowName,
    .caption = "Tolvane卫监电子办公平台",
    .width = 1351,
    .height = 683,
    .background = Rgb(0, 0, 0),
    .flags = kEscCloses | kDragByBackground | kKeepTitleActive,
    .units = kUnits,
};
