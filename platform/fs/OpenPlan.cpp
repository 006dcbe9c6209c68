#include "OpenPlan.h"

#include "LinuxPaths.h"
#include "PathMapping.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

// "/a/b/" -> "/a/b"; "/" stays.
std::string WithoutTrailingSeparators(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

struct Looked {
    std::string path;
    bool folder = false;
};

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
    for (const GivenPath& one : given) {
        const std::string path = WithoutTrailingSeparators(one.path);
        struct stat st;
        // The OS would read a path up to its first NUL: another file.
        const bool cut = path.find('\0') != std::string::npos;
        if (cut || stat(path.c_str(), &st) != 0) {
            OpenPlan plan = Refused(OpenAction::Missing);
            plan.path = one.path;
            plan.error = cut ? ENOENT : errno;
            return plan;
        }
        looked.push_back({path, S_ISDIR(st.st_mode)});
    }

    int folders = 0;
    for (const Looked& one : looked)
        folders += one.folder ? 1 : 0;
    if (folders > 1)
        return Refused(OpenAction::SeveralFolders);
    if (folders == 1 && looked.size() > 1)
        return Refused(OpenAction::FilesAndFolders);

    OpenPlan plan;
    if (folders == 1) {
        plan.action = OpenAction::Folder;
        plan.directory = CString::FromBytes(looked.front().path);
    } else {
        const std::string directory = ParentOf(looked.front().path);
        for (const Looked& one : looked) {
            if (ParentOf(one.path) != directory)
                return Refused(OpenAction::FilesOfSeveralFolders);
            plan.names.push_back(CString::FromBytes(NameOf(one.path)));
        }
        plan.action = OpenAction::Files;
        plan.directory = CString::FromBytes(directory);
    }
    if (HoldsBackslash(plan.directory))
        return Refused(OpenAction::UnusableFolder);
    return plan;
}
