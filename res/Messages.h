#pragma once
// The texts of the program's message boxes.

inline constexpr const char8_t* kMsgEnterDirectory = u8"ディレクトリ名を入力してください。";
inline constexpr const char8_t* kMsgDirectoryNotFound = u8"指定されたディレクトリが見つかりません・・・。";
// A listing that stopped on a read error: the names so far are listed, and
// the list must not pass for all of the folder.
inline constexpr const char8_t* kMsgListingIncomplete =
    u8"フォルダを最後まで読めなかったため、一覧にないファイルがあります・・・。";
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

// Refusals of a move whose folder or file is no longer the one the list (or
// the undo history) knows, and of a change of letter case on a full disk.
inline constexpr const char8_t* kMsgRenameFolderChanged =
    u8"フォルダが移動されたか取り外されたため、名前を変更できません。";
inline constexpr const char8_t* kMsgRenameNotTheSameFile = u8"別のファイルに置き換わっているため、名前を変更できません。";
inline constexpr const char8_t* kMsgRenameNoSpace = u8"空き容量がないため、名前を変更できません。";
inline constexpr const char8_t* kMsgUndoFolderChanged =
    u8"フォルダが移動されたか取り外されたため、元に戻せません。";
inline constexpr const char8_t* kMsgUndoNotTheSameFile = u8"別のファイルに置き換わっているため、元に戻せません。";
inline constexpr const char8_t* kMsgUndoNoSpace = u8"空き容量がないため、元に戻せません。";
inline constexpr const char8_t* kMsgRedoFolderChanged =
    u8"フォルダが移動されたか取り外されたため、やり直せません。";
inline constexpr const char8_t* kMsgRedoNotTheSameFile = u8"別のファイルに置き換わっているため、やり直せません。";
inline constexpr const char8_t* kMsgRedoNoSpace = u8"空き容量がないため、やり直せません。";
inline constexpr const char8_t* kMsgSortFolderChanged =
    u8"フォルダが移動されたか取り外されたため、並べ替えできません。";
// A change of letter case that failed half way, when the old name had been
// taken meanwhile: the name asked for, then the name the file got instead.
inline constexpr const char8_t* kMsgSavedUnderFreeName =
    u8"「%s」に変更できず、元の名前にも戻せなかったため、ファイルを「%s」という名前にしました。";
