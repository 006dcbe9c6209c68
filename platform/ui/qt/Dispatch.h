#pragma once
// Messages from the window system to a dialog's routing table. Internal to
// the framework.

#include "Win32Types.h"

class CDialog;

// A control notification or a command from a button or menu item; the
// application object gets what the dialog does not handle. Dropped while
// UpdateData writes the controls.
void DispatchCommand(CDialog& dialog, int id, int code);
// A window-menu command: the dialog's handler, or its default processing.
void DispatchSysCommand(CDialog& dialog, UINT command);
void DispatchPaint(CDialog& dialog);
void DispatchTimer(CDialog& dialog, UINT_PTR id);
// Places the sorted adds the dialog's list boxes have gathered, so that what
// a handler did shows once it returns.
void CommitLists(CDialog& dialog);
