#include "DropTarget.h"

#include "DialogState.h"
#include "DialogWindow.h"
#include "Dispatch.h"
#include "FrameworkAccess.h"
#include "WindowSystem.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMetaObject>
#include <QMimeData>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

namespace {

const QString kUriList = QStringLiteral("text/uri-list");

// Copy, else link: never a move, which tells some file managers that the
// files were taken away and may be deleted at their source.
Qt::DropAction HarmlessAction(Qt::DropActions possible)
{
    if (possible & Qt::CopyAction)
        return Qt::CopyAction;
    if (possible & Qt::LinkAction)
        return Qt::LinkAction;
    return Qt::IgnoreAction;
}

// The handler runs after the drop has been answered: a message box it shows
// would otherwise hold the file manager's drag until it is closed. Queued on
// the target, which ends with the dialog's run, so a drop still waiting then
// is dropped with it.
void DispatchLater(QObject& target, CDialog& dialog, QWidget& window, const DroppedData& data)
{
    QMetaObject::invokeMethod(
        &target,
        [&dialog, &window, data] {
            DialogState& state = StateOf(dialog);
            if (state.window != &window || state.focus.InModalChild())
                return;
            // The person's attention is here now, as after a click; the
            // keys go to the list the handler leaves focused.
            if (!WindowSystemReactivates() || !window.isActiveWindow()) {
                window.raise();
                window.activateWindow();
            }
            DispatchDropFiles(dialog, data);
        },
        Qt::QueuedConnection);
}

}  // namespace

DropTarget::DropTarget(CDialog& dialog, QWidget& window, QObject& run)
    : QObject(&run), m_dialog(dialog), m_window(window)
{
}

bool DropTarget::Takes(const QMimeData* data) const
{
    const DialogState& state = StateOf(m_dialog);
    return data && data->hasFormat(kUriList) && state.window == &m_window && m_window.isEnabled() &&
           !state.focus.InModalChild();
}

bool DropTarget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWindowType()) {
        FollowRefusedDrag(static_cast<QWindow*>(watched), event);
        return false;
    }
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    // Anything else (text dragged into an edit) stays the control's.
    if (!drop->mimeData() || !drop->mimeData()->hasFormat(kUriList))
        return false;
    const Qt::DropAction action = HarmlessAction(drop->possibleActions());
    if (!Takes(drop->mimeData()) || action == Qt::IgnoreAction) {
        drop->ignore();
        return true;
    }
    if (type == QEvent::Drop) {
        // Taken while hovering; the handler looks again, as the files can
        // have changed before the release.
        drop->setDropAction(action);
        drop->accept();
        DispatchLater(*this, m_dialog, m_window, DroppedData{drop->mimeData()->data(kUriList).toStdString()});
        return true;
    }
    // Qt enters a control before it moves over it, so the verdict asked on
    // entering holds for the moves that follow.
    if (type == QEvent::DragEnter)
        m_verdict = AskDropQuery(m_dialog, DroppedData{drop->mimeData()->data(kUriList).toStdString()});
    if (!m_verdict.taken) {
        ShowRefusal(qobject_cast<QWidget*>(watched)->mapTo(&m_window, drop->position().toPoint()));
        drop->ignore();
        return true;
    }
    EndRefusal();
    drop->setDropAction(action);
    drop->accept();
    return true;
}

void DropTarget::ShowRefusal(QPoint at)
{
    if (m_verdict.refusal.empty())
        return;
    // The one-pixel rectangle makes the tip follow the pointer: with the same
    // text and none, Qt leaves it where it first showed.
    QToolTip::showText(m_window.mapToGlobal(at), QString::fromStdString(m_verdict.refusal), &m_window,
                       QRect(at, QSize(1, 1)));
    if (m_refusing)
        return;
    m_refusing = true;
    QCoreApplication::instance()->installEventFilter(this);
}

// Once a control has refused a drag, Qt tells it nothing more of that drag;
// the window still hears where the pointer goes and when the drag ends.
void DropTarget::FollowRefusedDrag(QWindow* window, QEvent* event)
{
    if (!m_refusing || window != m_window.windowHandle())
        return;
    switch (event->type()) {
    case QEvent::DragMove:
        if (!m_verdict.taken)
            ShowRefusal(static_cast<QDropEvent*>(event)->position().toPoint());
        return;
    case QEvent::DragLeave:
    case QEvent::Drop:
        EndRefusal();
        return;
    default:
        return;
    }
}

void DropTarget::EndRefusal()
{
    if (!m_refusing)
        return;
    m_refusing = false;
    QCoreApplication::instance()->removeEventFilter(this);
    QToolTip::hideText();
}

void AcceptDrops(CDialog& dialog, bool accept)
{
    DialogWindow* window = StateOf(dialog).window;
    if (!window)
        return;
    for (DropTarget* target : window->RunScope()->findChildren<DropTarget*>(Qt::FindDirectChildrenOnly))
        delete target;
    window->setAcceptDrops(accept);
    if (!accept)
        return;
    auto* target = new DropTarget(dialog, *window, *window->RunScope());
    window->installEventFilter(target);
    // Controls that take drops of their own (the edits take text) would get
    // the drag before the window does.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->acceptDrops())
            control->installEventFilter(target);
    }
}
