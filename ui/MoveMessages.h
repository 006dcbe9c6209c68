#pragma once
// What a person is told when a move of the rename, of undo or of redo did
// not go as asked.

#include "CString.h"
#include "MoveFile.h"

enum class MoveKind { Rename, Undo, Redo };

// The message for a failed move; nullptr for a move that succeeded, and for
// SavedUnderFreeName, which SavedUnderFreeNameMessage tells.
const char8_t* MoveFailureMessage(MoveError error, MoveKind kind);

// The file could not have the name asked and ended under landed.
CString SavedUnderFreeNameMessage(const CString& asked, const CString& landed);
