#pragma once
// A folder known by its path and by what it is (device and inode), with no
// descriptor kept: one held between the person's actions would keep a card
// or a USB stick from being ejected, and a descriptor per folder would run
// out. Each operation opens the folder (Reopen), works relative to that for
// itself alone, and closes it; a folder that is no longer the one that was
// known (moved, replaced, unmounted) opens as nothing, and the operation is
// refused rather than done in whatever has its path now.

#include "CString.h"
#include "FileIdentity.h"
#include "OpenedFolder.h"

#include <cerrno>
#include <string>

class FolderHandle {
public:
    FolderHandle() = default;  // knows no folder

    // The folder a directory text names, its separators read as NativePath
    // reads them ("\" alone is the root; relative texts start at the current
    // directory). Knows nothing when the text names no folder, or is empty,
    // and keeps why (Error).
    static FolderHandle Open(const CString& directory);
    // The same for a Linux path.
    static FolderHandle OpenNative(const std::string& path);
    // The folder open on fd, reached by path: what a listing read.
    static FolderHandle OfDescriptor(int fd, const std::string& path);

    bool HoldsFolder() const { return m_error == 0; }
    // Why no folder is known, an errno: what the lookup answered (ENOENT,
    // EACCES, ENOTDIR...), EBADF when none was asked for; 0 while one is.
    int Error() const { return m_error; }
    // Absolute, as it was when the folder was looked up; for one that could
    // not be, the path asked for, so that a report can name it; empty when
    // none was asked for.
    const std::string& Path() const { return m_path; }
    // Both know one and the same folder, whatever paths they were looked up
    // by. false when either knows none.
    bool IsSameFolder(const FolderHandle& other) const;
    // The folder opened at its path now, for one operation; not open when
    // the path no longer leads to this folder (Error says ESTALE), to
    // nothing (ENOENT and the like), or when no folder is known (this
    // handle's Error).
    OpenedFolder Reopen() const;
    void Close();

private:
    static FolderHandle None(int error, const std::string& path);

    std::string m_path;
    FileIdentity m_identity;
    int m_error = EBADF;
};
