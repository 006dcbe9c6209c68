/*
 * Each dispatch pushes the message it carries onto the dialog's state.current stack for the length
 * of the dialog's routing call and pops it after, so nested dispatches (a window-menu close turned
 * into Cancel's command) stack up in order. After the handler returns, every dispatch except paint
 * and the drop query commits what the dialog's list boxes gathered. Focus changes become
 * notifications only for control kinds that have one. Window-menu commands the dialog does not
 * handle fall to the platform's close or move.
 */
#include "Dispatch.h"

#include "CWinApp.h"
#include "DialogState.h"
#include "FrameworkAccess.h"
#include "KeyboardMove.h"
#include "ListBoxView.h"
#include "ResourceTypes.h"
#include "resource.h"

#include <QWidget>
#include <QWindow>

namespace {

// A control id absent from the template counts as static, a kind that has no focus code.
ControlKind KindOf(const DialogTemplate& tmpl, int id)
{
    for (const ControlTemplate& control : tmpl.controls) {
        if (control.id == id)
            return control.kind;
    }
    return ControlKind::Static;
}

// -1 means the kind sends no focus notification, and the caller then dispatches nothing.
int FocusCode(ControlKind kind, bool gained)
{
    if (kind == ControlKind::ListBox)
        return gained ? LBN_SETFOCUS : LBN_KILLFOCUS;
    if (kind == ControlKind::Edit)
        return gained ? EN_SETFOCUS : EN_KILLFOCUS;
    return -1;
}

void MoveWindow(CDialog& dialog)
{
    QWidget* window = FrameworkAccess::Widget(dialog);
    if (!window)
        return;
    // Where the window system moves no window for a program (X11 without a
    // move protocol, offscreen), the arrow keys do.
    QWindow* handle = window->windowHandle();
    if (!handle || !handle->startSystemMove())
        KeyboardMove::Start(window);
}

}  // namespace

void DispatchCommand(CDialog& dialog, int id, int code)
{
    DialogState& state = StateOf(dialog);
    // Non-zero while UpdateData exchanges values; the command is dropped before anything is
    // pushed, so neither the stack nor the lists are touched.
    if (state.updating > 0)
        return;
    state.current.push_back({MessageKind::Command, static_cast<WPARAM>(id), code});
    const bool handled = dialog.RouteMessage(MessageKind::Command, id, code, 0, 0);
    // Reached only when the dialog's table leaves the command unhandled and an application object
    // exists.
    if (!handled && AfxGetApp())
        AfxGetApp()->RouteMessage(MessageKind::Command, id, code, 0, 0);
    state.current.pop_back();
    CommitLists(dialog);
}

void DispatchDropFiles(CDialog& dialog, const DroppedData& data)
{
    DialogState& state = StateOf(dialog);
    const auto lParam = reinterpret_cast<LPARAM>(&data);
    state.current.push_back({MessageKind::DropFiles, 0, lParam});
    dialog.RouteMessage(MessageKind::DropFiles, 0, 0, 0, lParam);
    state.current.pop_back();
    CommitLists(dialog);
}

DropVerdict AskDropQuery(CDialog& dialog, const DroppedData& data)
{
    DropVerdict verdict;
    dialog.RouteMessage(MessageKind::DropQuery, 0, 0, reinterpret_cast<WPARAM>(&data),
                        reinterpret_cast<LPARAM>(&verdict));
    return verdict;
}

void DispatchSysCommand(CDialog& dialog, UINT command)
{
    DialogState& state = StateOf(dialog);
    state.current.push_back({MessageKind::SysCommand, command, 0});
    if (!dialog.RouteMessage(MessageKind::SysCommand, 0, 0, command, 0))
        DefaultSysCommand(dialog, command);
    state.current.pop_back();
    CommitLists(dialog);
}

void DefaultSysCommand(CDialog& dialog, UINT command)
{
    // The mask clears the low bits, so a command with any of them set still matches its case.
    switch (command & SC_COMMAND_MASK) {
    case SC_CLOSE:
        DispatchCommand(dialog, IDCANCEL, BN_CLICKED);
        return;
    case SC_MOVE:
        MoveWindow(dialog);
        return;
    default:
        return;
    }
}

void DispatchFocusChange(CDialog& dialog, int control, bool gained)
{
    // When no template is found for the state's id, no notification is sent.
    const DialogTemplate* tmpl = FindDialogTemplate(static_cast<int>(StateOf(dialog).templateId));
    if (!tmpl)
        return;
    const int code = FocusCode(KindOf(*tmpl, control), gained);
    if (code >= 0)
        DispatchCommand(dialog, control, code);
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

// Looks at each item in the dialog's state and skips every item whose widget is not a list-box
// view.
void CommitLists(CDialog& dialog)
{
    for (const auto& [id, item] : StateOf(dialog).items) {
        if (auto* list = qobject_cast<ListBoxView*>(FrameworkAccess::Widget(*item)))
            list->List().Commit();
    }
}
