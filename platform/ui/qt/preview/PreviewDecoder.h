#pragma once
// Decodes for the preview on a thread of its own. Only the newest request
// counts: one that arrives while another file is being decoded replaces any
// that waited, and a finished decode that is no longer wanted is kept in the
// cache but not shown. When nothing else is wanted, the entry after the one
// on show is decoded ahead, so it shows at once when the walk gets there.
// Letting the decoder go never waits for a decode under way: a read from a
// slow card or a hung network share can take as long as it likes, and the
// window, or the program, ends at once.

#include "PreviewJob.h"
#include "PreviewResult.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class PreviewDecoder : public QObject {
    Q_OBJECT
public:
    using Load = std::function<PreviewResult(const PreviewJob&)>;

    explicit PreviewDecoder(Load load);
    // A decode under way is left to finish on its own and is thrown away.
    ~PreviewDecoder() override;

    // Asks for current, and for next ahead of need. When the cache holds
    // current, it is answered before this returns.
    void Request(const PreviewJob& current, const std::optional<PreviewJob>& next);
    // Nothing is wanted any more; nothing more will be shown.
    void Cancel();
    void ClearCache();
    // Whether job would be answered at once, from the cache.
    bool Holds(const PreviewJob& job) const;

    int DecodesStarted() const;
    bool Busy() const;

signals:
    // On the window's thread, for the newest request only.
    void decoded(const PreviewResult& result);

private:
    // What the decoding thread uses: it outlives the decoder while a decode
    // that was let go finishes.
    struct Shared;
    static void Run(const std::shared_ptr<Shared>& shared);
    void Deliver(quint64 generation, const PreviewResult& result);

    std::shared_ptr<Shared> m_shared;
};
