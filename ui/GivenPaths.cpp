/*
 * Turns a drop's URI list into the same kind of given paths the command line supplies and plans
 * how to open them. A refused plan is mapped to its message and reported.
 */
#include "GivenPaths.h"

#include "CWnd.h"
#include "Messages.h"
#include "UriList.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

OpenPlan PlanDrop(const DroppedData& data)
{
    std::vector<UriListEntry> entries = ParseUriList(data.uriList);
    std::vector<GivenPath> given;
    given.reserve(entries.size());
    for (UriListEntry& entry : entries)
        given.push_back({std::move(entry.path), entry.local});
    return PlanOpening(given);
}

const char8_t* RefusalOf(OpenAction action)
{
    switch (action) {
    case OpenAction::Nothing:
    case OpenAction::Folder:
    case OpenAction::Files:
        return nullptr;
    case OpenAction::NotLocal:
        return kMsgNotLocal;
    case OpenAction::Missing:
        return kMsgGivenNotFound;
    case OpenAction::SeveralFolders:
        return kMsgSeveralFolders;
    case OpenAction::FilesAndFolders:
        return kMsgFilesAndFolders;
    case OpenAction::FilesOfSeveralFolders:
        return kMsgFilesOfSeveralFolders;
    case OpenAction::UnusableFolder:
        return kMsgUnusableFolder;
    }
    // Any value that no case names returns nullptr, so it is never refused.
    return nullptr;
}

void ReportRefusal(CWnd& window, const OpenPlan& plan)
{
    const char8_t* refusal = RefusalOf(plan.action);
    if (!refusal)
        return;
    // The lines for the paths are written to standard error before the message box is shown.
    for (const std::string& line : MissingPathLines(plan))
        std::fprintf(stderr, "%s\n", line.c_str());
    window.MessageBox(refusal);
}
