/*
 * Reads and sets the check state of a button widget. Check boxes map all three BST_ states to Qt
 * check states. Any other button is treated as two-state, with its auto-exclusivity suspended
 * while it is set.
 */
#include "ButtonCheck.h"

#include "Win32Types.h"

#include <QCheckBox>
#include <QRadioButton>

void SetButtonCheck(QWidget* widget, int state)
{
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setCheckState(state == BST_CHECKED         ? Qt::Checked
                           : state == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
        return;
    }
    // Any other button is two-state, so BST_INDETERMINATE unchecks it like an unknown value.
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button)
        return;
    // An exclusive radio button could not be unchecked directly, and checking
    // one would clear the others; the check message does neither.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(state == BST_CHECKED);
    // Restoring the previous exclusivity keeps user clicks behaving as a radio group afterwards.
    button->setAutoExclusive(exclusive);
}

int ButtonCheck(const QWidget* widget)
{
    if (auto* box = qobject_cast<const QCheckBox*>(widget)) {
        switch (box->checkState()) {
        case Qt::Checked:
            return BST_CHECKED;
        case Qt::PartiallyChecked:
            return BST_INDETERMINATE;
        case Qt::Unchecked:
            return BST_UNCHECKED;
        }
        // Reached only if checkState returns a value outside the three known states.
        return BST_UNCHECKED;
    }
    auto* button = qobject_cast<const QAbstractButton*>(widget);
    // A null widget, or one that is not a button, reads as unchecked.
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}
