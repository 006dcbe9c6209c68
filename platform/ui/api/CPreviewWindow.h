#pragma once
// The preview: a window of its own beside the main window that shows the file
// of a list's selected entry, the one the next rename takes. Pictures are
// decoded off the user-interface thread; the window never takes the keyboard
// focus or the activation.

#include "Win32Types.h"

#include <functional>
#include <memory>

class CListBox;
class CWnd;
class FolderHandle;
class PreviewWindow;

class CPreviewWindow {
public:
    CPreviewWindow();
    ~CPreviewWindow();
    CPreviewWindow(const CPreviewWindow&) = delete;
    CPreviewWindow& operator=(const CPreviewWindow&) = delete;

    // Opens the window beside owner, following list: it shows the selected
    // entry's file, opened inside the folder folder() holds when the
    // selection changes (the list's folder, which every operation on an entry
    // works in). closed runs when the person closes it with its close box.
    void Open(CWnd& owner, const CListBox& list, std::function<const FolderHandle&()> folder,
              std::function<void()> closed);
    void Close();
    BOOL IsOpen() const;

private:
    PreviewWindow* Window() const;

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
