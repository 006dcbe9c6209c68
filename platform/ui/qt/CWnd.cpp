/*
 * Performs a CWnd's window operations on the widget that FrameworkAccess attached to it. For a
 * control, it also uses the owning dialog's state through m_dialog and m_id. Without an attached
 * widget most calls return FALSE, null or 0. SendMessage handles only the button check messages
 * and erasing an icon's background, and PostMessage only queues WM_COMMAND to the dialog.
 * MessageBox runs a plain-text box through the same modal loop that dialogs use.
 */
#include "CWnd.h"

#include "ButtonCheck.h"
#include "CDialog.h"
#include "CWinApp.h"
#include "DialogState.h"
#include "DialogWindow.h"
#include "Dispatch.h"
#include "DropTarget.h"
#include "FrameworkAccess.h"
#include "ModalChildren.h"
#include "ModalLoop.h"
#include "QtText.h"
#include "resource.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QPainter>

namespace {

QWidget* Widget(const CWnd& window)
{
    return FrameworkAccess::Widget(window);
}

}  // namespace

int GetSystemMetrics(int index)
{
    // The icon size is fixed at 32 pixels, and every other metric reads 0.
    if (index == SM_CXICON || index == SM_CYICON)
        return 32;
    return 0;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    QWidget* widget = Widget(*this);
    if (!widget)
        return FALSE;
    // The returned value is the state before the change: TRUE if the widget was disabled.
    const BOOL wasDisabled = widget->isEnabled() ? FALSE : TRUE;
    // A disabled control cannot have the focus: nothing gives it back to one.
    if (!enable && m_dialog)
        StateOf(*m_dialog).focus.Forget(m_id);
    widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

CWnd* CWnd::SetFocus()
{
    // Focus can be set only on a control of a dialog that is currently running.
    if (!Widget(*this) || !m_dialog || !StateOf(*m_dialog).window)
        return nullptr;
    DialogWindow* window = StateOf(*m_dialog).window;
    const FocusModel& focus = StateOf(*m_dialog).focus;
    // The previously focused control is found through GetDlgItem. The result is null when nothing
    // had focus or that id has no item.
    CWnd* previous = focus.HasFocus() ? GetDlgItem(focus.Focused()) : nullptr;
    window->FocusControl(m_id, Qt::OtherFocusReason);
    return previous;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    if (!m_dialog)
        return nullptr;
    auto& items = StateOf(*m_dialog).items;
    const auto found = items.find(id);
    return found == items.end() ? nullptr : found->second.get();
}

int CWnd::MessageBox(const CString& text, const CString* caption, UINT)
{
    CDialog* owner = m_dialog;
    QWidget* ownerWidget = owner ? StateOf(*owner).window : nullptr;
    // The title is the caption if one is given, else the application name, else empty.
    const CString title = caption ? *caption : (AfxGetApp() ? AfxGetApp()->m_pszAppName : CString());

    QMessageBox box(ownerWidget);
    box.setWindowTitle(ToQString(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
    // A screen reader reads an alert's description when it appears.
    box.setAccessibleDescription(ToQString(text));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);

    BeginModalChild(owner);
    ModalRun run;
    run.kind = ModalKind::MessageBox;
    run.caption = title;
    run.text = text;
    run.owner = owner;
    TheModalLoop().Run(box, run, QMessageBox::Ok);
    EndModalChild(owner);
    // The style argument is ignored and the box offers only OK, so the result is always IDOK.
    return IDOK;
}

BOOL CWnd::IsIconic() const
{
    // Checks the top-level window containing the widget, so a control reports its dialog's state.
    return Widget(*this) && Widget(*this)->window()->isMinimized() ? TRUE : FALSE;
}

void CWnd::GetClientRect(CRect* rect) const
{
    if (!rect)
        return;
    *rect = CRect();
    if (!Widget(*this))
        return;
    QWidget* area = Widget(*this);
    // For a dialog, the client area excludes the menu bar, which matches where CPaintDC draws.
    if (auto* window = qobject_cast<DialogWindow*>(Widget(*this)))
        area = window->Client();
    rect->right = area->width();
    rect->bottom = area->height();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM)
{
    if (message == BM_SETCHECK) {
        SetButtonCheck(Widget(*this), static_cast<int>(wParam));
        return 0;
    }
    if (message == BM_GETCHECK)
        return ButtonCheck(Widget(*this));
    // Erasing needs a nonzero wParam: the QPainter that CPaintDC::GetSafeHdc hands out.
    if (message != WM_ICONERASEBKGND || !Widget(*this) || wParam == 0)
        return 0;
    // The paint context draws in client coordinates.
    CRect client;
    GetClientRect(&client);
    auto* painter = reinterpret_cast<QPainter*>(wParam);
    // Fills with the window's palette background and returns 1 to signal that the erase was done.
    painter->fillRect(0, 0, client.Width(), client.Height(), Widget(*this)->palette().window());
    return 1;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM)
{
    CDialog* dialog = m_dialog;
    if (message != WM_COMMAND || !Widget(*this) || !dialog || !StateOf(*dialog).window)
        return FALSE;
    // The low 16 bits of wParam hold the id and the high 16 bits the code. For example, 0x030003E9
    // gives id 1001 and code 0x300, which is EN_CHANGE.
    const int id = static_cast<int>(wParam & 0xFFFF);
    const int code = static_cast<int>((wParam >> 16) & 0xFFFF);
    // Queued on the dialog's run: a message still waiting when the dialog
    // ends is dropped with the run.
    QMetaObject::invokeMethod(
        StateOf(*dialog).window->RunScope(), [dialog, id, code] { DispatchCommand(*dialog, id, code); },
        Qt::QueuedConnection);
    return TRUE;
}

void CWnd::DragAcceptFiles(BOOL accept)
{
    // Drop acceptance applies to the whole owning dialog, whichever control calls this.
    if (m_dialog)
        AcceptDrops(*m_dialog, accept != FALSE);
}
