#pragma once
// The check state of check boxes and radio buttons, set without any
// notification and without touching the other buttons of a group.

class QWidget;

// state: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE (a check box only);
// any other value unchecks.
void SetButtonCheck(QWidget* widget, int state);
int ButtonCheck(const QWidget* widget);
