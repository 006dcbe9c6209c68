#include "OpenPlan.h"

#include "FileIdentity.h"
#include "LinuxPaths.h"
#include "PathMapping.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace {

struct Looked {
    std::string path;
    bool folder = false;
    // The folder itself, or the folder a file is in; nullopt when that
    // cannot be looked up.
    std::optional<FileIdentity> place;
};

std::optional<FileIdentity> FolderIdentity(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

// One folder by identity; by the path's text where a folder cannot be
// looked up, which then has to be spelt alike.
bool SamePlace(const Looked& a, const Looked& b)
{
    if (a.place && b.place)
        return *a.place == *b.place;
    return (a.folder ? a.path : ParentOf(a.path)) == (b.folder ? b.path : ParentOf(b.path));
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

    std::vector<Looked> looked;
    std::vector<MissingPath> missing;
    // Files given together are mostly of one folder: it is looked up once.
    std::string lastFolder;
    std::optional<FileIdentity> lastPlace;
    for (const GivenPath& one : given) {
        const std::string path = WithoutTrailingSeparators(one.path);
        struct stat st;
        // The OS would read a path up to its first NUL: another file.
        const bool cut = path.find('\0') != std::string::npos;
        if (cut || stat(path.c_str(), &st) != 0) {
            missing.push_back({one.path, cut ? ENOENT : errno});
            continue;
        }
        const bool folder = S_ISDIR(st.st_mode);
        std::string place = folder ? path : ParentOf(path);
        if (looked.empty() || place != lastFolder) {
            lastPlace = FolderIdentity(place);
            lastFolder = std::move(place);
        }
        looked.push_back({path, folder, lastPlace});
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
        for (const Looked& one : looked) {
            if (!SamePlace(looked.front(), one))
                return Refused(OpenAction::FilesOfSeveralFolders);
            plan.names.push_back(CString::FromBytes(NameOf(one.path)));
        }
        plan.action = OpenAction::Files;
        plan.directory = CString::FromBytes(ParentOf(looked.front().path));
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
