/*
 * Wraps a dialog's modal runs. It finds each run's owner, commits the owner's lists, and tells the
 * owner's focus state when a child begins and ends. Once no child is left running, focus goes back
 * to the control the focus state names.
 */
#include "ModalChildren.h"

#include "CWinApp.h"
#include "DialogState.h"
#include "DialogWindow.h"
#include "Dispatch.h"
#include "FrameworkAccess.h"
#include "WindowSystem.h"

CDialog* OwnerOf(CDialog& dialog)
{
    CWnd* parent = StateOf(dialog).parent;
    if (parent)
        return FrameworkAccess::OwningDialog(*parent);
    // With no parent, the main window owns the run, unless it is the dialog itself or has no
    // window.
    auto* main = dynamic_cast<CDialog*>(AfxGetMainWnd());
    if (!main || main == &dialog || !StateOf(*main).window)
        return nullptr;
    return main;
}

void BeginModalChild(CDialog* owner)
{
    if (!owner)
        return;
    CommitLists(*owner);
    StateOf(*owner).focus.ModalChildStarted();
}

void EndModalChild(CDialog* owner)
{
    if (!owner)
        return;
    DialogState& state = StateOf(*owner);
    DialogWindow* window = state.window;
    if (!window)
        return;
    // Where the window system does not reactivate the owner by itself, the owner is activated
    // before its focus state is told.
    if (!WindowSystemReactivates())
        window->activateWindow();
    const int id = state.focus.ModalChildEnded(window->isActiveWindow());
    // While another run it owns goes on, the owner takes no input.
    if (!state.focus.InModalChild()) {
        if (QWidget* control = window->Control(id))
            control->setFocus(Qt::ActiveWindowFocusReason);
    }
    CommitLists(*owner);
}
