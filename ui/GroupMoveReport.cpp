/*
 * Writes the causes of a failed group move to standard error and chooses the message a person
 * sees.
 */
#include "GroupMoveReport.h"

#include "MoveReport.h"

#include <cstdio>

void ReportGroupFailure(const FolderHandle& folder, const std::vector<GroupMember>& members,
                        const GroupMoveResult& moved)
{
    const GroupMember& failed = members[moved.failedMember];
    std::fprintf(stderr, "%s\n", MoveFailureLine(folder, failed.from, failed.to, moved.failure).c_str());
    for (const GroupMoveResult::Stranded& stranded : moved.stranded) {
        const GroupMember& member = members[stranded.member];
        // A stranded member is reported as a move from its new name back to its old one, with to
        // and from swapped.
        std::fprintf(stderr, "%s\n", MoveFailureLine(folder, member.to, member.from, stranded.result).c_str());
    }
}

const char8_t* GroupFailureMessage(MoveError error, MoveKind kind)
{
    if (const char8_t* message = MoveFailureMessage(error, kind))
        return message;
    // An error that has no message of its own gets the message for a refused move.
    return MoveFailureMessage(MoveError::Refused, kind);
}
