#include "Dispatch.h"

#include "CWinApp.h"
#include "DialogState.h"
#include "DialogWindow.h"
#include "FrameworkAccess.h"
#include "ListBoxView.h"

void DispatchCommand(CDialog& dialog, int id, int code)
{
    DialogState& state = StateOf(dialog);
    if (state.updating > 0)
        return;
    state.current.push_back({MessageKind::Command, static_cast<WPARAM>(id), code});
    const bool handled = dialog.RouteMessage(MessageKind::Command, id, code, 0, 0);
    if (!handled && AfxGetApp())
        AfxGetApp()->RouteMessage(MessageKind::Command, id, code, 0, 0);
    state.current.pop_back();
    CommitLists(dialog);
}

void DispatchSysCommand(CDialog& dialog, UINT command)
{
    DialogState& state = StateOf(dialog);
    state.current.push_back({MessageKind::SysCommand, command, 0});
    if (!dialog.RouteMessage(MessageKind::SysCommand, 0, 0, command, 0))
        dialog.Default();
    state.current.pop_back();
    CommitLists(dialog);
}

void DispatchPaint(CDialog& dialog)
{
    DialogState& state = StateOf(dialog);
    state.current.push_back({MessageKind::Paint, 0, 0});
    dialog.RouteMessage(MessageKind::Paint, 0, 0, 0, 0);
    state.current.pop_back();
}

void DispatchTimer(CDialog& dialog, UINT_PTR id)
{
    DialogState& state = StateOf(dialog);
    state.current.push_back({MessageKind::Timer, id, 0});
    dialog.RouteMessage(MessageKind::Timer, 0, 0, id, 0);
    state.current.pop_back();
    CommitLists(dialog);
}

void CommitLists(CDialog& dialog)
{
    DialogWindow* window = StateOf(dialog).window;
    if (!window)
        return;
    for (ListBoxView* list : window->Client()->findChildren<ListBoxView*>(Qt::FindDirectChildrenOnly))
        list->List().Commit();
}
