#include "PreviewDecoder.h"

#include "LeftWorkers.h"
#include "PreviewCache.h"

#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <malloc.h>
#include <mutex>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A few screens' worth of pictures: the one on show, the next, and the way back.
constexpr std::size_t kCachedFiles = 6;
constexpr qsizetype kCachedBytes = 96 * 1024 * 1024;
// Workers at most: one for the picture wanted now, one for the next, and one
// more while a slow decode no longer wanted finishes.
constexpr std::size_t kMostWorkers = 3;
// The lowest priority a thread can give itself. Nice counts among the
// threads of the process's own group (the kernel groups a session's tasks),
// so a decode yields to the interface thread at once and still gets its
// share of the machine beside other programs.
constexpr int kWorkerNice = 19;

void LowerThisThread()
{
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNice);
}

}  // namespace

struct PreviewDecoder::Task {
    PreviewJob job;
    Pass pass = Pass::Sharp;
};

struct PreviewDecoder::Worker {
    std::thread thread;
    std::optional<Task> doing;  // under the shared lock
    bool leftRunning = false;   // let go during a decode
};

struct PreviewDecoder::Shared {
    explicit Shared(Load loadFunction) : load(std::move(loadFunction)), cache(kCachedFiles, kCachedBytes) {}

    const Load load;
    PreviewCache cache;
    mutable std::mutex mutex;
    std::condition_variable wake;
    PreviewDecoder* owner = nullptr;       // nullptr once the decoder is gone
    std::optional<PreviewJob> current;     // the newest request's file
    quint64 generation = 0;                // of the newest request
    bool sharpShown = false;               // for this generation: a quick result comes too late
    std::deque<Task> tasks;                // the most wanted first
    std::vector<std::shared_ptr<Worker>> workers;
    bool stop = false;
    std::atomic<int> decodesStarted{0};

    bool InFlight(const PreviewJob& job, Pass pass) const
    {
        return std::any_of(workers.begin(), workers.end(), [&](const std::shared_ptr<Worker>& worker) {
            return worker->doing && worker->doing->pass == pass && worker->doing->job == job;
        });
    }
    // Whether a worker is at either pass of job.
    bool Busy(const PreviewJob& job) const
    {
        return std::any_of(workers.begin(), workers.end(),
                           [&](const std::shared_ptr<Worker>& worker) { return worker->doing && worker->doing->job == job; });
    }
    // Whether the file wanted now still waits for a pass or is being decoded.
    bool CurrentPending() const
    {
        if (!current)
            return false;
        return Busy(*current) ||
               std::any_of(tasks.begin(), tasks.end(), [this](const Task& task) { return task.job == *current; });
    }
    // One file is decoded by one worker at a time: a second open of a file
    // whose read hangs (a card failing, a FUSE server that does not answer)
    // waits in the kernel where nothing can end it, and would keep the
    // process from ending with it. The file after it waits for the one
    // wanted now: decoders that spread a picture over every core (libheif's
    // tiles) would otherwise take half the machine from the picture looked at.
    bool Runnable(const Task& task) const
    {
        if (Busy(task.job))
            return false;
        return (current && task.job == *current) || !CurrentPending();
    }
    // The most wanted task a worker could start on now.
    std::deque<Task>::iterator NextRunnable()
    {
        return std::find_if(tasks.begin(), tasks.end(), [this](const Task& task) { return Runnable(task); });
    }
    // The files waiting that a worker could start on now.
    std::size_t RunnableFiles() const
    {
        std::vector<const PreviewJob*> files;
        for (const Task& task : tasks) {
            if (!Runnable(task))
                continue;
            if (std::none_of(files.begin(), files.end(), [&](const PreviewJob* file) { return *file == task.job; }))
                files.push_back(&task.job);
        }
        return files.size();
    }
    std::size_t Idle() const
    {
        return static_cast<std::size_t>(std::count_if(workers.begin(), workers.end(),
                                                      [](const std::shared_ptr<Worker>& w) { return !w->doing; }));
    }
};

PreviewDecoder::PreviewDecoder(Load load) : m_shared(std::make_shared<Shared>(std::move(load)))
{
    m_shared->owner = this;
}

PreviewDecoder::~PreviewDecoder()
{
    std::vector<std::shared_ptr<Worker>> workers;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stop = true;
        m_shared->owner = nullptr;
        m_shared->tasks.clear();
        for (const std::shared_ptr<Worker>& worker : m_shared->workers)
            worker->leftRunning = worker->doing.has_value();
        workers = m_shared->workers;
    }
    m_shared->wake.notify_all();
    // An idle thread sees the stop at once; a busy one may be waiting for a
    // read that never ends, and is left to it.
    for (const std::shared_ptr<Worker>& worker : workers) {
        if (!worker->leftRunning) {
            worker->thread.join();
            continue;
        }
        WorkerLeftRunning();
        worker->thread.detach();
    }
}

void PreviewDecoder::StaffLocked()
{
    std::size_t idle = m_shared->Idle();
    while (m_shared->RunnableFiles() > idle && m_shared->workers.size() < kMostWorkers) {
        auto worker = std::make_shared<Worker>();
        worker->thread = std::thread([shared = m_shared, worker] { Run(shared, worker); });
        m_shared->workers.push_back(std::move(worker));
        ++idle;
    }
}

void PreviewDecoder::Request(const PreviewJob& current, const std::optional<PreviewJob>& next)
{
    std::optional<PreviewResult> cached = m_shared->cache.Find(current);
    {
        std::lock_guard lock(m_shared->mutex);
        ++m_shared->generation;
        m_shared->current = current;
        m_shared->sharpShown = cached.has_value();
        m_shared->tasks.clear();
        if (!cached) {
            if (!m_shared->InFlight(current, Pass::Quick))
                m_shared->tasks.push_back({current, Pass::Quick});
            if (!m_shared->InFlight(current, Pass::Sharp))
                m_shared->tasks.push_back({current, Pass::Sharp});
        }
        if (next && !(*next == current) && !m_shared->cache.Contains(*next) && !m_shared->InFlight(*next, Pass::Sharp))
            m_shared->tasks.push_back({*next, Pass::Sharp});
        StaffLocked();
    }
    m_shared->wake.notify_all();
    if (cached)
        emit decoded(current, *cached);
}

void PreviewDecoder::Cancel()
{
    std::lock_guard lock(m_shared->mutex);
    ++m_shared->generation;
    m_shared->current.reset();
    m_shared->tasks.clear();
}

void PreviewDecoder::ClearCache()
{
    m_shared->cache.Clear();
    // The pictures were large blocks of their own, but the decoders leave
    // many small ones behind in each thread's arena: give all of it back.
    malloc_trim(0);
}

bool PreviewDecoder::Holds(const PreviewJob& job) const
{
    return m_shared->cache.Contains(job);
}

int PreviewDecoder::DecodesStarted() const
{
    return m_shared->decodesStarted.load();
}

bool PreviewDecoder::Busy() const
{
    std::lock_guard lock(m_shared->mutex);
    return !m_shared->tasks.empty() || m_shared->Idle() != m_shared->workers.size();
}

void PreviewDecoder::Run(const std::shared_ptr<Shared>& shared, const std::shared_ptr<Worker>& self)
{
    LowerThisThread();
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock, [&shared] { return shared->stop || shared->NextRunnable() != shared->tasks.end(); });
        if (shared->stop)
            return;
        const auto next = shared->NextRunnable();
        const Task task = *next;
        shared->tasks.erase(next);
        self->doing = task;
        lock.unlock();

        if (task.pass == Pass::Sharp)
            ++shared->decodesStarted;
        PreviewResult result = shared->load(task.job, task.pass);
        lock.lock();
        self->doing.reset();
        // The file's other pass may wait for this worker to be done with it.
        shared->wake.notify_all();
        if (shared->stop) {
            if (self->leftRunning)
                LeftWorkerEnded();
            return;
        }
        if (!shared->current) {
            // Turned off while it decoded: the picture is kept nowhere, and
            // what the decode took goes back to the system like the rest.
            result = PreviewResult{};
            lock.unlock();
            malloc_trim(0);
            lock.lock();
            continue;
        }
        if (task.pass == Pass::Sharp)
            shared->cache.Put(task.job, result);
        const bool wanted = shared->current && *shared->current == task.job;
        const bool shows = task.pass == Pass::Sharp || result.HasPicture();
        if (!wanted || !shows)
            continue;
        // Queued to the decoder, while the lock keeps it from going: a call
        // still queued when it goes is dropped with it.
        PreviewDecoder* owner = shared->owner;
        const quint64 generation = shared->generation;
        QMetaObject::invokeMethod(
            owner, [owner, generation, job = task.job, result, pass = task.pass] { owner->Deliver(generation, job, result, pass); },
            Qt::QueuedConnection);
    }
}

void PreviewDecoder::Deliver(quint64 generation, const PreviewJob& job, const PreviewResult& result, Pass pass)
{
    {
        std::lock_guard lock(m_shared->mutex);
        if (generation != m_shared->generation)
            return;
        if (pass == Pass::Quick && m_shared->sharpShown)
            return;
        if (pass == Pass::Sharp)
            m_shared->sharpShown = true;
    }
    emit decoded(job, result);
}
