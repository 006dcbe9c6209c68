/*
 * Carries out the dialog manager's keys over the dialog's controls, which are held in template
 * order and shared by reference with the window that owns them. HandleKey turns keys into
 * commands, system commands, the window menu or an accelerator. Focus moves go through the
 * FocusControl callback rather than setting the focus directly, so the window can record them. Tab
 * order and a group box's access key both walk the controls as a ring and skip disabled and hidden
 * ones.
 */
#include "DialogKeyboard.h"

#include "Accelerators.h"
#include "Dispatch.h"
#include "SystemMenu.h"
#include "resource.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <utility>

DialogKeyboard::DialogKeyboard(CDialog& dialog, QWidget& window, const std::vector<DialogControl>& controls,
                               FocusControl focusControl)
    : m_dialog(dialog), m_window(window), m_controls(controls), m_focusControl(std::move(focusControl))
{
}

bool DialogKeyboard::HandleKey(const QKeyEvent& event)
{
    // The keypad flag is dropped so that the keypad's Enter matches like Return.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    // Shift+Enter still counts as Enter; any other modifier lets the key pass.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        ClickDefaultOrFocusedButton();
        return true;
    }
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        DispatchCommand(m_dialog, IDCANCEL, BN_CLICKED);
        return true;
    }
    if (key == Qt::Key_F4 && modifiers == Qt::AltModifier) {
        DispatchSysCommand(m_dialog, SC_CLOSE);
        return true;
    }
    if (key == Qt::Key_Space && modifiers == Qt::AltModifier) {
        ShowSystemMenu(m_dialog, &m_window, m_window.mapToGlobal(QPoint(0, 0)));
        return true;
    }
    if (key == Qt::Key_F1 && modifiers == Qt::NoModifier) {
        DispatchCommand(m_dialog, ID_HELP, BN_CLICKED);
        return true;
    }
    // Only unmodified keys not taken above are tried as accelerators.
    return modifiers == Qt::NoModifier && RunAccelerator(key);
}

bool DialogKeyboard::IsTabStop(const DialogControl& control) const
{
    // Visible to the window, so a control counts before the window itself is shown.
    return (control.tmpl->style & WS_TABSTOP) && control.widget->isEnabled() && control.widget->isVisibleTo(&m_window);
}

int DialogKeyboard::FirstTabStop() const
{
    for (const DialogControl& control : m_controls) {
        if (IsTabStop(control))
            return control.tmpl->id;
    }
    return 0;
}

void DialogKeyboard::MoveTabFocus(bool next)
{
    const int count = static_cast<int>(m_controls.size());
    // Stays -1 when the focus is on none of the controls.
    int current = -1;
    for (int i = 0; i < count; ++i) {
        if (m_controls[static_cast<size_t>(i)].widget == m_window.focusWidget())
            current = i;
    }
    for (int step = 1; step <= count; ++step) {
        // With no current control, Tab starts at index 0 and Shift+Tab at count - 1; otherwise the
        // walk steps away from the current one.
        int index = current < 0 ? (next ? step - 1 : count - step) : current + (next ? step : -step);
        // Wraps both ways: with 5 controls, Tab from 4 gives 5, which becomes 0; Shift+Tab from 0
        // gives -1, which becomes 4.
        index = ((index % count) + count) % count;
        const DialogControl& candidate = m_controls[static_cast<size_t>(index)];
        if (!IsTabStop(candidate))
            continue;
        m_focusControl(candidate.tmpl->id, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

void DialogKeyboard::EnterAfterFrame(std::size_t index)
{
    const size_t count = m_controls.size();
    for (size_t step = 1; step <= count; ++step) {
        // Starts after the group box and wraps, so a group box at the end goes on from the first
        // control.
        size_t i = (index + step) % count;
        const DialogControl& candidate = m_controls[i];
        const ControlKind kind = candidate.tmpl->kind;
        if (kind == ControlKind::Static || kind == ControlKind::GroupBox)
            continue;
        if (!candidate.widget->isEnabled() || !candidate.widget->isVisibleTo(&m_window))
            continue;
        // In a run of radio buttons starting at i, the focus goes to the checked one; with none
        // checked it stays on the first of the run.
        for (size_t j = i; j < count && m_controls[j].tmpl->kind == ControlKind::RadioButton; ++j) {
            if (static_cast<QRadioButton*>(m_controls[j].widget)->isChecked()) {
                i = j;
                break;
            }
        }
        m_focusControl(m_controls[i].tmpl->id, Qt::ShortcutFocusReason);
        return;
    }
}

void DialogKeyboard::ClickDefaultOrFocusedButton()
{
    // A focused push button is pressed ahead of the default one.
    for (const DialogControl& control : m_controls) {
        if (control.widget == m_window.focusWidget() && control.tmpl->kind == ControlKind::PushButton) {
            static_cast<QPushButton*>(control.widget)->click();
            return;
        }
    }
    for (const DialogControl& control : m_controls) {
        if (!IsDefaultPushButton(*control.tmpl))
            continue;
        // A disabled default button takes Enter without sending anything, and IDOK is not
        // dispatched.
        if (control.widget->isEnabled())
            static_cast<QPushButton*>(control.widget)->click();
        return;
    }
    // With no default push button at all, Enter sends IDOK as if one had been clicked.
    DispatchCommand(m_dialog, IDOK, BN_CLICKED);
}
