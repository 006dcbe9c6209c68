#pragma once
// Messages from the window system to a dialog's routing table, and the
// platform's own handling of what a dialog leaves to it. Internal to the
// framework.

#include "DroppedData.h"
#include "Win32Types.h"

class CDialog;

// A control notification or a command from a button or menu item; the
// application object gets what the dialog does not handle. Dropped while
// UpdateData reads or writes the controls, so that a control changed by the
// exchange notifies nobody.
void DispatchCommand(CDialog& dialog, int id, int code);
// A window-menu command: the dialog's handler, or the platform's default.
void DispatchSysCommand(CDialog& dialog, UINT command);
// The platform's handling of a window-menu command, whether the dialog left
// it unhandled or its handler asked for it (CDialog::Default): close is the
// Cancel button's command, move moves the window; the low four bits are
// ignored. Other commands do nothing.
void DefaultSysCommand(CDialog& dialog, UINT command);
// The focus notification control sends on gaining or losing the keyboard
// focus, as its kind in the dialog's template has one (list boxes and edits).
void DispatchFocusChange(CDialog& dialog, int control, bool gained);
void DispatchPaint(CDialog& dialog);
// Files and folders dropped onto the dialog's window, to its ON_WM_DROPFILES
// handler.
void DispatchDropFiles(CDialog& dialog, const DroppedData& data);
// Whether the dialog would take a drop of data; taken when it does not say.
DropVerdict AskDropQuery(CDialog& dialog, const DroppedData& data);
void DispatchTimer(CDialog& dialog, UINT_PTR id);
// Places the sorted adds the dialog's list boxes have gathered, so that what
// a handler did shows once it returns.
void CommitLists(CDialog& dialog);
