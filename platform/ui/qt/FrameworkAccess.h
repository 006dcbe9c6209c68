#pragma once
// How the framework reaches what the classes windows are written against keep
// of it: a dialog's state, the widget behind a window. Nothing outside the
// framework can. Internal to the framework.

#include "CDialog.h"
#include "CWnd.h"

class QWidget;
struct DialogState;

class FrameworkAccess {
public:
    static DialogState& State(CDialog& dialog) { return *dialog.m_state; }
    static QWidget* Widget(const CWnd& window) { return reinterpret_cast<QWidget*>(window.m_hWnd); }
    // The dialog the window is, or belongs to.
    static CDialog* OwningDialog(const CWnd& window) { return window.m_dialog; }
    static void Attach(CWnd& window, CDialog* dialog, int id, QWidget* widget)
    {
        window.m_dialog = dialog;
        window.m_id = id;
        window.m_hWnd = reinterpret_cast<HWND>(widget);
    }
    static void Detach(CWnd& window) { window.m_hWnd = nullptr; }
};

inline DialogState& StateOf(CDialog& dialog)
{
    return FrameworkAccess::State(dialog);
}
