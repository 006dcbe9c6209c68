#pragma once
// The dialog manager's keyboard: Enter runs the focused push button, else the
// default one; Escape cancels; Alt+F4 closes; Alt+Space opens the window
// menu; F1 asks for help; Tab and Shift+Tab go through the tab stops in
// template order; a group box's access key enters the control after it; an
// accelerator of the main menu runs its command in the main window.
// Internal to the framework.

#include "DialogControl.h"

#include <cstddef>
#include <vector>

class CDialog;
class DialogWindow;
class QKeyEvent;

class DialogKeyboard {
public:
    DialogKeyboard(CDialog& dialog, DialogWindow& window, const std::vector<DialogControl>& controls);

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
    DialogWindow& m_window;
    const std::vector<DialogControl>& m_controls;
};
