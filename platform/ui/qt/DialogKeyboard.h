#pragma once
// The dialog manager's keyboard: Enter runs the focused push button, else the
// default one; Escape cancels; Alt+F4 closes; Alt+Space opens the window
// menu; F1 asks for help; Tab and Shift+Tab go through the tab stops in
// template order; a group box's access key enters the control after it; an
// accelerator of the main menu runs its command in the main window.
// Internal to the framework.

#include "DialogControl.h"

#include <Qt>

#include <cstddef>
#include <functional>
#include <vector>

class CDialog;
class QKeyEvent;
class QWidget;

class DialogKeyboard {
public:
    // Gives control id the keyboard focus.
    using FocusControl = std::function<void(int id, Qt::FocusReason reason)>;

    // window: the dialog's window, which holds the controls (in template
    // order) and shows the window menu; the controls live as long as it.
    DialogKeyboard(CDialog& dialog, QWidget& window, const std::vector<DialogControl>& controls,
                   FocusControl focusControl);

    // Whether the key was the dialog manager's; it has then acted on it.
    bool HandleKey(const QKeyEvent& event);
    void MoveTabFocus(bool next);
    // The access key of the group box at index in template order: the first
    // control after it that can take the focus, a run of radio buttons at the
    // checked one.
    void EnterAfterFrame(std::size_t index);
    // The first enabled, visible control with a tab stop, or 0.
    int FirstTabStop() const;

private:
    bool IsTabStop(const DialogControl& control) const;
    void ClickDefaultOrFocusedButton();

    CDialog& m_dialog;
    QWidget& m_window;
    const std::vector<DialogControl>& m_controls;
    FocusControl m_focusControl;
};
