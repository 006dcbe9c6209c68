#include "MoveFile.h"

#include "AsciiCase.h"
#include "LinuxPaths.h"
#include "PathMapping.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

int NoReplaceRename::operator()(int folder, const char* from, const char* to) const
{
    return static_cast<int>(syscall(SYS_renameat2, folder, from, folder, to, RENAME_NOREPLACE));
}

namespace {

MoveResult Failed(MoveError error, int errnoValue)
{
    return {error, errnoValue};
}

MoveResult FromErrno(int errnoValue)
{
    if (errnoValue == ENOENT)
        return Failed(MoveError::NotFound, errnoValue);
    return Failed(MoveError::Refused, errnoValue);
}

const MoveResult kTaken = Failed(MoveError::NameTaken, EEXIST);

bool SameInode(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

FileIdentity IdentityOf(const struct stat& st)
{
    return {st.st_dev, st.st_ino};
}

// The folder cannot be reached as the one that was known: its path leads to
// nothing, to another folder, or into a file system that went away.
bool FolderWentAway(int openError)
{
    return openError == ENOENT || openError == ENOTDIR || openError == ESTALE || openError == ENOTCONN;
}

// "a.txt" -> "A.txt" in the same folder.
bool IsCaseOnlyChange(const std::string& from, const std::string& to)
{
    return from != to && ParentOf(from) == ParentOf(to) && EqualIgnoringAsciiCase(NameOf(from), NameOf(to));
}

std::string ParentDirectory(std::string_view path)
{
    const std::string parent = ParentOf(path);
    return parent.empty() ? std::string(".") : parent;
}

std::string Beside(std::string_view path, const std::string& name)
{
    const std::string parent = ParentOf(path);
    return parent.empty() ? name : parent + "/" + name;
}

// "a.dat", 2 -> "a (2).dat"; "a" -> "a (2)"; ".profile" -> ".profile (2)".
// A "." byte is never part of a multibyte character in the encodings names
// come in (UTF-8, CP932, EUC-JP), so the bytes can be searched as they are.
std::string NumberedName(std::string_view name, int number)
{
    const size_t dot = name.rfind('.');
    const size_t stemEnd = dot == std::string_view::npos || dot == 0 ? name.size() : dot;
    return std::string(name.substr(0, stemEnd)) + " (" + std::to_string(number) + ")" +
        std::string(name.substr(stemEnd));
}

// One move inside one opened folder; every path is relative to it.
class FolderMove {
public:
    FolderMove(int folder, const NoReplaceRename& rename) : m_folder(folder), m_rename(rename) {}

    // The move of the file under from, when it is the expected one, and
    // only once its new name is there to see.
    MoveResult MoveExpected(const std::string& from, const std::string& to,
                            const std::optional<FileIdentity>& expected) const
    {
        if (expected) {
            const std::optional<struct stat> source = Status(from);
            if (!source)
                return FromErrno(errno);
            if (IdentityOf(*source) != *expected)
                return Failed(MoveError::NotTheSameFile, 0);
        }
        MoveResult result = MoveRespellingAllowed(from, to);
        if (!result.ok())
            return result;
        // A file system may answer success for a rename it did not make
        // (fusefat when writing its image failed).
        const std::optional<struct stat> landed = Status(to);
        if (!landed)
            return Failed(MoveError::Refused, EIO);
        result.moved = IdentityOf(*landed);
        return result;
    }

    MoveResult Move(const std::string& from, const std::string& to) const
    {
        if (m_rename(m_folder, from.c_str(), to.c_str()) == 0)
            return {};
        const int renameError = errno;
        if (renameError == EEXIST)
            return WhenNameExists(from, to);
        // EINVAL: the file system refuses the flag; ENOSYS: a kernel without renameat2.
        if (renameError == EINVAL || renameError == ENOSYS)
            return MoveByLink(from, to);
        return FromErrno(renameError);
    }

    // The move as the person means it. A case-insensitive file system finds
    // the file itself under its new spelling: renameat2 calls the name taken
    // (FUSE even gives the two spellings different inodes), or a rename of
    // the inode onto itself answers success and keeps the old spelling, as
    // Linux does for any rename onto the same inode.
    MoveResult MoveRespellingAllowed(const std::string& from, const std::string& to) const
    {
        const MoveResult direct = Move(from, to);
        if (direct.ok()) {
            if (!IsCaseOnlyChange(from, to))
                return direct;
            // In a folder that may be changed but not read, the call's answer
            // is all there is to go by.
            if (Lists(to).value_or(true))
                return direct;
        } else if (direct.error != MoveError::NameTaken) {
            return direct;
        }
        if (!TakenByTheSourceItself(from, to))
            return direct.ok() ? Failed(MoveError::Refused, 0) : direct;
        return ThroughTemporaryName(from, to);
    }

private:
    std::optional<struct stat> Status(const std::string& path) const
    {
        struct stat st;
        if (fstatat(m_folder, path.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return std::nullopt;
        return st;
    }

    MoveResult PlainRename(const std::string& from, const std::string& to) const
    {
        if (renameat(m_folder, from.c_str(), m_folder, to.c_str()) == 0)
            return {};
        return FromErrno(errno);
    }

    // The names in the folder that path is in, byte for byte: on a
    // case-insensitive file system the OS would also find "A" when asked
    // for "a". false when the folder cannot be read.
    template <typename Visit>
    bool ReadNamesBeside(const std::string& path, Visit visit) const
    {
        const int fd = openat(m_folder, ParentDirectory(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        DIR* dir = fdopendir(fd);
        if (!dir) {
            close(fd);
            return false;
        }
        while (dirent* entry = readdir(dir))
            visit(std::string_view(entry->d_name));
        closedir(dir);
        return true;
    }

    std::optional<bool> Lists(const std::string& path) const
    {
        const std::string_view name = NameOf(path);
        bool found = false;
        if (!ReadNamesBeside(path, [&](std::string_view entry) { found = found || entry == name; }))
            return std::nullopt;
        return found;
    }

    // The new name answers for the source and for nothing else: the same
    // inode under both names while the folder lists only the old spelling
    // (a hard link under the new spelling is listed as it is), or, where
    // FUSE gives each spelling an inode of its own, the one entry that
    // matches the new spelling without regard to case is the source's own.
    bool TakenByTheSourceItself(const std::string& from, const std::string& to) const
    {
        const std::optional<struct stat> source = Status(from);
        const std::optional<struct stat> target = Status(to);
        if (source && target && SameInode(*source, *target))
            return Lists(to) == false && Lists(from) == true;
        return IsCaseOnlyChange(from, to) && OnlyTheSourceMatches(from, to);
    }

    bool OnlyTheSourceMatches(const std::string& from, const std::string& to) const
    {
        const std::string_view source = NameOf(from);
        const std::string_view target = NameOf(to);
        std::vector<std::string> matches;
        const bool read = ReadNamesBeside(to, [&](std::string_view entry) {
            if (EqualIgnoringAsciiCase(entry, target))
                matches.emplace_back(entry);
        });
        return read && matches.size() == 1 && matches.front() == source;
    }

    // Two steps, each one that never replaces: the old spelling goes away
    // before the new one is asked for. Each step starts only from where the
    // one before is seen to have left the file.
    MoveResult ThroughTemporaryName(const std::string& from, const std::string& to) const
    {
        // The temporary name is one more directory entry, which a full FAT
        // card may have no room for; fusefat then answered success and lost
        // the file.
        if (DiskIsFull())
            return Failed(MoveError::NoSpace, ENOSPC);
        constexpr int kAttempts = 16;
        std::string temporary;
        MoveResult first = kTaken;
        for (int attempt = 0; attempt < kAttempts && first.error == MoveError::NameTaken; ++attempt) {
            temporary = Beside(from, ".sorabun-" + std::to_string(getpid()) + "-" + std::to_string(attempt));
            first = Move(from, temporary);
        }
        if (!first.ok())
            return first;
        if (!Status(temporary))
            return Failed(MoveError::Refused, EIO);
        const MoveResult second = Move(temporary, to);
        if (second.ok() && Status(to) && Lists(to).value_or(true))
            return second;
        // Nothing may stay under the temporary name: back to the old one.
        const bool movedOn = second.ok() && Status(to);
        const std::string& where = movedOn ? to : temporary;
        const MoveResult failure = second.ok() ? Failed(MoveError::Refused, 0) : second;
        if (Move(where, from).ok() && Status(from))
            return failure;
        if (!Status(temporary))
            return failure;
        return SaveUnderFreeName(temporary, from);
    }

    // A FUSE file system that does not answer statfs reports no blocks at
    // all, and nothing free: that says nothing of its space.
    bool DiskIsFull() const
    {
        struct statvfs space;
        return fstatvfs(m_folder, &space) == 0 && space.f_blocks > 0 && space.f_bavail == 0;
    }

    // The way back is taken too (on FAT a file made under the new spelling
    // takes the old one as well): the file gets a visible name that is
    // free, "a (2).dat", rather than staying hidden. Should every such name
    // be taken, the result still names where the file is.
    MoveResult SaveUnderFreeName(const std::string& temporary, const std::string& from) const
    {
        constexpr int kLastNumber = 99;
        std::string landed = temporary;
        for (int number = 2; number <= kLastNumber; ++number) {
            const std::string name = Beside(from, NumberedName(NameOf(from), number));
            const MoveResult moved = Move(temporary, name);
            if (moved.ok() && Status(name)) {
                landed = name;
                break;
            }
            if (moved.error != MoveError::NameTaken)
                break;
        }
        MoveResult saved = Failed(MoveError::SavedUnderFreeName, 0);
        saved.landedAs = CString::FromBytes(landed);
        if (const std::optional<struct stat> st = Status(landed))
            saved.moved = IdentityOf(*st);
        return saved;
    }

    // "d/a" and "./d/a" are one entry although their bytes differ.
    bool SameEntry(const std::string& from, const std::string& to) const
    {
        if (NameOf(from) != NameOf(to))
            return false;
        const std::optional<struct stat> fromParent = Status(ParentDirectory(from) + "/.");
        const std::optional<struct stat> toParent = Status(ParentDirectory(to) + "/.");
        return fromParent && toParent && SameInode(*fromParent, *toParent);
    }

    // The target name exists. It is no other file when it is the very same
    // path, or the same entry reached another way ("./a"). Anything else,
    // the source under another spelling included, is a taken name here: a
    // rename onto the same inode would change nothing, and the caller
    // decides whether the name answers for the source alone.
    MoveResult WhenNameExists(const std::string& from, const std::string& to) const
    {
        if (from == to)
            return {};
        const std::optional<struct stat> source = Status(from);
        const std::optional<struct stat> target = Status(to);
        if (source && target && SameInode(*source, *target) && SameEntry(from, to))
            return {};
        return kTaken;
    }

    // For file systems that refuse RENAME_NOREPLACE: link creates the target
    // atomically or fails because the name is taken, and the unlink that
    // follows cannot replace anything.
    MoveResult MoveByLink(const std::string& from, const std::string& to) const
    {
        if (linkat(m_folder, from.c_str(), m_folder, to.c_str(), 0) == 0) {
            if (unlinkat(m_folder, from.c_str(), 0) == 0)
                return {};
            const int unlinkError = errno;
            unlinkat(m_folder, to.c_str(), 0);
            return Failed(MoveError::Refused, unlinkError);
        }
        const int linkError = errno;
        if (linkError == EEXIST)
            return WhenNameExists(from, to);
        const bool linkImpossible = linkError == EPERM || linkError == EOPNOTSUPP ||
            linkError == EXDEV || linkError == EMLINK;
        if (!linkImpossible)
            return FromErrno(linkError);
        const std::optional<struct stat> source = Status(from);
        if (!source)
            return FromErrno(errno);
        if (S_ISDIR(source->st_mode))
            return MoveDirectoryChecked(from, to);
        return MoveOntoClaim(from, to);
    }

    // Without renameat2's flag and without hard links (FUSE, a FAT card):
    // the new name is first created exclusively, so that nobody else can
    // create it, and the file is then renamed onto that claim while it is
    // still the empty file made here.
    //
    // What remains: between the last check and the rename, a process that
    // removes the claim and puts a file of its own under the name at once
    // would lose that file, and one that writes into the claim in that
    // moment writes into a file that is about to be replaced; the same holds
    // between the check and the removal of the claim after a failed rename.
    // Both take a name that another process had created; a process that
    // creates the name exclusively always finds the claim and keeps its file.
    // A program ended between the claim and the rename leaves the empty
    // claim behind, never a lost file.
    MoveResult MoveOntoClaim(const std::string& from, const std::string& to) const
    {
        const int fd = openat(m_folder, to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int claimError = errno;
            return claimError == EEXIST ? WhenNameExists(from, to) : FromErrno(claimError);
        }
        struct stat claim;
        const bool known = fstat(fd, &claim) == 0;
        close(fd);
        if (!known)
            return FromErrno(EIO);
        if (!IsOurClaim(to, claim))
            return kTaken;
        if (renameat(m_folder, from.c_str(), m_folder, to.c_str()) == 0)
            return {};
        const int renameError = errno;
        const bool claimed = IsOurClaim(to, claim);
        if (claimed)
            unlinkat(m_folder, to.c_str(), 0);
        // A file system that refuses to rename onto any name that exists, our
        // own claim included (the FatFS-based fusefat of Debian 13), cannot
        // replace a file: there the plain rename is the no-replace move.
        if (renameError == EEXIST && claimed)
            return RenameOntoFreeName(from, to);
        return FromErrno(renameError);
    }

    MoveResult RenameOntoFreeName(const std::string& from, const std::string& to) const
    {
        if (renameat(m_folder, from.c_str(), m_folder, to.c_str()) == 0)
            return {};
        const int renameError = errno;
        return renameError == EEXIST ? WhenNameExists(from, to) : FromErrno(renameError);
    }

    bool IsOurClaim(const std::string& path, const struct stat& claim) const
    {
        const std::optional<struct stat> now = Status(path);
        return now && SameInode(*now, claim) && S_ISREG(now->st_mode) && now->st_size == 0;
    }

    // A directory cannot be renamed onto a file claim, and renaming it onto
    // a directory claim fails on the file systems that come here (FUSE
    // answers EPERM). A plain rename of a directory can replace nothing but
    // an empty directory (a file or a folder with content makes it fail), so
    // the only thing at stake is an empty folder made under the name after
    // the check below.
    MoveResult MoveDirectoryChecked(const std::string& from, const std::string& to) const
    {
        if (Status(to))
            return WhenNameExists(from, to);
        if (errno != ENOENT)
            return FromErrno(errno);
        return PlainRename(from, to);
    }

    int m_folder;
    const NoReplaceRename& m_rename;
};

}  // namespace

MoveResult MoveFileIn(const FolderHandle& folder, const CString& from, const CString& to,
                      std::optional<FileIdentity> expected, const NoReplaceRename& rename)
{
    const std::optional<std::string> source = NativeRelativePath(from);
    const std::optional<std::string> target = NativeRelativePath(to);
    if (!source || !target)
        return Failed(MoveError::Unmappable, 0);
    // Refused as before whatever kept the folder from being known; the
    // report says why.
    if (!folder.HoldsFolder())
        return Failed(MoveError::Refused, folder.Error());
    const OpenedFolder opened = folder.Reopen();
    if (!opened.IsOpen()) {
        const int openError = opened.Error();
        return FolderWentAway(openError) ? Failed(MoveError::FolderChanged, openError) : FromErrno(openError);
    }
    const FolderMove move(opened.Fd(), rename);
    return move.MoveExpected(*source, *target, expected);
}
