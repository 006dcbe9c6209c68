#pragma once
// Drops of files and folders onto a dialog's window, its controls included,
// for the dialog's ON_WM_DROPFILES handler. Internal to the framework.
// While a drag is over the window the dialog's verdict on its content decides
// the pointer, and a refusal's reason shows beside it: a drag shown refused
// ends without a drop, so the person would otherwise never learn why.

#include "DroppedData.h"

#include <QEvent>
#include <QObject>
#include <QPoint>

class CDialog;
class QMimeData;
class QWidget;
class QWindow;

class DropTarget : public QObject {
    Q_OBJECT
public:
    // Lives in run, the dialog's run in window, and ends with it.
    DropTarget(CDialog& dialog, QWidget& window, QObject& run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a drag carrying data would be taken now; the cursor shows it.
    bool Takes(const QMimeData* data) const;
    // The refusal's reason beside the pointer, at in the window's coordinates.
    void ShowRefusal(QPoint at);
    void FollowRefusedDrag(QWindow* window, QEvent* event);
    void EndRefusal();

    CDialog& m_dialog;
    QWidget& m_window;
    // The dialog's answer for the drag over the window, asked when it enters.
    DropVerdict m_verdict;
    // A refusal is shown, and the application's events are watched for the
    // drag's end.
    bool m_refusing = false;
};

// Starts or stops taking drops on the running window of dialog.
void AcceptDrops(CDialog& dialog, bool accept);
