#include "TimeOrder.h"

#include "AttributeFilter.h"
#include "PathMapping.h"

namespace {

// Reading a FIFO or a device would wait forever, and a folder has no header.
bool HasHeaders(const WIN32_FIND_DATAA& found)
{
    return !(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM));
}

}  // namespace

std::optional<ShotEntry> LookUpForOrder(FileFinder& finder, const OpenedFolder& folder, const CString& name,
                                        const ShotTimeReader& read)
{
    WIN32_FIND_DATAA found;
    if (!finder.FindFileIn(folder, name, found))
        return std::nullopt;
    ShotEntry entry{found.cFileName, TicksOf(found.ftLastWriteTime), std::nullopt};
    if (!read || !HasHeaders(found))
        return entry;
    // Through the opened folder, so that the file read is the one looked up.
    const std::optional<std::string> relative = NativeRelativePath(name);
    const std::optional<std::string> path = relative ? folder.PathTo(*relative) : std::nullopt;
    if (path)
        entry.shot = read(*path);
    return entry;
}

std::vector<CString> OrderByLastWrite(const OpenedFolder& folder, const std::vector<CString>& names)
{
    std::vector<ShotEntry> entries;
    entries.reserve(names.size());
    FileFinder finder;
    for (const CString& name : names) {
        if (std::optional<ShotEntry> entry = LookUpForOrder(finder, folder, name))
            entries.push_back(std::move(*entry));
    }
    return OrderByShotTime(entries);
}
