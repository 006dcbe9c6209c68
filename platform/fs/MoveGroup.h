#pragma once
// Renaming a photo's files together: all of them or none.

#include "CString.h"
#include "FileIdentity.h"
#include "FolderHandle.h"
#include "MoveFile.h"

#include <cstddef>
#include <optional>
#include <vector>

struct GroupMember {
    CString from;
    CString to;
    // The file the entry stood for, when known: nothing else is moved.
    std::optional<FileIdentity> expected;
};

struct GroupMoveResult {
    // The first refusal, of a taken name or of a move; ok() when every member moved.
    MoveResult failure;
    std::size_t failedMember = 0;
    // After a success, each member as it is now under its new name.
    std::vector<FileIdentity> moved;
    // Members that were moved before the refusal and could not be moved back:
    // they are still under their new names, each with why it stayed.
    struct Stranded {
        std::size_t member;
        MoveResult result;
    };
    std::vector<Stranded> stranded;

    bool ok() const { return failure.ok(); }
};

// Moves every member inside the folder, each as MoveFileIn moves one file
// (never replacing, a change of letter case through a temporary name).
// Before anything moves, every new name must be free, or be the member
// itself under another letter case; a name taken refuses the whole group.
// When a move fails, the members moved before it go back, last first, so
// that the folder is as it was; one that cannot go back stays under its new
// name and is listed in stranded.
GroupMoveResult MoveGroupIn(const FolderHandle& folder, const std::vector<GroupMember>& members,
                            const NoReplaceRename& rename = NoReplaceRename());
