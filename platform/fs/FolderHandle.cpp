#include "FolderHandle.h"

#include "LinuxPaths.h"
#include "PathMapping.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

namespace {

std::optional<FileIdentity> IdentityOf(int fd)
{
    struct stat st;
    if (fstat(fd, &st) != 0)
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

int OpenFolder(const std::string& path)
{
    // O_PATH needs no read permission on the folder itself, so a folder the
    // person may only pass through can be worked in like any other.
    return open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// A relative path is kept from the current directory of the moment it was
// given, so that it names the same place for every later operation and in
// every report.
std::string Absolute(const std::string& given)
{
    const std::string path = WithoutTrailingSeparators(given);
    if (path.starts_with('/'))
        return path;
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return path;
        buffer.resize(buffer.size() * 2);
    }
    const std::string cwd = buffer.data();
    if (path == ".")
        return cwd;
    return cwd == "/" ? "/" + path : cwd + "/" + path;
}

}  // namespace

FolderHandle FolderHandle::None(int error, const std::string& path)
{
    FolderHandle folder;
    folder.m_path = path.empty() ? path : Absolute(path);
    folder.m_error = error;
    return folder;
}

FolderHandle FolderHandle::Open(const CString& directory)
{
    const std::optional<std::string> native = NativePath(directory);
    // A NUL would cut the path short: no folder the text names.
    if (!native)
        return None(EINVAL, {});
    return OpenNative(*native);
}

FolderHandle FolderHandle::OpenNative(const std::string& path)
{
    if (path.empty())
        return None(ENOENT, path);
    const int fd = OpenFolder(path);
    if (fd < 0)
        return None(errno, path);
    FolderHandle folder = OfDescriptor(fd, path);
    close(fd);
    return folder;
}

FolderHandle FolderHandle::OfDescriptor(int fd, const std::string& path)
{
    if (fd < 0 || path.empty())
        return None(EBADF, path);
    const std::optional<FileIdentity> identity = IdentityOf(fd);
    if (!identity)
        return None(errno, path);
    FolderHandle folder;
    folder.m_path = Absolute(path);
    folder.m_identity = *identity;
    folder.m_error = 0;
    return folder;
}

bool FolderHandle::IsSameFolder(const FolderHandle& other) const
{
    return HoldsFolder() && other.HoldsFolder() && m_identity == other.m_identity;
}

OpenedFolder FolderHandle::Reopen() const
{
    if (!HoldsFolder())
        return OpenedFolder::Failed(m_error);
    const int fd = OpenFolder(m_path);
    if (fd < 0)
        return OpenedFolder::Failed(errno);
    if (IdentityOf(fd) != m_identity) {
        close(fd);
        return OpenedFolder::Failed(ESTALE);
    }
    return OpenedFolder::Of(fd);
}

void FolderHandle::Close()
{
    m_path.clear();
    m_identity = {};
    m_error = EBADF;
}
