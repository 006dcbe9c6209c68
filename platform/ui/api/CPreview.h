#pragma once
// The preview: the picture of the file a list's selected entry names, the one
// the next rename takes, shown in a pane inside the program's own windows,
// to the right of their controls. Pictures are decoded off the interface
// thread; the panes never take the keyboard focus. While it is off, the
// windows are exactly as their templates make them.

#include "Win32Types.h"

#include <functional>
#include <memory>

class CListBox;
class CWnd;
class FolderHandle;

class CPreview {
public:
    CPreview();
    ~CPreview();
    CPreview(const CPreview&) = delete;
    CPreview& operator=(const CPreview&) = delete;

    // What the panes show: the selected entry of list, opened inside the
    // folder folder() holds when the selection changes (the list's folder,
    // which every operation on an entry works in).
    void Follow(const CListBox& list, std::function<const FolderHandle&()> folder);
    // window, a running dialog, shows a pane while the preview is on, for
    // the rest of its run.
    void ShowIn(CWnd& window);
    // Off lets go of every decoded picture and gives the memory back.
    void TurnOn();
    void TurnOff();
    BOOL IsOn() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
