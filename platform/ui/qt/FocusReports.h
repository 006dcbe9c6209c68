#pragma once
// What the window system says about the keyboard focus, told to a dialog's
// focus model, which alone raises the focus notifications. Internal to the
// framework.

class CDialog;
class QEvent;
class QFocusEvent;

// Control id got the toolkit's keyboard focus (0: no control of the dialog).
void ReportFocusIn(CDialog& dialog, int id, const QFocusEvent& event);
// The dialog's window was activated, or deactivated with no window of the
// program active any more: the person went to another application.
void ReportWindowEvent(CDialog& dialog, const QEvent& event);
