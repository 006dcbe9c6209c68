#pragma once
// Renaming in the role of MoveFileA: never replaces an existing file.

#include "CString.h"
#include "FolderHandle.h"

enum class MoveError {
    None,
    NameTaken,      // another file already has the target name
    NotFound,       // the source is gone, or a directory on the way is missing
    Unmappable,     // a name holds "\" (or a NUL): no path of the program names it
    Refused,        // anything else the file system refused (errno kept)
};

struct MoveResult {
    MoveError error = MoveError::None;
    int errnoValue = 0;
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

// Renames the entry from to to inside the held folder, both read as
// NativeRelativePath reads them (a "/" in to leads into a subfolder). The
// folder is the one held, whatever now has its path.
//
// Never replaces a file, also where the file system offers neither
// RENAME_NOREPLACE nor hard links. The same file under the same name is a
// plain success. A new name that the file system takes for the file itself
// (another letter case on a case-insensitive file system) is a rename too,
// made through a temporary name, and succeeds only once the folder lists the
// new spelling. A hard link of the file under the new name is a taken name.
// A folder that holds nothing refuses every move.
MoveResult MoveFileIn(const FolderHandle& folder, const CString& from, const CString& to,
                      const NoReplaceRename& rename = NoReplaceRename());

// The same inside the folder the directory text names at this moment.
MoveResult MoveFile(const CString& directory, const CString& from, const CString& to,
                    const NoReplaceRename& rename = NoReplaceRename());
