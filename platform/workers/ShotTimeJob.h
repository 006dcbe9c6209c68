#pragma once
// Orders the entries of one folder by shooting time on threads of its own,
// one for each core, so the window stays responsive while thousands of
// headers are read. The entries are looked up as TimeSort looks them up (an
// entry whose file is gone drops out); a file whose time cannot be read
// orders by its last-write time and never stops the run.
//
// Letting a job go never waits for a read under way: a file on a slow card
// or a hung network share can take as long as it likes to answer, and the
// window goes on at once. The readers then finish on their own with what
// they own (LeftWorkers).

#include "CString.h"
#include "FolderHandle.h"
#include "TimeOrder.h"

#include <chrono>
#include <memory>
#include <vector>

class ShotTimeJob {
public:
    using Reader = ShotTimeReader;

    // names are entries of folder, looked up there as TimeSort does.
    ShotTimeJob(const FolderHandle& folder, std::vector<CString> names, Reader reader);
    // Cancels a run still going; its readers are left to end by themselves.
    ~ShotTimeJob();
    ShotTimeJob(const ShotTimeJob&) = delete;
    ShotTimeJob& operator=(const ShotTimeJob&) = delete;

    // Whether the run ended within timeout.
    bool WaitFor(std::chrono::milliseconds timeout);
    bool IsFinished() const;
    int FilesDone() const;
    int FileCount() const;
    // Stops between two files; Ordered is then of no use.
    void Cancel();
    // The entries in their new order, once finished and not cancelled.
    const std::vector<CString>& Ordered() const;

private:
    // What the run uses: it outlives the job while a read that was let go
    // finishes.
    struct Shared;
    static void Run(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> m_shared;
};
