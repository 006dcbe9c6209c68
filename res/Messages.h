#pragma once
// The texts of the program's message boxes.

inline constexpr const char8_t* kMsgEnterDirectory = u8"ディレクトリ名を入力してください。";
inline constexpr const char8_t* kMsgDirectoryNotFound = u8"指定されたディレクトリが見つかりません・・・。";
inline constexpr const char8_t* kMsgSelectFile = u8"ファイルを選択してください";
inline constexpr const char8_t* kMsgCannotRename = u8"そのファイル名はできないなぁ。";
inline constexpr const char8_t* kMsgTooManyFiles =
    u8"ファイルが多すぎます。指定するファイル数をもうすこし 少なくしてみましょう。";
// Not a placeholder: "sss" is the text this message has always shown.
inline constexpr const char8_t* kMsgInvalidFileName = u8"sss";
inline constexpr const char8_t* kMsgUndoNameTaken =
    u8"元の名前のファイルがすでにあるため、元に戻せません。";
inline constexpr const char8_t* kMsgUndoFileGone = u8"ファイルが見つからないため、元に戻せません。";
inline constexpr const char8_t* kMsgUndoFailed = u8"元に戻せませんでした。";
inline constexpr const char8_t* kMsgRedoNameTaken =
    u8"新しい名前のファイルがすでにあるため、やり直せません。";
inline constexpr const char8_t* kMsgRedoFileGone = u8"ファイルが見つからないため、やり直せません。";
inline constexpr const char8_t* kMsgRedoFailed = u8"やり直せませんでした。";

// Refusals of folders and files handed over by a drop or on the command line.
inline constexpr const char8_t* kMsgNotLocal = u8"このパソコンにないファイルは開けません・・・。";
inline constexpr const char8_t* kMsgGivenNotFound = u8"指定されたファイルが見つかりません・・・。";
inline constexpr const char8_t* kMsgSeveralFolders = u8"フォルダは一つずつ開いてください。";
inline constexpr const char8_t* kMsgFilesAndFolders = u8"フォルダとファイルは一緒に開けません。";
inline constexpr const char8_t* kMsgFilesOfSeveralFolders = u8"一つのフォルダのファイルだけを選んでください。";
inline constexpr const char8_t* kMsgUnusableFolder = u8"名前に「\\」のあるフォルダは開けません・・・。";
