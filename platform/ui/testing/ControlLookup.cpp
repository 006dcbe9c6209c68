#include "ControlLookup.h"

#include "DialogState.h"
#include "DialogWindow.h"
#include "FrameworkAccess.h"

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
    const DialogWindow* window = StateOf(dialog).window;
    return window ? window->IdOf(window->focusWidget()) : 0;
}
