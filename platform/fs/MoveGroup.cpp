#include "MoveGroup.h"

#include "AsciiCase.h"
#include "PathMapping.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace {

// Whether nothing but the member itself has its new name. A change of letter
// case is left to the move, which tells the member's own other spelling from
// another file's (FUSE gives the two spellings different inodes).
MoveResult TargetIsFree(int folder, const GroupMember& member)
{
    const std::optional<std::string> from = NativeRelativePath(member.from);
    const std::optional<std::string> to = NativeRelativePath(member.to);
    if (!from || !to)
        return MoveResult(MoveError::Unmappable, 0);
    if (*from == *to || EqualIgnoringAsciiCase(*from, *to))
        return {};
    struct stat target;
    if (fstatat(folder, to->c_str(), &target, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? MoveResult() : MoveResult(MoveError::Refused, errno);
    return MoveResult(MoveError::NameTaken, EEXIST);
}

// The names are looked at in the folder known, opened once for the look.
GroupMoveResult CheckTargets(const FolderHandle& folder, const std::vector<GroupMember>& members)
{
    GroupMoveResult result;
    const OpenedFolder opened = folder.Reopen();
    // The first move refuses a folder that is gone, and says why.
    if (!opened.IsOpen())
        return result;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const MoveResult free = TargetIsFree(opened.Fd(), members[i]);
        if (!free.ok()) {
            result.failure = free;
            result.failedMember = i;
            return result;
        }
    }
    return result;
}

}  // namespace

GroupMoveResult MoveGroupIn(const FolderHandle& folder, const std::vector<GroupMember>& members,
                            const NoReplaceRename& rename)
{
    GroupMoveResult result = CheckTargets(folder, members);
    if (!result.ok())
        return result;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const MoveResult moved = MoveFileIn(folder, members[i].from, members[i].to, members[i].expected, rename);
        if (moved.ok()) {
            result.moved.push_back(moved.moved);
            continue;
        }
        result.failure = moved;
        result.failedMember = i;
        for (std::size_t back = i; back-- > 0;) {
            const MoveResult returned = MoveFileIn(folder, members[back].to, members[back].from, result.moved[back], rename);
            if (!returned.ok())
                result.stranded.push_back({back, returned});
        }
        result.moved.clear();
        return result;
    }
    return result;
}
