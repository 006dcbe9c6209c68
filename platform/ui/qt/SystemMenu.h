#pragma once
// The window menu (Alt+Space, or a right click on the dialog's background):
// the window's own move and close items, then what the program appended.
// Internal to the framework.

class CDialog;
class QPoint;
class QWidget;

// Shows the menu of dialog's window at globalPos; the chosen item goes to the
// dialog as a window-menu command.
void ShowSystemMenu(CDialog& dialog, QWidget* window, const QPoint& globalPos);
