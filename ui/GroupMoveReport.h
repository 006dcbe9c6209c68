#pragma once
// What a person is told when a photo's files could not move together, in
// the rename, undo or redo: the window says what a single file's refusal
// says, standard error carries a line for each file that did not move as
// asked.

#include "FolderHandle.h"
#include "MoveGroup.h"
#include "MoveMessages.h"

#include <vector>

// One line for the member whose move was refused, and one for each member
// that could not go back, by the name it has now.
void ReportGroupFailure(const FolderHandle& folder, const std::vector<GroupMember>& members,
                        const GroupMoveResult& moved);

// The message for a refused group. A member that ended under a free name
// beside its own is a refusal like any other here: the others went back.
const char8_t* GroupFailureMessage(MoveError error, MoveKind kind);
