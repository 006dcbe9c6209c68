#include "FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace {

// Below this many names, looking each up costs no more than reading the
// folder.
constexpr std::size_t kListFrom = 16;
// A folder's listing is read for names that are at least this share of it:
// an entry read costs a small part of a lookup by name, so a reading cut
// short in a much larger folder wastes less than the lookups it would save.
constexpr std::size_t kEntriesPerName = 8;

}  // namespace

bool DirectoryGivesInodes(int dirFd)
{
    struct statfs fs;
    if (fstatfs(dirFd, &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case EXT4_SUPER_MAGIC:  // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
        return true;
    }
    return false;
}

std::optional<FolderListing> FolderListing::ForNames(int dirFd, const std::vector<std::string_view>& names)
{
    if (names.size() < kListFrom)
        return std::nullopt;
    // A folder that may be read but not looked into would list names that
    // a lookup finds inaccessible.
    if (faccessat(dirFd, ".", X_OK, AT_EACCESS) != 0)
        return std::nullopt;
    const std::size_t limit = names.size() > std::numeric_limits<std::size_t>::max() / kEntriesPerName
                                  ? std::numeric_limits<std::size_t>::max()
                                  : names.size() * kEntriesPerName;
    FolderListing listing(names);
    if (!listing.Read(dirFd, limit))
        return std::nullopt;
    return listing;
}

std::optional<FolderListing> FolderListing::ForNamesAt(const std::string& path,
                                                       const std::vector<std::string_view>& names)
{
    if (names.size() < kListFrom)
        return std::nullopt;
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<FolderListing> listing = ForNames(fd, names);
    if (listing)
        listing->m_folder = FolderHandle::OfDescriptor(fd, path);
    close(fd);
    return listing;
}

// A name given twice is one name to look for.
FolderListing::FolderListing(const std::vector<std::string_view>& names) : m_names(names.size())
{
    m_given.reserve(names.size());
    for (const std::string_view name : names)
        m_given.push_back(m_names.Insert(name, static_cast<std::uint32_t>(m_names.Size())).first);
    m_listed.resize(m_names.Size());
}

// Through a descriptor of its own, so that the reading neither moves nor
// closes the caller's.
bool FolderListing::Read(int dirFd, std::size_t limit)
{
    const int fd = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    DIR* dir = fstat(fd, &st) == 0 ? fdopendir(fd) : nullptr;
    if (!dir) {
        close(fd);
        return false;
    }
    m_device = st.st_dev;
    m_inodes = DirectoryGivesInodes(fd);
    for (std::size_t read = 0;; ++read) {
        // readdir answers nullptr at the end and on an error alike.
        errno = 0;
        const dirent* entry = readdir(dir);
        if (!entry)
            break;
        if (read == limit) {
            errno = EOVERFLOW;
            break;
        }
        if (const std::optional<std::uint32_t> given = m_names.Find(entry->d_name))
            m_listed[*given] = {entry->d_ino, entry->d_type, true};
    }
    const bool whole = errno == 0;
    closedir(dir);
    return whole;
}

const FolderListing::Listed* FolderListing::Find(std::size_t i) const
{
    const Listed& listed = m_listed[m_given[i]];
    return listed.listed ? &listed : nullptr;
}

std::optional<FolderListing::Kind> FolderListing::KindOf(std::size_t i) const
{
    const Listed* entry = Find(i);
    if (!entry)
        return std::nullopt;
    switch (entry->type) {
    case DT_DIR:
        return Kind::Folder;
    case DT_REG:
    case DT_FIFO:
    case DT_SOCK:
    case DT_CHR:
    case DT_BLK:
        return Kind::NoFolder;
    default:  // DT_LNK, DT_UNKNOWN and whatever a file system may add
        return std::nullopt;
    }
}

// As the scan records it: a regular file or a link by the folder's record,
// anything else by lstat, which the caller then makes.
std::optional<FileIdentity> FolderListing::IdentityOf(std::size_t i) const
{
    if (!m_inodes)
        return std::nullopt;
    const Listed* entry = Find(i);
    if (!entry || (entry->type != DT_REG && entry->type != DT_LNK))
        return std::nullopt;
    return FileIdentity{m_device, entry->inode};
}
