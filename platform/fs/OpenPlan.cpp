#include "OpenPlan.h"

#include "FileIdentity.h"
#include "FolderListing.h"
#include "LinuxPaths.h"
#include "PathMapping.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace {

struct Looked {
    std::size_t given;      // its place among the paths given
    std::string_view path;  // as given, without trailing separators
    bool folder = false;
    // The folder itself, or the folder a file is in; nullopt when that
    // cannot be looked up.
    std::optional<FileIdentity> place;
};

std::optional<FileIdentity> FolderIdentity(std::string_view path)
{
    struct stat st;
    if (stat(std::string(path).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

// One folder by identity; by the path's text where a folder cannot be
// looked up, which then has to be spelt alike.
bool SamePlace(const Looked& a, const Looked& b)
{
    if (a.place && b.place)
        return *a.place == *b.place;
    return (a.folder ? a.path : ParentView(a.path)) == (b.folder ? b.path : ParentView(b.path));
}

// What stat says of a path, links followed.
struct Found {
    int error = 0;  // an errno; 0 when found
    bool folder = false;
};

// The listings of the folders that many of the paths are in; a folder of
// few paths, or one that cannot be read, has none.
class Listings {
public:
    explicit Listings(const std::vector<std::string_view>& paths) : m_at(paths.size())
    {
        struct Inside {
            std::vector<std::string_view> names;
            std::vector<std::size_t> paths;
        };
        // Keyed by views into paths, which outlive this.
        std::unordered_map<std::string_view, Inside> folders;
        Inside* inside = nullptr;
        std::string_view last;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            // Paths of one folder mostly come one after another.
            const std::string_view folder = ParentView(paths[i]);
            if (!inside || folder != last)
                inside = &folders[folder];
            last = folder;
            inside->names.push_back(NameOf(paths[i]));
            inside->paths.push_back(i);
        }
        for (auto& [folder, inside] : folders) {
            // A NUL would cut the path at another folder; its paths name
            // nothing.
            if (folder.empty() || folder.find('\0') != std::string_view::npos)
                continue;
            std::optional<FolderListing> listing = FolderListing::ForNamesAt(std::string(folder), inside.names);
            if (!listing)
                continue;
            m_listings.push_back(std::make_unique<FolderListing>(std::move(*listing)));
            for (std::size_t j = 0; j < inside.paths.size(); ++j)
                m_at[inside.paths[j]] = {m_listings.back().get(), j};
        }
    }

    // The listing paths[i] was read in, if any, and its place there.
    const FolderListing* Of(std::size_t i) const { return m_at[i].listing; }
    std::size_t PlaceOf(std::size_t i) const { return m_at[i].place; }

private:
    struct At {
        const FolderListing* listing = nullptr;
        std::size_t place = 0;
    };

    std::vector<std::unique_ptr<FolderListing>> m_listings;
    std::vector<At> m_at;  // by path
};

// From the listing of the path's folder where it says what the entry is
// (anything but a link); else from stat itself.
Found LookUp(const std::vector<std::string_view>& paths, std::size_t i, const Listings& listings)
{
    const std::string_view path = paths[i];
    // The OS would read a path up to its first NUL: another file.
    if (path.find('\0') != std::string_view::npos)
        return {ENOENT};
    if (const FolderListing* listing = listings.Of(i)) {
        if (const auto kind = listing->KindOf(listings.PlaceOf(i)))
            return {0, *kind == FolderListing::Kind::Folder};
    }
    struct stat st;
    if (stat(std::string(path).c_str(), &st) != 0)
        return {errno};
    return {0, S_ISDIR(st.st_mode)};
}

// The files of the names looked, where one listing read them all.
std::optional<ListedFiles> ListedFilesOf(const std::vector<Looked>& looked, const Listings& listings)
{
    const FolderListing* listing = looked.empty() ? nullptr : listings.Of(looked.front().given);
    if (!listing)
        return std::nullopt;
    ListedFiles listed{listing->Folder(), {}, listing->Distinct()};
    listed.files.reserve(looked.size());
    for (const Looked& one : looked) {
        if (listings.Of(one.given) != listing)
            return std::nullopt;
        listed.files.push_back(listing->IdentityOf(listings.PlaceOf(one.given)));
    }
    return listed;
}

OpenPlan Refused(OpenAction action)
{
    OpenPlan plan;
    plan.action = action;
    return plan;
}

}  // namespace

OpenPlan PlanOpening(const std::vector<GivenPath>& given)
{
    if (given.empty())
        return {};
    for (const GivenPath& one : given) {
        if (!one.local)
            return Refused(OpenAction::NotLocal);
    }

    // Views into given, which outlives every use of them.
    std::vector<std::string_view> paths;
    paths.reserve(given.size());
    for (const GivenPath& one : given)
        paths.push_back(WithoutTrailingSeparators(std::string_view(one.path)));
    const Listings listings(paths);

    std::vector<Looked> looked;
    looked.reserve(paths.size());
    std::vector<MissingPath> missing;
    // Files given together are mostly of one folder: it is looked up once.
    std::string_view lastFolder;
    std::optional<FileIdentity> lastPlace;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string_view path = paths[i];
        const Found found = LookUp(paths, i, listings);
        if (found.error != 0) {
            missing.push_back({given[i].path, found.error});
            continue;
        }
        const std::string_view place = found.folder ? path : ParentView(path);
        if (looked.empty() || place != lastFolder) {
            lastPlace = FolderIdentity(place);
            lastFolder = place;
        }
        looked.push_back({i, path, found.folder, lastPlace});
    }
    if (!missing.empty()) {
        OpenPlan plan = Refused(OpenAction::Missing);
        plan.missing = std::move(missing);
        return plan;
    }

    const Looked* folder = nullptr;
    for (const Looked& one : looked) {
        if (!one.folder)
            continue;
        if (folder && !SamePlace(*folder, one))
            return Refused(OpenAction::SeveralFolders);
        folder = &one;
    }
    if (folder && std::any_of(looked.begin(), looked.end(), [](const Looked& one) { return !one.folder; }))
        return Refused(OpenAction::FilesAndFolders);

    OpenPlan plan;
    if (folder) {
        plan.action = OpenAction::Folder;
        plan.directory = CString::FromBytes(looked.front().path);
    } else {
        plan.names.reserve(looked.size());
        for (const Looked& one : looked) {
            if (!SamePlace(looked.front(), one))
                return Refused(OpenAction::FilesOfSeveralFolders);
            plan.names.push_back(CString::FromBytes(NameOf(one.path)));
        }
        plan.action = OpenAction::Files;
        plan.directory = CString::FromBytes(ParentView(looked.front().path));
        plan.listed = ListedFilesOf(looked, listings);
    }
    if (HoldsBackslash(plan.directory))
        return Refused(OpenAction::UnusableFolder);
    return plan;
}

std::vector<std::string> MissingPathLines(const OpenPlan& plan)
{
    std::vector<std::string> lines;
    for (const MissingPath& missing : plan.missing) {
        if (missing.path.empty())
            lines.push_back("sorabun: パスが空です");
        else
            lines.push_back("sorabun: " + missing.path + ": " + std::strerror(missing.error));
    }
    return lines;
}
