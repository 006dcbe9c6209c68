#include "PreviewDecoder.h"

#include <QMetaObject>

namespace {

// A few screens' worth of pictures: the one on show, the next, and the way back.
constexpr std::size_t kCachedFiles = 6;
constexpr qsizetype kCachedBytes = 96 * 1024 * 1024;

}  // namespace

PreviewDecoder::PreviewDecoder(Load load)
    : m_load(std::move(load)), m_cache(kCachedFiles, kCachedBytes), m_thread([this] { Run(); })
{
}

PreviewDecoder::~PreviewDecoder()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_wanted.reset();
        m_ahead.reset();
    }
    m_wake.notify_all();
    m_thread.join();
}

void PreviewDecoder::Request(const PreviewJob& current, const std::optional<PreviewJob>& next)
{
    std::optional<PreviewResult> cached = m_cache.Find(current);
    {
        std::lock_guard lock(m_mutex);
        ++m_generation;
        m_wanted = cached ? std::nullopt : std::optional<PreviewJob>(current);
        m_ahead = next && !m_cache.Contains(*next) && !(*next == current) ? next : std::nullopt;
    }
    m_wake.notify_all();
    if (cached)
        emit decoded(*cached);
}

void PreviewDecoder::Cancel()
{
    std::lock_guard lock(m_mutex);
    ++m_generation;
    m_wanted.reset();
    m_ahead.reset();
}

bool PreviewDecoder::Busy() const
{
    std::lock_guard lock(m_mutex);
    return m_decoding || m_wanted || m_ahead;
}

void PreviewDecoder::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_wanted || m_ahead; });
        if (m_stop)
            return;
        const bool shown = m_wanted.has_value();
        const PreviewJob job = shown ? *m_wanted : *m_ahead;
        (shown ? m_wanted : m_ahead).reset();
        const quint64 generation = m_generation;
        m_decoding = true;
        lock.unlock();

        ++m_decodesStarted;
        const PreviewResult result = m_load(job);
        m_cache.Put(job, result);
        // Queued to this object: dropped if it is gone by then.
        if (shown)
            QMetaObject::invokeMethod(this, [this, generation, result] { Deliver(generation, result); }, Qt::QueuedConnection);
        lock.lock();
        m_decoding = false;
    }
}

void PreviewDecoder::Deliver(quint64 generation, const PreviewResult& result)
{
    {
        std::lock_guard lock(m_mutex);
        if (generation != m_generation)
            return;
    }
    emit decoded(result);
}
