#include "PreviewDecoder.h"

#include "LeftWorkers.h"
#include "PreviewCache.h"

#include <QMetaObject>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// A few screens' worth of pictures: the one on show, the next, and the way back.
constexpr std::size_t kCachedFiles = 6;
constexpr qsizetype kCachedBytes = 96 * 1024 * 1024;

}  // namespace

struct PreviewDecoder::Shared {
    explicit Shared(Load loadFunction) : load(std::move(loadFunction)), cache(kCachedFiles, kCachedBytes) {}

    const Load load;
    PreviewCache cache;
    std::mutex mutex;
    std::condition_variable wake;
    PreviewDecoder* owner = nullptr;      // nullptr once the decoder is gone
    std::optional<PreviewJob> wanted;     // the newest request, until taken
    std::optional<PreviewJob> ahead;      // decoded when nothing is wanted
    quint64 generation = 0;               // of the newest request
    bool decoding = false;
    bool stop = false;
    bool leftRunning = false;             // let go during a decode
    std::atomic<int> decodesStarted{0};
    std::thread thread;
};

PreviewDecoder::PreviewDecoder(Load load) : m_shared(std::make_shared<Shared>(std::move(load)))
{
    m_shared->owner = this;
    m_shared->thread = std::thread([shared = m_shared] { Run(shared); });
}

PreviewDecoder::~PreviewDecoder()
{
    bool busy = false;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stop = true;
        m_shared->owner = nullptr;
        m_shared->wanted.reset();
        m_shared->ahead.reset();
        busy = m_shared->decoding;
        m_shared->leftRunning = busy;
    }
    m_shared->wake.notify_all();
    // An idle thread sees the stop at once; a busy one may be waiting for a
    // read that never ends, and is left to it.
    if (!busy) {
        m_shared->thread.join();
        return;
    }
    WorkerLeftRunning();
    m_shared->thread.detach();
}

void PreviewDecoder::Request(const PreviewJob& current, const std::optional<PreviewJob>& next)
{
    std::optional<PreviewResult> cached = m_shared->cache.Find(current);
    {
        std::lock_guard lock(m_shared->mutex);
        ++m_shared->generation;
        m_shared->wanted = cached ? std::nullopt : std::optional<PreviewJob>(current);
        m_shared->ahead = next && !m_shared->cache.Contains(*next) && !(*next == current) ? next : std::nullopt;
    }
    m_shared->wake.notify_all();
    if (cached)
        emit decoded(*cached);
}

void PreviewDecoder::Cancel()
{
    std::lock_guard lock(m_shared->mutex);
    ++m_shared->generation;
    m_shared->wanted.reset();
    m_shared->ahead.reset();
}

void PreviewDecoder::ClearCache()
{
    m_shared->cache.Clear();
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
    return m_shared->decoding || m_shared->wanted || m_shared->ahead;
}

void PreviewDecoder::Run(const std::shared_ptr<Shared>& shared)
{
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock, [&shared] { return shared->stop || shared->wanted || shared->ahead; });
        if (shared->stop)
            return;
        const bool shown = shared->wanted.has_value();
        const PreviewJob job = shown ? *shared->wanted : *shared->ahead;
        (shown ? shared->wanted : shared->ahead).reset();
        const quint64 generation = shared->generation;
        shared->decoding = true;
        lock.unlock();

        ++shared->decodesStarted;
        const PreviewResult result = shared->load(job);
        lock.lock();
        shared->decoding = false;
        if (shared->stop) {
            if (shared->leftRunning)
                LeftWorkerEnded();
            return;
        }
        shared->cache.Put(job, result);
        // Queued to the decoder, while the lock keeps it from going: a call
        // still queued when it goes is dropped with it.
        PreviewDecoder* owner = shared->owner;
        if (shown)
            QMetaObject::invokeMethod(
                owner, [owner, generation, result] { owner->Deliver(generation, result); }, Qt::QueuedConnection);
    }
}

void PreviewDecoder::Deliver(quint64 generation, const PreviewResult& result)
{
    {
        std::lock_guard lock(m_shared->mutex);
        if (generation != m_shared->generation)
            return;
    }
    emit decoded(result);
}
