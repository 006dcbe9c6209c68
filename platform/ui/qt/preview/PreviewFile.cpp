/*
 * Decides what the preview may use of a path. It stats the path first, opens only a regular file
 * and without blocking, then checks the open descriptor again with fstat. It keeps the descriptor
 * only for a non-empty regular file; every other outcome sets a failure kind.
 */
#include "PreviewFile.h"

#include "LinuxPaths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

PreviewFailure FailureForType(mode_t mode)
{
    if (S_ISDIR(mode))
        return PreviewFailure::Folder;
    return PreviewFailure::SpecialFile;
}

PreviewFailure FailureForErrno(int error)
{
    // ENOENT and ENOTDIR mean the name leads nowhere; any other errno counts as unreadable.
    if (error == ENOENT || error == ENOTDIR)
        return PreviewFailure::Gone;
    return PreviewFailure::Unreadable;
}

}  // namespace

PreviewFile::PreviewFile(const std::string& path)
{
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        m_failure = FailureForErrno(errno);
        return;
    }
    // Size and time are kept even for a folder or special file, so Known holds although nothing is
    // opened.
    m_size = before.st_size;
    m_lastWrite = before.st_mtim.tv_sec;
    m_known = true;
    if (!S_ISREG(before.st_mode)) {
        m_failure = FailureForType(before.st_mode);
        return;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        m_failure = FailureForErrno(errno);
        return;
    }
    struct stat after {};
    const bool looked = ::fstat(fd, &after) == 0;
    if (!looked || !S_ISREG(after.st_mode)) {
        m_failure = looked ? FailureForType(after.st_mode) : PreviewFailure::Unreadable;
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_size = after.st_size;
    m_lastWrite = after.st_mtim.tv_sec;
    if (m_size == 0) {
        m_failure = PreviewFailure::Empty;
        ::close(m_fd);
        m_fd = -1;
    }
}

PreviewFile::~PreviewFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::string PreviewFile::DescriptorPath() const
{
    return ::DescriptorPath(m_fd);
}
