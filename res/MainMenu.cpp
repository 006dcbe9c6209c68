#include "ResourceTables.h"

#include "resource.h"

namespace {

constexpr MenuItemTemplate kFileItems[] = {
    {ID_FILE_SELECT_ADD, u8"ファイルを選択して追加(&A)"},
    {ID_FILE_ADD_ALL, u8"現在のディレクトリから全ファイルを追加(&D)"},
    {0, nullptr},
    {ID_FILE_CLOSE_WINDOW, u8"閉じる(&X)"},
};

// The key after the tab runs the item while the main window is active; in an
// edit field Ctrl+Z and Ctrl+Y stay the field's own. F3, an accelerator, runs
// the preview's item from every window of the program.
constexpr MenuItemTemplate kEditItems[] = {
    {ID_EDIT_UNDO, u8"元に戻す(&U)\tCtrl+Z"},
    {ID_EDIT_REDO, u8"やり直し(&R)\tCtrl+Y"},
};

constexpr MenuItemTemplate kViewItems[] = {
    {ID_VIEW_PREVIEW, u8"プレビュー(&P)\tF3", MENU_CHECKABLE},
    {0, nullptr},
    {ID_VIEW_SHOT_TIME_SORT, u8"撮影日時順に並べ替え(&S)"},
    {0, nullptr},
    {ID_VIEW_COMPANIONS, u8"関連ファイルも一緒に変更(&G)", MENU_CHECKABLE},
};

constexpr MenuItemTemplate kHelpItems[] = {
    {ID_HELP_VERSION, u8"バージョン情報(&V)"},
};

constexpr PopupTemplate kPopups[] = {
    {u8"ファイル(&F)", kFileItems},
    {u8"編集(&E)", kEditItems},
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
