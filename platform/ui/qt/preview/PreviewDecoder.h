#pragma once
// Decodes for the preview on a thread of its own. Only the newest request
// counts: one that arrives while another file is being decoded replaces any
// that waited, and a finished decode that is no longer wanted is kept in the
// cache but not shown. When nothing else is wanted, the entry after the one
// on show is decoded ahead, so it shows at once when the walk gets there.

#include "PreviewCache.h"
#include "PreviewJob.h"
#include "PreviewResult.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class PreviewDecoder : public QObject {
    Q_OBJECT
public:
    using Load = std::function<PreviewResult(const PreviewJob&)>;

    explicit PreviewDecoder(Load load);
    ~PreviewDecoder() override;

    // Asks for current, and for next ahead of need. When the cache holds
    // current, it is answered before this returns.
    void Request(const PreviewJob& current, const std::optional<PreviewJob>& next);
    // Nothing is wanted any more; nothing more will be shown.
    void Cancel();
    void ClearCache() { m_cache.Clear(); }
    // Whether job would be answered at once, from the cache.
    bool Holds(const PreviewJob& job) const { return m_cache.Contains(job); }

    int DecodesStarted() const { return m_decodesStarted.load(); }
    bool Busy() const;

signals:
    // On the window's thread, for the newest request only.
    void decoded(const PreviewResult& result);

private:
    void Run();
    void Deliver(quint64 generation, const PreviewResult& result);

    Load m_load;
    PreviewCache m_cache;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<PreviewJob> m_wanted;   // the newest request, until taken
    std::optional<PreviewJob> m_ahead;    // decoded when nothing is wanted
    quint64 m_generation = 0;             // of the newest request
    bool m_decoding = false;
    bool m_stop = false;
    std::atomic<int> m_decodesStarted{0};
    std::thread m_thread;
};
