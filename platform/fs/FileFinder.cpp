#include "FileFinder.h"

#include "AttributeFilter.h"
#include "FolderListing.h"
#include "PathMapping.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kEveryEntry = "*.*";

// The directory a pattern lists, or nullopt when the pattern names one entry.
std::optional<std::string> ListedDirectory(const std::string& native)
{
    if (!native.ends_with(kEveryEntry))
        return std::nullopt;
    std::string directory = native.substr(0, native.size() - kEveryEntry.size());
    if (directory.empty())
        return std::string(".");
    if (directory.back() != '/')
        return std::nullopt;  // "a*.*" is a name like any other
    return directory;
}

bool IsHiddenName(std::string_view name)
{
    return name.starts_with('.') && name != "." && name != "..";
}

// 1969 and 1900 have times of their own on the platform's clock and sort as
// such. A time before 1601 counts as 0; one past the last tick (in the year
// 60056) as the last tick.
FILETIME LastWriteOf(const timespec& time)
{
    constexpr std::uint64_t kNanosPerTick = 100;
    constexpr std::uint64_t kLastTick = std::numeric_limits<std::uint64_t>::max();
    if (time.tv_sec < -kSecondsFrom1601To1970)
        return {};
    // Unsigned, so a time near the end of time_t's range does not overflow.
    const std::uint64_t seconds =
        static_cast<std::uint64_t>(time.tv_sec) + static_cast<std::uint64_t>(kSecondsFrom1601To1970);
    const std::uint64_t part = static_cast<std::uint64_t>(time.tv_nsec) / kNanosPerTick;
    return FileTimeOf(seconds > (kLastTick - part) / kTicksPerSecond ? kLastTick : seconds * kTicksPerSecond + part);
}

FileIdentity IdentityOf(const struct stat& st)
{
    return {st.st_dev, st.st_ino};
}

}  // namespace

struct FileFinder::Search {
    FolderHandle folder;
    DIR* dir = nullptr;
    dev_t device = 0;              // the listed folder's
    bool directoryInodes = false;  // d_ino is the entry's inode
    ListingDetail detail = ListingDetail::Full;
    uid_t euid = geteuid();
    gid_t egid = getegid();
    std::optional<std::vector<gid_t>> groups;  // read when first needed
    int error = 0;  // why the last step found nothing

    Search() = default;
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;
    ~Search()
    {
        if (dir)
            closedir(dir);
    }

    bool InGroup(gid_t gid)
    {
        if (gid == egid)
            return true;
        if (!groups)
            groups = SupplementaryGroups();
        return std::find(groups->begin(), groups->end(), gid) != groups->end();
    }

    static std::vector<gid_t> SupplementaryGroups()
    {
        int count = getgroups(0, nullptr);
        if (count <= 0)
            return {};
        std::vector<gid_t> list(static_cast<size_t>(count));
        count = getgroups(count, list.data());
        list.resize(static_cast<size_t>(std::max(count, 0)));
        return list;
    }

    // From the mode bits rather than access(2): root may write anything that
    // access(2) is asked about, yet a file nobody may write is read-only to
    // the person using the program.
    bool MayWrite(const struct stat& st)
    {
        if (euid == 0)
            return (st.st_mode & 0222) != 0;
        if (st.st_uid == euid)
            return (st.st_mode & S_IWUSR) != 0;
        if (InGroup(st.st_gid))
            return (st.st_mode & S_IWGRP) != 0;
        return (st.st_mode & S_IWOTH) != 0;
    }

    std::uint32_t KindAttributes(const struct stat& st, std::string_view name)
    {
        const std::uint32_t hidden = IsHiddenName(name) ? FILE_ATTRIBUTE_HIDDEN : 0;
        if (S_ISDIR(st.st_mode))
            return FILE_ATTRIBUTE_DIRECTORY | hidden;
        if (S_ISREG(st.st_mode))
            return FILE_ATTRIBUTE_ARCHIVE | hidden | (MayWrite(st) ? 0 : FILE_ATTRIBUTE_READONLY);
        return FILE_ATTRIBUTE_SYSTEM;
    }

    // Fills the record for the entry at path (relative to dirFd); name is the
    // entry's own name. dType may be DT_UNKNOWN; identity is the entry's when
    // the folder's record gave it. false, with error set, when the entry is
    // gone.
    bool Describe(int dirFd, const char* path, std::string_view name, unsigned char dType,
                  std::optional<FileIdentity> identity, WIN32_FIND_DATAA& record)
    {
        struct stat st;
        if (dType != DT_LNK || !identity) {
            if (fstatat(dirFd, path, &st, AT_SYMLINK_NOFOLLOW) != 0)
                return Failed();
            identity = IdentityOf(st);
            if (!S_ISLNK(st.st_mode)) {
                Fill(record, KindAttributes(st, name), st, name, *identity);
                return true;
            }
        }
        if (fstatat(dirFd, path, &st, 0) == 0) {
            Fill(record, KindAttributes(st, name) | FILE_ATTRIBUTE_REPARSE_POINT, st, name, *identity);
            return true;
        }
        // A link whose target is missing or out of reach is a file of its own.
        if (fstatat(dirFd, path, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return Failed();
        const std::uint32_t hidden = IsHiddenName(name) ? FILE_ATTRIBUTE_HIDDEN : 0;
        Fill(record, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_REPARSE_POINT | hidden, st, name, IdentityOf(st));
        return true;
    }

    static void DescribeRegularFile(std::string_view name, const FileIdentity& identity, WIN32_FIND_DATAA& record)
    {
        record.dwFileAttributes = FILE_ATTRIBUTE_ARCHIVE | (IsHiddenName(name) ? FILE_ATTRIBUTE_HIDDEN : 0);
        record.ftLastWriteTime = {};
        record.cFileName = CString::FromBytes(name);
        record.identity = identity;
    }

    static void Fill(WIN32_FIND_DATAA& record, std::uint32_t attributes, const struct stat& st,
                     std::string_view name, const FileIdentity& identity)
    {
        record.dwFileAttributes = attributes;
        record.ftLastWriteTime = LastWriteOf(st.st_mtim);
        record.cFileName = CString::FromBytes(name);
        record.identity = identity;
    }

    bool Failed(int cause = errno)
    {
        error = cause;
        return false;
    }

    bool Next(WIN32_FIND_DATAA& record)
    {
        for (;;) {
            // readdir answers nullptr at the end and on an error alike; only
            // errno tells them apart.
            errno = 0;
            const dirent* entry = readdir(dir);
            if (!entry)
                return Failed(errno);
            const std::optional<FileIdentity> recorded =
                directoryInodes ? std::optional(FileIdentity{device, entry->d_ino}) : std::nullopt;
            // A file removed after this point is listed all the same; the
            // rename refuses it as it refuses any file gone since the scan.
            if (detail == ListingDetail::KindOnly && entry->d_type == DT_REG && recorded) {
                DescribeRegularFile(entry->d_name, *recorded, record);
                return true;
            }
            // An entry removed between readdir and fstatat is skipped: it no
            // longer exists, and reporting it would offer a name that cannot
            // be renamed.
            if (Describe(dirfd(dir), entry->d_name, entry->d_name, entry->d_type, recorded, record))
                return true;
        }
    }

    // The listing reads the held folder itself, so the entries and the
    // folder handed on with them are one and the same.
    bool OpenListing(const std::string& directory)
    {
        const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return Failed();
        struct stat st;
        folder = FolderHandle::OfDescriptor(fd, directory);
        if (!folder.HoldsFolder() || fstat(fd, &st) != 0) {
            Failed(folder.HoldsFolder() ? errno : folder.Error());
            close(fd);
            return false;
        }
        device = st.st_dev;
        directoryInodes = DirectoryGivesInodes(fd);
        dir = fdopendir(fd);
        if (dir)
            return true;
        Failed();
        close(fd);
        return false;
    }

    bool Lookup(int dirFd, const std::string& native, WIN32_FIND_DATAA& record)
    {
        // A trailing separator names a directory's contents, not an entry.
        if (native.empty() || native.back() == '/')
            return Failed(ENOENT);
        const size_t slash = native.rfind('/');
        const std::string_view name =
            std::string_view(native).substr(slash == std::string::npos ? 0 : slash + 1);
        return Describe(dirFd, native.c_str(), name, DT_UNKNOWN, std::nullopt, record);
    }
};

FileFinder::FileFinder(ListingDetail detail) : m_detail(detail) {}

FileFinder::~FileFinder() = default;

bool FileFinder::FindFirst(const CString& pattern, WIN32_FIND_DATAA& record)
{
    Close();
    const std::optional<std::string> native = NativePath(pattern);
    if (!native)
        return Failed(EINVAL);
    auto search = std::make_unique<Search>();
    search->detail = m_detail;
    const std::optional<std::string> directory = ListedDirectory(*native);
    if (!directory)
        return search->Lookup(AT_FDCWD, *native, record) || Failed(search->error);
    if (!search->OpenListing(*directory))
        return Failed(search->error);
    // A directory that holds nothing at all, not even "." and "..", has
    // nothing to find.
    if (!search->Next(record))
        return Failed(search->error ? search->error : ENOENT);
    m_search = std::move(search);
    m_error = 0;
    return true;
}

bool FileFinder::FindFileIn(const OpenedFolder& folder, const CString& name, WIN32_FIND_DATAA& record)
{
    Close();
    const std::optional<std::string> relative = NativeRelativePath(name);
    if (!relative)
        return Failed(EINVAL);
    if (!folder.IsOpen())
        return Failed(folder.Error());
    Search search;
    return search.Lookup(folder.Fd(), *relative, record) || Failed(search.error);
}

namespace {

// A name holding a separator's byte (even as a Shift_JIS trail byte) is no
// entry of a listing: the lookup reads it as a path or as no name at all.
bool IsPlainName(std::string_view name)
{
    return name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

std::vector<FileIdentity> FileFinder::IdentitiesIn(const OpenedFolder& folder, const std::vector<CString>& names,
                                                   const std::vector<std::optional<FileIdentity>>* known)
{
    // A folder that no longer opens as the one listed has no file to give.
    if (!folder.IsOpen())
        known = nullptr;
    // The names the listing is read for, and each name's place among them.
    std::vector<std::string_view> plain;
    std::vector<std::size_t> placeOf(names.size(), names.size());
    if (!known) {
        plain.reserve(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!IsPlainName(names[i].Bytes()))
                continue;
            placeOf[i] = plain.size();
            plain.push_back(names[i].Bytes());
        }
    }
    const std::optional<FolderListing> listing =
        folder.IsOpen() && !known ? FolderListing::ForNames(folder.Fd(), plain) : std::nullopt;
    std::vector<FileIdentity> identities;
    identities.reserve(names.size());
    WIN32_FIND_DATAA found;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::optional<FileIdentity> listed;
        if (known && IsPlainName(names[i].Bytes()))
            listed = (*known)[i];
        if (listing && placeOf[i] < plain.size())
            listed = listing->IdentityOf(placeOf[i]);
        if (listed)
            identities.push_back(*listed);
        else
            identities.push_back(FindFileIn(folder, names[i], found) ? found.identity : FileIdentity{});
    }
    return identities;
}

bool FileFinder::Failed(int error)
{
    m_error = error;
    return false;
}

FolderHandle FileFinder::ListedFolder() const
{
    return m_search ? m_search->folder : FolderHandle();
}

bool FileFinder::FindNext(WIN32_FIND_DATAA& record)
{
    if (!m_search)
        return false;
    if (m_search->Next(record))
        return true;
    const int error = m_search->error;
    Close();
    return Failed(error);
}

void FileFinder::Close()
{
    m_search.reset();
}
