#pragma once
// What the preview panes show: the file of a list's selected entry, from the
// one decoder both panes draw from. It follows the selection, asks for the
// entry and the one after it, and shows a file's own picture or nothing:
// while the wanted file is decoding, every pane shows its name over an empty
// area, never the picture of the file before.

#include "FolderHandle.h"
#include "PreviewDecoder.h"
#include "PreviewJob.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ListBoxView;
class PreviewPane;

class PreviewFollower : public QObject {
    Q_OBJECT
public:
    explicit PreviewFollower(QObject* parent, PreviewDecoder::Load load = {});
    ~PreviewFollower() override;

    // Shows the file of list's selected entry in the folder folder() holds,
    // from now on whenever the selection or the list changes.
    void Follow(ListBoxView* list, std::function<const FolderHandle&()> folder);
    // A pane that shows what is wanted from now on; it goes with its window.
    void AddPane(PreviewPane* pane);

    // What it shows, for tests and benchmarks: the file asked for (none when
    // blank), and whether that file's picture, text or reason is on show.
    const std::optional<PreviewJob>& Wanted() const { return m_wanted; }
    bool ShowsWanted() const { return m_showsWanted; }
    const PreviewResult& Shown() const { return m_shown; }
    std::vector<PreviewPane*> Panes() const;
    PreviewDecoder& Decoder() { return m_decoder; }

private:
    void Refresh();
    // Asks the decoder for the wanted entry, and for the one after it ahead of need.
    void RequestWanted();
    void ShowBlank();
    void ShowPending();
    void ShowResult(const PreviewJob& job, const PreviewResult& result);
    std::optional<PreviewJob> JobFor(int row) const;
    void HoldListFolder();
    // The size pictures are decoded at: the largest pane's, kept while the
    // preview is on, so that a dialog's smaller pane opening or closing asks
    // for no new decode.
    QSize Box();
    QString NameOf(const PreviewJob& job) const;

    QPointer<ListBoxView> m_list;
    std::function<const FolderHandle&()> m_folder;
    // The list's folder as the preview's jobs know it: a new one for each
    // folder, so a cached picture of another folder's entry never shows.
    std::shared_ptr<const FolderHandle> m_heldFolder;
    QList<QMetaObject::Connection> m_connections;
    std::vector<QPointer<PreviewPane>> m_panes;
    QSize m_box;
    QTimer m_refresh;
    // A selection that moves again within moments is passing through (a held
    // arrow key): its decode waits until it has stayed put a little.
    QElapsedTimer m_lastMove;
    QTimer m_settle;
    std::optional<PreviewJob> m_wanted;
    bool m_showsWanted = false;
    PreviewResult m_shown;
    PreviewDecoder m_decoder;
};
