#pragma once
// For tests, which drive the real widgets behind the framework's windows and
// see a modal run's window but not always the dialog object behind it (the
// rename dialog is a local of the command that runs it).

#include "Win32Types.h"

#include <QPixmap>
#include <QString>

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

// What a control shows, for every kind the templates create: an edit's or a
// label's text, a button's, a group box's title, a window's caption.
QString TextOfControl(const QWidget* control);

// The part of a running dialog's window below its menu bar, where the
// controls and a minimised dialog's icon are drawn, or nullptr.
QWidget* ClientOf(CDialog& dialog);

// The icon's picture at size x size pixels, as the framework draws it.
QPixmap IconPicture(HICON icon, int size);

// A window-menu command as the window system delivers it to the dialog.
void SendSysCommand(CDialog& dialog, UINT command);
