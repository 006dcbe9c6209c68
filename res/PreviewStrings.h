#pragma once
// The preview's texts: the one line that says why a file
// shows no picture, and the words of the line under the picture.


inline constexpr const char8_t* kPreviewGone = u8"ファイルが見つかりません";
inline constexpr const char8_t* kPreviewUnreadable = u8"ファイルを読めません";
inline constexpr const char8_t* kPreviewFolder = u8"フォルダーです";
inline constexpr const char8_t* kPreviewSpecialFile = u8"通常のファイルではないため開きません";
inline constexpr const char8_t* kPreviewEmpty = u8"空のファイルです";
inline constexpr const char8_t* kPreviewUnnamable = u8"この名前のファイルは開けません";
inline constexpr const char8_t* kPreviewTooLarge = u8"画像が大きすぎるため表示しません";
inline constexpr const char8_t* kPreviewBrokenImage = u8"画像を読み取れません";
inline constexpr const char8_t* kPreviewBrokenPdf = u8"PDF を読み取れません";
inline constexpr const char8_t* kPreviewLockedPdf = u8"パスワードで保護された PDF です";
inline constexpr const char8_t* kPreviewBrokenVideo = u8"動画からコマを取り出せません";
inline constexpr const char8_t* kPreviewBrokenRaw = u8"RAW ファイルにプレビュー画像がありません";
inline constexpr const char8_t* kPreviewNotShown = u8"この種類のファイルはプレビューできません";
inline constexpr const char8_t* kPreviewNoDecoder = u8"この種類のファイルを表示する部品を読み込めません";

// Units and labels of the facts; a number stands before a unit, after a label.
inline constexpr const char8_t* kPreviewBytes = u8"バイト";
inline constexpr const char8_t* kPreviewPages = u8"ページ";
inline constexpr const char8_t* kPreviewShot = u8"撮影";
inline constexpr const char8_t* kPreviewPlayingTime = u8"再生時間";
