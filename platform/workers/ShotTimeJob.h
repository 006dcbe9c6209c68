#pragma once
// Orders the entries of one folder by shooting time on threads of its own,
// one for each core, so the window stays responsive while thousands of
// headers are read. The entries are looked up as the time sort looks them
// up (an entry whose file is gone drops out); a file whose time cannot be
// read orders by its last-write time and never stops the run.

#include "CString.h"
#include "FileFinder.h"
#include "FolderHandle.h"
#include "ShotTime.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class ShotTimeJob {
public:
    // The time a file was shot, from a path that reaches it; nullopt when
    // none. Called from several threads at once.
    using Reader = std::function<std::optional<FileTicks>(const std::string& nativePath)>;

    // names are entries of folder, looked up there as the time sort does.
    ShotTimeJob(const FolderHandle& folder, std::vector<CString> names, Reader reader);
    // Cancels a run still going and waits for it.
    ~ShotTimeJob();
    ShotTimeJob(const ShotTimeJob&) = delete;
    ShotTimeJob& operator=(const ShotTimeJob&) = delete;

    // Whether the run ended within timeout.
    bool WaitFor(std::chrono::milliseconds timeout);
    bool IsFinished() const;
    int FilesDone() const { return m_filesDone.load(); }
    int FileCount() const { return static_cast<int>(m_names.size()); }
    // Stops between two files; Ordered is then of no use.
    void Cancel();
    // The entries in their new order, once finished and not cancelled.
    const std::vector<CString>& Ordered() const { return m_ordered; }

private:
    static int ReaderCount();
    std::optional<ShotEntry> Entry(FileFinder& finder, const OpenedFolder& folder, const CString& name) const;
    void Run();

    const FolderHandle m_folder;
    const std::vector<CString> m_names;
    const Reader m_reader;
    std::vector<CString> m_ordered;
    std::atomic<int> m_filesDone{0};
    std::atomic<bool> m_cancelled{false};
    mutable std::mutex m_mutex;
    std::condition_variable m_finishedChanged;
    bool m_finished = false;
    std::thread m_thread;  // last: starts once everything it uses exists
};
