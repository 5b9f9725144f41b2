// The sign-in window. Rows are in stacking order (first on top); none of the units overlap.
#include "account_handlers.h"
#include "images.h"
#include "app_windows.h"

namespace {
constexpr uint32_t kBlack = Rgb(0, 0, 0);

// startup.cpp and sign_in.cpp look up 编辑框_账号, 编辑框_密码 and 选择框1 by these exact names, so a rename
// here must be made there too. tabOrder is a number of its own, so moving a row changes the
// stacking but not the tab position. Within a row, the designated initialisers must keep the order
// in which UnitDef declares its fields.
const UnitDef kLoginUnits[] = {
    {.kind = UnitKind::Label, .name = "标签1", .x = 152, .y = 24, .width = 248, .height = 32,
     .text = "Tolvane卫监电子办公平台", .font = {"微软雅黑", 24, 700}, .textColour = Rgb(88, 48, 224)},
    {.kind = UnitKind::PicBtn, .name = "图形按钮1", .x = 80, .y = 16, .width = 55, .height = 49,
     .image = LoginEmblem, .transparentColour = Rgb(192, 192, 192)},
    {.kind = UnitKind::Label, .name = "标签2", .x = 72, .y = 72, .width = 56, .height = 24,
     .text = "账    号：", .textColour = kBlack},
    {.kind = UnitKind::EditBox, .name = "编辑框_账号", .x = 160, .y = 72, .width = 192, .height = 32,
     .flags = kTabStop, .tabOrder = 0},
    {.kind = UnitKind::Button, .name = "按钮_注册", .x = 392, .y = 72, .width = 64, .height = 24,
     .text = "账号注册", .flags = kTabStop, .tabOrder = 1, .onClick = OnRegisterAccountClicked},
    {.kind = UnitKind::Label, .name = "标签3", .x = 72, .y = 120, .width = 56, .height = 24,
     .text = "密    码：", .textColour = kBlack},
    {.kind = UnitKind::EditBox, .name = "编辑框_密码", .x = 160, .y = 120, .width = 192, .height = 32,
     .flags = kTabStop | kPassword, .tabOrder = 6},
    {.kind = UnitKind::Button, .name = "按钮2", .x = 392, .y = 128, .width = 64, .height = 24,
     .text = "密码找回", .flags = kTabStop, .tabOrder = 2, .onClick = OnRecoverPasswordClicked},
    {.kind = UnitKind::CheckBox, .name = "选择框1", .x = 272, .y = 160, .width = 88, .height = 24,
     .text = "记住密码", .textColour = kBlack, .flags = kTabStop, .tabOrder = 3},
    {.kind = UnitKind::Button, .name = "按钮_登录", .x = 96, .y = 200, .width = 128, .height = 40,
     .text = "登录", .flags = kTabStop, .tabOrder = 4, .onClick = OnLoginClicked},
    // "取消" does nothing when clicked.
    {.kind = UnitKind::Button, .name = "按钮1", .x = 272, .y = 200, .width = 128, .height = 40,
     .text = "取消", .flags = kTabStop, .tabOrder = 5},
};
}  // namespace

// The const object is visible to main.cpp only because app_windows.h declares it extern first;
// without that include it would have internal linkage. main names this window as the start-up
// window, so its created handler is what brings up the main window and writes a missing data.ini.
const WindowDef kLoginWindow{
    .name = kLoginWindowName,
    .caption = "",
    .width = 500,
    .height = 305,
    .flags = kEscCloses,
    .onCreated = OnLoginWindowCreated,
    .units = kLoginUnits,
};
