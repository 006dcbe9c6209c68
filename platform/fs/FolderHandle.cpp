#include "FolderHandle.h"

#include "PathMapping.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace {

int Duplicate(int fd)
{
    return fd < 0 ? -1 : fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

}  // namespace

FolderHandle::~FolderHandle()
{
    Close();
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept : m_fd(std::exchange(other.m_fd, -1))
{
}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept
{
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FolderHandle::FolderHandle(const FolderHandle& other) : m_fd(Duplicate(other.m_fd))
{
}

FolderHandle& FolderHandle::operator=(const FolderHandle& other)
{
    if (this != &other) {
        Close();
        m_fd = Duplicate(other.m_fd);
    }
    return *this;
}

FolderHandle FolderHandle::Open(const CString& directory)
{
    const std::optional<std::string> native = NativePath(directory);
    if (!native)
        return {};
    return OpenNative(*native);
}

FolderHandle FolderHandle::OpenNative(const std::string& path)
{
    if (path.empty())
        return {};
    // O_PATH needs no read permission on the folder itself, so a folder the
    // person may only pass through can be held like any other.
    return FolderHandle(open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

bool FolderHandle::IsSameFolder(const FolderHandle& other) const
{
    struct stat mine;
    struct stat theirs;
    if (fstat(m_fd, &mine) != 0 || fstat(other.m_fd, &theirs) != 0)
        return false;
    return mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

void FolderHandle::Close()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}
