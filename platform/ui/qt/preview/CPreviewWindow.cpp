/*
 * Holds at most one preview window through a guarded pointer. Open makes the window under the
 * owner's widget, remakes it when the owner changes, points it at the list and folder, and shows
 * it. Close stops following and only hides the window, so a later Open reuses it.
 */
#include "CPreviewWindow.h"

#include "CListBox.h"

#include "FrameworkAccess.h"
#include "ListBoxView.h"
#include "PreviewWindow.h"

#include <QPointer>

struct CPreviewWindow::Impl {
    // The window belongs to its owner's window, which may end first.
    QPointer<PreviewWindow> window;
};

CPreviewWindow::CPreviewWindow() : m_impl(std::make_unique<Impl>()) {}

CPreviewWindow::~CPreviewWindow()
{
    // A null guard makes this a no-op when the owner's window has already deleted it.
    delete m_impl->window.data();
}

PreviewWindow* CPreviewWindow::Window() const
{
    return m_impl->window.data();
}

void CPreviewWindow::Open(CWnd& owner, const CListBox& list, std::function<const FolderHandle&()> folder,
                          std::function<void()> closed)
{
    QWidget* ownerWidget = FrameworkAccess::Widget(owner);
    // A window left under another owner is deleted, so the one made next belongs to the current
    // owner.
    if (Window() && Window()->parentWidget() != ownerWidget)
        delete m_impl->window.data();
    if (!Window())
        m_impl->window = new PreviewWindow(ownerWidget, std::move(closed));
    Window()->Follow(qobject_cast<ListBoxView*>(FrameworkAccess::Widget(list)), std::move(folder));
    Window()->ShowBeside();
}

void CPreviewWindow::Close()
{
    if (!Window())
        return;
    Window()->StopFollowing();
    Window()->hide();
}

BOOL CPreviewWindow::IsOpen() const
{
    return Window() && Window()->isVisible();
}
