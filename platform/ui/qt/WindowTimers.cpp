// CWnd's timers: a QTimer per id, owned by the dialog's run in its window.
// The window can outlive the dialog (a later dialog of the same template runs
// in it), the run cannot: a timer left running when the dialog ended goes
// with the run and never reaches the dialog object, which may be gone.

#include "CWnd.h"

#include "DialogState.h"
#include "DialogWindow.h"
#include "Dispatch.h"
#include "FrameworkAccess.h"

#include <QString>
#include <QTimer>

namespace {

QString TimerName(UINT_PTR id)
{
    return QStringLiteral("sorabun-timer-%1").arg(static_cast<qulonglong>(id));
}

QObject* TimerOwner(const CWnd& window)
{
    CDialog* dialog = FrameworkAccess::OwningDialog(window);
    if (!dialog || !StateOf(*dialog).window)
        return nullptr;
    return StateOf(*dialog).window->RunScope();
}

}  // namespace

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse)
{
    QObject* owner = TimerOwner(*this);
    if (!owner || id == 0)
        return 0;
    auto* timer = owner->findChild<QTimer*>(TimerName(id), Qt::FindDirectChildrenOnly);
    if (!timer) {
        timer = new QTimer(owner);
        timer->setObjectName(TimerName(id));
        CDialog* dialog = FrameworkAccess::OwningDialog(*this);
        QObject::connect(timer, &QTimer::timeout, owner, [dialog, id] { DispatchTimer(*dialog, id); });
    }
    timer->start(static_cast<int>(elapse));
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    QObject* owner = TimerOwner(*this);
    auto* timer = owner ? owner->findChild<QTimer*>(TimerName(id), Qt::FindDirectChildrenOnly) : nullptr;
    if (!timer)
        return FALSE;
    delete timer;
    return TRUE;
}
