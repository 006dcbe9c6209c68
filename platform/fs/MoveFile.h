#pragma once
// Renaming in the role of MoveFileA: never replaces an existing file, atomic.

#include "CString.h"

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

// The first call a move makes: renameat2 with RENAME_NOREPLACE, answering 0,
// or -1 with errno set. A test plays a file system that refuses the flag
// (FUSE answers EINVAL) by passing one of its own.
class NoReplaceRename {
public:
    virtual ~NoReplaceRename() = default;
    virtual int operator()(const char* from, const char* to) const;
};

// Renames the entry from in directory to to, both as NativeEntryPath joins
// them (a "/" in to leads into a subfolder). The same file under the same
// name, or under a name that differs only in letter case on a case-insensitive
// file system, is a plain rename and succeeds; a hard link of it under another
// name is a taken name.
MoveResult MoveFile(const CString& directory, const CString& from, const CString& to,
                    const NoReplaceRename& rename = NoReplaceRename());
