#pragma once
// A folder held open by itself rather than by its path (O_PATH): what is done
// relative to it reaches the folder that was opened, wherever it has been
// moved since, and never a folder that took its path afterwards.

#include "CString.h"

#include <string>

class FolderHandle {
public:
    FolderHandle() = default;  // holds no folder
    ~FolderHandle();
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    // A copy holds the same folder through a handle of its own; it holds
    // none when the process has no handle left to give.
    FolderHandle(const FolderHandle& other);
    FolderHandle& operator=(const FolderHandle& other);

    // The folder a directory text names, its separators read as NativePath
    // reads them ("\" alone is the root; relative texts start at the current
    // directory). Holds nothing when the text names no folder, or is empty.
    static FolderHandle Open(const CString& directory);
    // The same for a Linux path.
    static FolderHandle OpenNative(const std::string& path);

    bool IsOpen() const { return m_fd >= 0; }
    // For the *at calls; -1 when nothing is held, which every such call refuses.
    int Fd() const { return m_fd; }
    // Both hold one and the same folder (device and inode), whatever paths
    // they were opened by. false when either holds nothing.
    bool IsSameFolder(const FolderHandle& other) const;
    void Close();

private:
    explicit FolderHandle(int fd) : m_fd(fd) {}

    int m_fd = -1;
};
