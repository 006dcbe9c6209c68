#include "ShotTimeJob.h"

#include "LeftWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// Reading waits on the disk as much as on the processor: every core reads,
// and at least two, so one file that is slow to come does not hold up the
// rest.
int ReaderCount()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 4u));
}

}  // namespace

struct ShotTimeJob::Shared {
    Shared(const FolderHandle& folder, std::vector<CString> names, Reader reader)
        : folder(folder), names(std::move(names)), reader(std::move(reader))
    {
    }

    const FolderHandle folder;
    const std::vector<CString> names;
    const Reader reader;
    std::vector<CString> ordered;
    std::atomic<int> filesDone{0};
    std::atomic<bool> cancelled{false};
    mutable std::mutex mutex;
    std::condition_variable finishedChanged;
    bool finished = false;
    bool leftRunning = false;  // let go before it finished
    std::thread thread;
};

ShotTimeJob::ShotTimeJob(const FolderHandle& folder, std::vector<CString> names, Reader reader)
    : m_shared(std::make_shared<Shared>(folder, std::move(names), std::move(reader)))
{
    m_shared->thread = std::thread([shared = m_shared] { Run(shared); });
}

ShotTimeJob::~ShotTimeJob()
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->cancelled = true;
        if (!m_shared->finished) {
            // A reader may be waiting for a read that never ends.
            m_shared->leftRunning = true;
            WorkerLeftRunning();
        }
    }
    if (m_shared->leftRunning)
        m_shared->thread.detach();
    else
        m_shared->thread.join();
}

bool ShotTimeJob::WaitFor(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_shared->mutex);
    return m_shared->finishedChanged.wait_for(lock, timeout, [this] { return m_shared->finished; });
}

bool ShotTimeJob::IsFinished() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->finished;
}

int ShotTimeJob::FilesDone() const
{
    return m_shared->filesDone.load();
}

int ShotTimeJob::FileCount() const
{
    return static_cast<int>(m_shared->names.size());
}

void ShotTimeJob::Cancel()
{
    m_shared->cancelled = true;
}

const std::vector<CString>& ShotTimeJob::Ordered() const
{
    return m_shared->ordered;
}

void ShotTimeJob::Run(const std::shared_ptr<Shared>& shared)
{
    // Open for this run only: between runs the folder is not held.
    const OpenedFolder folder = shared->folder.Reopen();
    // Each reader takes the next file; each entry keeps its place, so equal
    // times keep the list's order however the readers interleave.
    std::vector<std::optional<ShotEntry>> found(shared->names.size());
    std::atomic<std::size_t> next{0};
    const auto read = [&] {
        FileFinder finder;
        for (std::size_t i = next++; i < shared->names.size() && !shared->cancelled; i = next++) {
            found[i] = LookUpForOrder(finder, folder, shared->names[i], shared->reader);
            ++shared->filesDone;
        }
    };
    std::vector<std::thread> helpers;
    for (int i = 1; i < ReaderCount(); ++i)
        helpers.emplace_back(read);
    read();
    for (std::thread& helper : helpers)
        helper.join();
    if (!shared->cancelled) {
        std::vector<ShotEntry> entries;
        entries.reserve(found.size());
        for (std::optional<ShotEntry>& entry : found) {
            if (entry)
                entries.push_back(std::move(*entry));
        }
        shared->ordered = OrderByShotTime(entries);
    }
    std::lock_guard lock(shared->mutex);
    shared->finished = true;
    if (shared->leftRunning)
        LeftWorkerEnded();
    shared->finishedChanged.notify_all();
}
