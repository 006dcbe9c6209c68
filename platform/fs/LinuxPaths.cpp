/*
 * Splits Linux paths at their last "/" for parents and names, trims trailing separators, builds
 * "/proc/self/fd" paths, and rejects a path whose component exceeds 255 bytes or whose parent is
 * no directory.
 */
#include "LinuxPaths.h"

#include <sys/stat.h>

namespace {

// NAME_MAX of every file system a desktop mounts.
constexpr size_t kLongestName = 255;

bool HasOverlongComponent(std::string_view path)
{
    while (!path.empty()) {
        const size_t slash = path.find('/');
        // With no slash left, substr takes the rest, so the last component is measured too.
        if (path.substr(0, slash).size() > kLongestName)
            return true;
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return false;
}

bool IsDirectory(const std::string& path)
{
    struct stat st;
    // A bare name has an empty parent, which means the current folder.
    return stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string ParentOf(std::string_view path)
{
    return std::string(ParentView(path));
}

std::string_view ParentView(std::string_view path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    // A slash at position 0 keeps "/" as the parent of "/a".
    return path.substr(0, slash == 0 ? 1 : slash);
}

std::string_view NameOf(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool CannotBeAFileName(const std::string& path)
{
    return HasOverlongComponent(path) || !IsDirectory(ParentOf(path));
}

std::string WithoutTrailingSeparators(std::string path)
{
    path.resize(WithoutTrailingSeparators(std::string_view(path)).size());
    return path;
}

std::string_view WithoutTrailingSeparators(std::string_view path)
{
    // Stopping at one byte keeps "/" itself.
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    return path;
}

std::string DescriptorPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}
