#include "MoveMessages.h"

#include "Messages.h"
#include "TextForms.h"

namespace {

struct Texts {
    const char8_t* rename;
    const char8_t* undo;
    const char8_t* redo;
};

// The rename has one message for every failure it always had; what is new
// since (a folder or file that is no longer the listed one, a full disk)
// says so in each.
Texts TextsFor(MoveError error)
{
    switch (error) {
    case MoveError::None:
    case MoveError::SavedUnderFreeName:
        return {nullptr, nullptr, nullptr};
    case MoveError::NameTaken:
        return {kMsgCannotRename, kMsgUndoNameTaken, kMsgRedoNameTaken};
    case MoveError::NotFound:
        return {kMsgCannotRename, kMsgUndoFileGone, kMsgRedoFileGone};
    case MoveError::FolderChanged:
        return {kMsgRenameFolderChanged, kMsgUndoFolderChanged, kMsgRedoFolderChanged};
    case MoveError::NotTheSameFile:
        return {kMsgRenameNotTheSameFile, kMsgUndoNotTheSameFile, kMsgRedoNotTheSameFile};
    case MoveError::NoSpace:
        return {kMsgRenameNoSpace, kMsgUndoNoSpace, kMsgRedoNoSpace};
    case MoveError::Unmappable:
    case MoveError::Refused:
        break;
    }
    return {kMsgCannotRename, kMsgUndoFailed, kMsgRedoFailed};
}

}  // namespace

const char8_t* MoveFailureMessage(MoveError error, MoveKind kind)
{
    const Texts texts = TextsFor(error);
    switch (kind) {
    case MoveKind::Rename:
        return texts.rename;
    case MoveKind::Undo:
        return texts.undo;
    case MoveKind::Redo:
        return texts.redo;
    }
    return texts.rename;
}

CString SavedUnderFreeNameMessage(const CString& asked, const CString& landed)
{
    CString text;
    text.Format(reinterpret_cast<const char*>(kMsgSavedUnderFreeName), MarkedDisplayUtf8(asked.Bytes()).c_str(),
                MarkedDisplayUtf8(landed.Bytes()).c_str());
    return text;
}
