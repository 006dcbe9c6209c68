#pragma once
// The preview's window: owned by the main window and standing beside it. It
// follows a list's selection and shows that entry's file, decoded off this
// thread, with a line of facts under it. It takes neither the keyboard focus
// nor the activation, when it opens or when what it shows changes.

#include "FolderHandle.h"
#include "PreviewDecoder.h"
#include "PreviewJob.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ListBoxView;
class PreviewCanvas;
class QLabel;
class UnfocusedWindow;

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    PreviewWindow(QWidget* owner, std::function<void()> closed);
    ~PreviewWindow() override;

    // Shows the file of list's selected entry in the folder folder() holds,
    // from now on whenever the selection or the list changes.
    void Follow(ListBoxView* list, std::function<const FolderHandle&()> folder);
    void StopFollowing();
    // Beside the owner, at its scale, without activating anything.
    void ShowBeside();

    // What it shows, for tests and benchmarks: the file asked for (none when
    // blank), and whether that file's picture, text or reason is on show.
    const std::optional<PreviewJob>& Wanted() const { return m_wanted; }
    bool ShowsWanted() const { return m_showsWanted; }
    const PreviewCanvas& Canvas() const { return *m_canvas; }
    QString InfoText() const;
    PreviewDecoder& Decoder() { return m_decoder; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Refresh();
    // Asks the decoder for the wanted entry, and for the one after it ahead of need.
    void RequestWanted();
    void ShowBlank();
    void ShowResult(const PreviewResult& result);
    std::optional<PreviewJob> JobFor(int row) const;
    void HoldListFolder();
    // The window the person works in: the rename dialog while it runs.
    QWidget* WorkingWindow() const;

    std::function<void()> m_closed;
    QPointer<ListBoxView> m_list;
    std::function<const FolderHandle&()> m_folder;
    // The list's folder as the preview's jobs know it: a new one for each
    // folder, so a cached picture of another folder's entry never shows.
    std::shared_ptr<const FolderHandle> m_heldFolder;
    QList<QMetaObject::Connection> m_connections;
    PreviewCanvas* m_canvas = nullptr;
    QLabel* m_info = nullptr;
    UnfocusedWindow* m_unfocused = nullptr;
    QTimer m_refresh;
    // A selection that moves again within moments is passing through (a held
    // arrow key): its decode waits until it has stayed put a little.
    QElapsedTimer m_lastMove;
    QTimer m_settle;
    std::optional<PreviewJob> m_wanted;
    bool m_showsWanted = false;
    PreviewDecoder m_decoder;
};
