/*
 * A 200-by-62 dialog-unit window shown while shooting times are read. It holds a fixed line, a
 * line IDC_PROGRESS_TEXT that starts empty, and Cancel as its default button.
 */
#include "ResourceTables.h"

#include "resource.h"

namespace {

constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

// SS_NOPREFIX keeps an "&" in either text shown as itself, not as an access key.
constexpr ControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static, u8"撮影日時を読んでいます。",
     10, 10, 180, 8, kChild | SS_NOPREFIX},
    {IDC_PROGRESS_TEXT, ControlKind::Static, u8"",
     10, 24, 180, 8, kChild | SS_NOPREFIX},
    {IDCANCEL, ControlKind::PushButton, u8"キャンセル",
     140, 40, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
};

}  // namespace

constinit const DialogTemplate g_shotTimeProgressTemplate{
    IDD_SHOT_TIME_PROGRESS,
    u8"撮影日時順に並べ替え",
    0, 0, 200, 62,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    u8"ＭＳ Ｐゴシック",
    9,
    0,
    kControls,
};
