#include "CPreview.h"

#include "CListBox.h"

#include "DialogWindow.h"
#include "FrameworkAccess.h"
#include "ListBoxView.h"
#include "PaneFit.h"
#include "PreviewFollower.h"
#include "PreviewPane.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <vector>

struct CPreview::Impl {
    QPointer<ListBoxView> list;
    std::function<const FolderHandle&()> folder;
    // The windows that show a pane while the preview is on, for their run.
    std::vector<QPointer<DialogWindow>> windows;
    // Made when the preview is turned on and let go when it is turned off,
    // with every picture it decoded. The application's child, for tests to
    // find, so it may go with the application first.
    QPointer<PreviewFollower> follower;

    void AddPane(DialogWindow& window)
    {
        auto* pane = new PreviewPane(&window);
        pane->setFont(window.font());
        const QScreen* screen = ScreenFor(&window);
        const PaneRoom room{window.Client()->size(), window.FrameWidth(),
                            screen ? screen->availableGeometry().width() : 1 << 16, pane->FactsHeight()};
        const std::optional<PaneLayout> layout = FitPane(room);
        // No room even for a narrow pane: the window stays as it is.
        if (!layout) {
            delete pane;
            return;
        }
        pane->SetFactsShown(layout->facts);
        window.SetSidePane(pane, layout->size.width());
        follower->AddPane(pane);
    }
    void Forget(DialogWindow* window)
    {
        std::erase_if(windows, [window](const QPointer<DialogWindow>& held) { return !held || held == window; });
    }
};

CPreview::CPreview() : m_impl(std::make_unique<Impl>()) {}

CPreview::~CPreview()
{
    TurnOff();
}

void CPreview::Follow(const CListBox& list, std::function<const FolderHandle&()> folder)
{
    m_impl->list = qobject_cast<ListBoxView*>(FrameworkAccess::Widget(list));
    m_impl->folder = std::move(folder);
    if (m_impl->follower)
        m_impl->follower->Follow(m_impl->list, m_impl->folder);
}

void CPreview::ShowIn(CWnd& window)
{
    auto* dialogWindow = qobject_cast<DialogWindow*>(FrameworkAccess::Widget(window));
    if (!dialogWindow || !dialogWindow->RunScope())
        return;
    m_impl->Forget(dialogWindow);
    m_impl->windows.emplace_back(dialogWindow);
    // The run's end takes the pane with it, and this window out of the list.
    QObject::connect(dialogWindow->RunScope(), &QObject::destroyed, dialogWindow,
                     [impl = m_impl.get(), dialogWindow] { impl->Forget(dialogWindow); });
    if (m_impl->follower)
        m_impl->AddPane(*dialogWindow);
}

void CPreview::TurnOn()
{
    if (m_impl->follower)
        return;
    m_impl->follower = new PreviewFollower(qApp);
    m_impl->follower->Follow(m_impl->list, m_impl->folder);
    for (const QPointer<DialogWindow>& window : m_impl->windows) {
        if (window)
            m_impl->AddPane(*window);
    }
}

void CPreview::TurnOff()
{
    if (!m_impl->follower)
        return;
    for (const QPointer<DialogWindow>& window : m_impl->windows) {
        if (window && window->SidePane())
            window->SetSidePane(nullptr, 0);
    }
    delete m_impl->follower.data();
}

BOOL CPreview::IsOn() const
{
    return m_impl->follower != nullptr;
}
