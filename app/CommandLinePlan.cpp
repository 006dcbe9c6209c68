/*
 * Reads each command-line path against cwd, leaving an empty one empty rather than joining it to
 * cwd, and lets PlanOpening decide.
 */
#include "CommandLinePlan.h"

#include "CommandLine.h"

OpenPlan PlanCommandLine(std::string_view cwd, const std::vector<std::string>& paths)
{
    std::vector<GivenPath> given;
    given.reserve(paths.size());
    for (const std::string& path : paths)
        given.push_back({path.empty() ? path : AbsolutePath(cwd, path), true});
    return PlanOpening(given);
}
