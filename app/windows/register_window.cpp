// The registration window. Rows are in stacking order (first on top): the title lies over the top
// strip of 分组框1, the buttons over 分组框2. The six units of 分组框1 are placed relative to it.
#include "account_handlers.h"
#include "app_windows.h"

namespace {
constexpr uint32_t kBlack = Rgb(0, 0, 0);

// A parent is given as text, so it must repeat the group box's name exactly. With 分组框1 at (8, 33),
// 编辑框_账号 at (80, 24) lands at (88, 57), and moving the box takes its six units along. The buttons
// have no parent: their y range 201 to 225 lies inside 分组框2's 185 to 233 only through their own
// coordinates, so moving that box means moving them too. Tab order runs from account through
// password, confirmation and register to exit, whatever the row order.
const UnitDef kRegisterUnits[] = {
    {.kind = UnitKind::TransLabel, .name = "透明标签1", .x = 104, .y = 5, .width = 96, .height = 32,
     .text = "注册新用户", .font = {nullptr, 19, 700}, .textColour = Rgb(0, 0, 255), .flags = kCentre},
    {.kind = UnitKind::Button, .name = "按钮_退出", .x = 184, .y = 201, .width = 72, .height = 24,
     .text = "退出", .flags = kTabStop, .tabOrder = 4, .onClick = OnRegisterExitClicked},
    {.kind = UnitKind::Button, .name = "按钮_注册", .x = 64, .y = 201, .width = 72, .height = 24,
     .text = "注册", .flags = kTabStop, .tabOrder = 3, .onClick = OnRegisterClicked},
    {.kind = UnitKind::GroupBox, .name = "分组框1", .x = 8, .y = 33, .width = 296, .height = 144,
     .text = "添加用户", .textColour = kBlack},
    {.kind = UnitKind::Label, .name = "标签2", .parent = "分组框1", .x = 16, .y = 24, .width = 56, .height = 24,
     .text = "账    号：", .textColour = kBlack},
    {.kind = UnitKind::EditBox, .name = "编辑框_账号", .parent = "分组框1", .x = 80, .y = 24, .width = 184,
     .height = 24, .flags = kTabStop, .tabOrder = 0},
    {.kind = UnitKind::Label, .name = "标签3", .parent = "分组框1", .x = 16, .y = 64, .width = 56, .height = 24,
     .text = "密    码：", .textColour = kBlack},
    {.kind = UnitKind::EditBox, .name = "编辑框_密码", .parent = "分组框1", .x = 80, .y = 64, .width = 184,
     .height = 24, .flags = kTabStop | kPassword, .tabOrder = 1},
    {.kind = UnitKind::Label, .name = "标签1", .parent = "分组框1", .x = 16, .y = 104, .width = 56, .height = 24,
     .text = "确认密码：", .textColour = kBlack},
    {.kind = UnitKind::EditBox, .name = "编辑框_密码1", .parent = "分组框1", .x = 80, .y = 104, .width = 184,
     .height = 24, .flags = kTabStop | kPassword, .tabOrder = 2},
    {.kind = UnitKind::GroupBox, .name = "分组框2", .x = 8, .y = 185, .width = 296, .height = 48},
};
}  // namespace

// A const at namespace scope is local to its file unless an extern declaration comes before it, so
// other files can reach this definition only through one.
const WindowDef kRegisterWindow{
    .name = kRegisterWindowName,
    .caption = "",
    .width = 322,
    .height = 274,
    .flags = kEscCloses,
    .onDestroyed = OnRegisterWindowDestroyed,
    .units = kRegisterUnits,
};
