/*
 * Gives tests direct access to the framework's internals by passing each question on to the
 * framework's own lookups. A dialog's answers come from the state kept for it, whose window is
 * null until the dialog runs; until then the answer is nullptr or 0.
 */
#include "ControlLookup.h"

#include "ControlText.h"
#include "DialogState.h"
#include "DialogWindow.h"
#include "Dispatch.h"
#include "FrameworkAccess.h"
#include "IconImages.h"

QWidget* WidgetOf(const CWnd& window)
{
    return FrameworkAccess::Widget(window);
}

QWidget* ControlOfWindow(QWidget* dialogWindow, int id)
{
    auto* window = qobject_cast<DialogWindow*>(dialogWindow);
    return window ? window->Control(id) : nullptr;
}

int FocusedControl(CDialog& dialog)
{
    // With no running window no control can hold the focus, so 0 stands for none.
    const DialogWindow* window = StateOf(dialog).window;
    return window ? window->IdOf(window->focusWidget()) : 0;
}

QString TextOfControl(const QWidget* control)
{
    return ControlText(control);
}

QWidget* ClientOf(CDialog& dialog)
{
    const DialogWindow* window = StateOf(dialog).window;
    return window ? window->Client() : nullptr;
}

QPixmap IconPicture(HICON icon, int size)
{
    return IconOf(icon).pixmap(size);
}

void SendSysCommand(CDialog& dialog, UINT command)
{
    DispatchSysCommand(dialog, command);
}
