#pragma once
// A window: a dialog or one of its controls.

#include "CCmdTarget.h"
#include "CString.h"
#include "Win32Types.h"

class CDialog;
class CMenu;
class FrameworkAccess;

struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

inline constexpr UINT WM_ICONERASEBKGND = 0x0027;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
int GetSystemMetrics(int index);

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Returns whether the window was disabled before.
    BOOL EnableWindow(BOOL enable = TRUE);
    // Moves the keyboard focus here; returns the control that had it, or
    // nullptr when none had it (the window was not active).
    CWnd* SetFocus();
    // A control of this dialog by number, or nullptr.
    CWnd* GetDlgItem(int id) const;
    // Owned by this window; one OK button, no icon, the program's name as
    // caption unless one is given. Returns IDOK.
    int MessageBox(const CString& text, const CString* caption = nullptr, UINT type = MB_OK);
    BOOL IsIconic() const;
    void GetClientRect(CRect* rect) const;
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Handled once the messages before it are, from the window's running
    // loop: WM_COMMAND (wParam the command) only. FALSE while the window has
    // not been created.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Drops of files and folders onto this dialog's window go to its
    // ON_WM_DROPFILES handler, while no modal window of its own is open.
    void DragAcceptFiles(BOOL accept = TRUE);
    // Every elapse milliseconds the dialog's ON_WM_TIMER handler gets id,
    // until KillTimer or the window's end. Setting an id again restarts it.
    // Returns id, or 0 when the dialog has no window.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse);
    BOOL KillTimer(UINT_PTR id);

    HWND m_hWnd = nullptr;  // nullptr until the window is attached to its control

protected:
    CDialog* m_dialog = nullptr;  // the dialog this window is, or belongs to
    int m_id = 0;

private:
    friend class FrameworkAccess;
};
