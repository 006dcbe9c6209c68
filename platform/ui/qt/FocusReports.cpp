#include "FocusReports.h"

#include "DialogState.h"
#include "FrameworkAccess.h"

#include <QApplication>
#include <QFocusEvent>

void ReportFocusIn(CDialog& dialog, int id, const QFocusEvent& event)
{
    // A popup closing (the window menu) hands the focus back; it never left.
    if (event.reason() == Qt::PopupFocusReason || id == 0)
        return;
    StateOf(dialog).focus.FocusArrived(id);
}

void ReportWindowEvent(CDialog& dialog, const QEvent& event)
{
    if (event.type() == QEvent::WindowActivate)
        StateOf(dialog).focus.ActivationArrived();
    if (event.type() == QEvent::WindowDeactivate && QApplication::activeWindow() == nullptr)
        StateOf(dialog).focus.ApplicationLeft();
}
