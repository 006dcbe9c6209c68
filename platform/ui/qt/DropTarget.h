#pragma once
// Drops of files and folders onto a dialog's window, its controls included,
// for the dialog's ON_WM_DROPFILES handler. Internal to the framework.

#include <QObject>

class CDialog;
class QMimeData;
class QWidget;

class DropTarget : public QObject {
    Q_OBJECT
public:
    DropTarget(CDialog& dialog, QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a drag carrying data would be taken now; the cursor shows it.
    bool Takes(const QMimeData* data) const;

    CDialog& m_dialog;
    QWidget& m_window;
};

// Starts or stops taking drops on the running window of dialog.
void AcceptDrops(CDialog& dialog, bool accept);
