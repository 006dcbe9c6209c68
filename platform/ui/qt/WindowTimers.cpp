// CWnd's timers: a QTimer per id, owned by the dialog's window, so a timer
// never outlives the window it reports to.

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

QWidget* TimerOwner(const CWnd& window)
{
    CDialog* dialog = FrameworkAccess::OwningDialog(window);
    if (!dialog)
        return nullptr;
    return StateOf(*dialog).window;
}

}  // namespace

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse)
{
    QWidget* owner = TimerOwner(*this);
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
    QWidget* owner = TimerOwner(*this);
    auto* timer = owner ? owner->findChild<QTimer*>(TimerName(id), Qt::FindDirectChildrenOnly) : nullptr;
    if (!timer)
        return FALSE;
    delete timer;
    return TRUE;
}
