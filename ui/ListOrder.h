#pragma once
// TimeSort and the shooting-time order as one routine: every entry looked up
// again in the list's folder (one whose file is gone drops out), the list
// ordered oldest first, equal times in the order they had, and refilled
// with appends, which it does not sort. TimeSort orders by the last-write
// times at once; the shooting-time order reads each file's headers on
// threads of its own, and past a moment a progress window shows the count
// and lets the person cancel, which leaves the list as it was.

#include "CListBox.h"
#include "FolderHandle.h"
#include "ShotTimeJob.h"

class CWnd;

enum class OrderTime { LastWrite, Shot };

// false when the list was left as it was: the person cancelled, or the
// folder is no longer there (a message says so).
bool OrderListByTime(CWnd& window, CListBox& list, const FolderHandle& folder, OrderTime time,
                     const ShotTimeJob::Reader& readShotTime);
