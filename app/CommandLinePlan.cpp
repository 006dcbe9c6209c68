#include "CommandLinePlan.h"

#include "CommandLine.h"

#include <cstring>

OpenPlan PlanCommandLine(std::string_view cwd, const std::vector<std::string>& paths)
{
    std::vector<GivenPath> given;
    for (const std::string& path : paths)
        given.push_back({path.empty() ? path : AbsolutePath(cwd, path), true});
    return PlanOpening(given);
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
