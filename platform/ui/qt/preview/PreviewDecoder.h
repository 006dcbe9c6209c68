#pragma once
// Decodes for the preview on worker threads of its own, below the interface
// thread's priority, so that decoding never delays a key. Only the newest
// request counts: it replaces any that waited, and a finished decode that is
// no longer wanted is kept in the cache but not shown. A file's own smaller
// picture (a camera's thumbnail) is shown first where it has one, then the
// sharp picture. When nothing else is wanted, the entry after the one on show
// is decoded ahead, so it shows at once when the walk gets there.
//
// A slow decode that is no longer wanted keeps its worker, and the newest
// request takes another (a few at most), so that a slow HEIC never holds
// back the JPEG the person moved on to. Letting the decoder go never waits
// for a decode under way: a read from a slow card or a hung network share
// can take as long as it likes, and the window, or the program, ends at once.

#include "PreviewJob.h"
#include "PreviewResult.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class PreviewDecoder : public QObject {
    Q_OBJECT
public:
    enum class Pass {
        Quick,  // the file's own smaller picture; a result without one is not shown
        Sharp,  // the picture decoded at the size asked for
    };
    using Load = std::function<PreviewResult(const PreviewJob&, Pass)>;

    explicit PreviewDecoder(Load load);
    // A decode under way is left to finish on its own and is thrown away.
    ~PreviewDecoder() override;

    // Asks for current, and for next ahead of need. When the cache holds
    // current, it is answered before this returns.
    void Request(const PreviewJob& current, const std::optional<PreviewJob>& next);
    // Nothing is wanted any more; nothing more will be shown.
    void Cancel();
    // Forgets every decoded picture and gives the memory back to the system.
    void ClearCache();
    // Whether job would be answered at once, from the cache.
    bool Holds(const PreviewJob& job) const;

    int DecodesStarted() const;
    bool Busy() const;

signals:
    // On the window's thread, for the newest request only: first its quick
    // result where there is one, then the sharp one.
    void decoded(const PreviewJob& job, const PreviewResult& result);

private:
    // What the decoding threads use: it outlives the decoder while a decode
    // that was let go finishes.
    struct Shared;
    struct Worker;
    struct Task;
    static void Run(const std::shared_ptr<Shared>& shared, const std::shared_ptr<Worker>& self);
    // Starts workers while more tasks wait than workers are idle; under the lock.
    void StaffLocked();
    void Deliver(quint64 generation, const PreviewJob& job, const PreviewResult& result, Pass pass);

    std::shared_ptr<Shared> m_shared;
};
