#pragma once
// Renaming in the role of MoveFileA: never replaces an existing file.

#include "CString.h"
#include "FileIdentity.h"
#include "FolderHandle.h"

#include <optional>

enum class MoveError {
    None,
    NameTaken,      // another file already has the target name
    NotFound,       // the source is gone, or a directory on the way is missing
    Unmappable,     // a name holds "\" (or a NUL): no path of the program names it
    FolderChanged,  // the folder's path leads elsewhere now: moved, replaced, unmounted
    NotTheSameFile, // another entry than the expected file has the old name now
    NoSpace,        // a change of letter case needs a second name, and the disk is full
    // A change of letter case failed half way and the old name was taken
    // meanwhile: the file is under landedAs, a free name beside the old one.
    SavedUnderFreeName,
    Refused,        // anything else the file system refused (errno kept)
};

struct MoveResult {
    MoveResult() = default;
    MoveResult(MoveError error, int errnoValue) : error(error), errnoValue(errnoValue) {}

    MoveError error = MoveError::None;
    int errnoValue = 0;
    // The file where the move left it: under the new name after a success,
    // under landedAs after SavedUnderFreeName; nothing otherwise.
    FileIdentity moved;
    CString landedAs;
    bool ok() const { return error == MoveError::None; }
};

// The first call a move makes: renameat2 with RENAME_NOREPLACE, both paths
// relative to the folder handle, answering 0, or -1 with errno set. A test
// plays another file system by passing one of its own: one that refuses the
// flag (FUSE answers EINVAL), or one that answers success for a change of
// letter case and changes nothing (the kernel's vfat).
class NoReplaceRename {
public:
    virtual ~NoReplaceRename() = default;
    virtual int operator()(int folder, const char* from, const char* to) const;
};

// Renames the entry from to to inside the folder, both read as
// NativeRelativePath reads them (a "/" in to leads into a subfolder). The
// folder is opened for this move alone and must still be the one known;
// when its path leads elsewhere now, nothing moves (FolderChanged). Where
// expected is given, the entry under from must be that file, a symbolic
// link or folder put there since is not (NotTheSameFile); it is looked at,
// without following links, right before the move.
//
// Never replaces a file, also where the file system offers neither
// RENAME_NOREPLACE nor hard links. The same file under the same name is a
// plain success. A new name that the file system takes for the file itself
// (another letter case on a case-insensitive file system) is a rename too,
// made through a temporary name, each step seen done before the next, and
// succeeds only once the folder lists the new spelling; it is refused on a
// full disk. A hard link of the file under the new name is a taken name.
// A success is one the folder shows: the new name is there. A handle that
// knows no folder refuses every move.
MoveResult MoveFileIn(const FolderHandle& folder, const CString& from, const CString& to,
                      std::optional<FileIdentity> expected = std::nullopt,
                      const NoReplaceRename& rename = NoReplaceRename());
