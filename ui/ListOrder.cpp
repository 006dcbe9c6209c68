#include "ListOrder.h"

#include "CShotTimeProgressDialog.h"
#include "CWnd.h"
#include "Messages.h"
#include "TimeOrder.h"
#include "resource.h"

#include <chrono>
#include <optional>
#include <vector>

namespace {

// Below this a shooting-time order ends before anyone would notice a wait.
constexpr std::chrono::milliseconds kProgressDelay{500};

std::vector<CString> ListedNames(const CListBox& list)
{
    std::vector<CString> names;
    const int count = list.GetCount();
    names.reserve(static_cast<size_t>(count));
    CString name;
    for (int i = 0; i < count; ++i) {
        list.GetText(i, name);
        names.push_back(name);
    }
    return names;
}

// The entries in shooting-time order; nullopt when the person cancelled.
std::optional<std::vector<CString>> ReadShotTimes(const FolderHandle& folder, std::vector<CString> names,
                                                  const ShotTimeJob::Reader& readShotTime)
{
    ShotTimeJob job(folder, std::move(names), readShotTime);
    if (!job.WaitFor(kProgressDelay)) {
        CShotTimeProgressDialog progress(job);
        if (progress.DoModal() != IDOK)
            return std::nullopt;
    }
    return job.Ordered();
}

}  // namespace

bool OrderListByTime(CWnd& window, CListBox& list, const FolderHandle& folder, OrderTime time,
                     const ShotTimeJob::Reader& readShotTime)
{
    // Every entry is looked up again: where the folder has gone from its
    // path, none would be found and the list would empty.
    if (folder.HoldsFolder() && !folder.Reopen().IsOpen()) {
        window.MessageBox(kMsgSortFolderChanged);
        return false;
    }
    std::vector<CString> ordered;
    switch (time) {
    case OrderTime::LastWrite:
        ordered = OrderByLastWrite(folder.Reopen(), ListedNames(list));
        break;
    case OrderTime::Shot: {
        std::optional<std::vector<CString>> shot = ReadShotTimes(folder, ListedNames(list), readShotTime);
        if (!shot)
            return false;
        ordered = std::move(*shot);
        break;
    }
    }
    list.ResetContent();
    for (const CString& entry : ordered)
        list.InsertString(-1, entry);
    return true;
}
