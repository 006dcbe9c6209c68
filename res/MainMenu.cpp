#include "ResourceTables.h"

#include "resource.h"

namespace {

constexpr MenuItemTemplate kFileItems[] = {
    {ID_FILE_SELECT_ADD, u8"ファイルを選択して追加(&A)"},
    {ID_FILE_ADD_ALL, u8"現在のディレクトリから全ファイルを追加(&D)"},
    {0, nullptr},
    {ID_FILE_CLOSE_WINDOW, u8"閉じる(&X)"},
};

// The item after the tab is the key that runs it anywhere in the program.
constexpr MenuItemTemplate kViewItems[] = {
    {ID_VIEW_PREVIEW, u8"プレビュー(&P)\tF3", MENU_CHECKABLE},
};

constexpr MenuItemTemplate kHelpItems[] = {
    {ID_HELP_VERSION, u8"バージョン情報(&V)"},
};

constexpr PopupTemplate kPopups[] = {
    {u8"ファイル(&F)", kFileItems},
    {u8"表示(&V)", kViewItems},
    {u8"ヘルプ(&H)", kHelpItems},
};

// F3 reaches the main window from the rename dialog too, as the menu's
// accelerators do in every window of the program.
constexpr AcceleratorTemplate kAccelerators[] = {
    {VK_F3, ID_VIEW_PREVIEW},
};

}  // namespace

constinit const MenuTemplate g_mainMenuTemplate{IDR_MAIN_MENU, kPopups, kAccelerators};
