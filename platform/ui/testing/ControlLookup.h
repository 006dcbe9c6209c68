#pragma once
// For tests, which drive the real widgets behind the framework's windows and
// see a modal run's window but not always the dialog object behind it (the
// rename dialog is a local of the command that runs it).

class CDialog;
class CWnd;
class QWidget;

// The widget behind a window of the framework, or nullptr while it has none.
QWidget* WidgetOf(const CWnd& window);

// The control with that number in a running dialog's window, or nullptr when
// the window is no dialog of the framework or has no such control.
QWidget* ControlOfWindow(QWidget* dialogWindow, int id);

// The number of the control that has the keyboard focus in a running dialog,
// or 0.
int FocusedControl(CDialog& dialog);
