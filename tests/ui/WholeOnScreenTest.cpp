// Every window whole on the screens people have, at each scale a desktop
// offers there: ctest runs this once per screen size and scale, each in a
// process of its own (Qt reads QT_SCALE_FACTOR at start). With the preview
// off the windows keep their template's layout, in a smaller font only where
// they would not fit at all; with it on, each pane fits beside its window.

#include "CMainDialog.h"
#include "CRenameDialog.h"
#include "CWinApp.h"
#include "ExtensionMode.h"
#include "PreviewProbe.h"
#include "TextsFit.h"
#include "UiTest.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <string>

namespace {

// The narrowest pane that still shows a picture one can tell apart.
constexpr int kNarrowestPane = 160;

void ExpectWhole(QWidget* window, const char* label)
{
    SCOPED_TRACE(label);
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                      << frame.height() << " reaches past " << area.width() << "x" << area.height();
    QWidget* pane = PreviewPaneOf(window);
    if (!pane)
        return;
    EXPECT_TRUE(window->rect().contains(pane->geometry())) << "the pane reaches past its window";
    EXPECT_GE(pane->width(), kNarrowestPane);
}

}  // namespace

TEST(WholeOnScreen, EveryWindowAndItsPaneFit)
{
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    SCOPED_TRACE("logical screen " + std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
    CMainDialog main;
    AfxGetApp()->m_pMainWnd = &main;
    RunDialog(main, [&] {
        QWidget* window = WidgetOf(main);
        ExpectWhole(window, "main window, preview off");
        ExpectTextsFit(main);
        const QSize off = window->size();

        PressKey(main, Qt::Key_F3);
        ExpectWhole(window, "main window, preview on");
        // Where the screen is wide enough for the window and a narrow pane, it has one.
        const int spare = screen.width() - (window->frameGeometry().width() - window->width()) - off.width();
        EXPECT_EQ(PreviewPaneOf(window) != nullptr, spare >= kNarrowestPane) << spare << " px to spare";

        CRenameDialog rename;
        rename.m_extMode = EXT_KEEP;
        rename.m_sequence = 1;
        rename.m_preview = &main.m_preview;
        RunDialog(rename, [&] {
            ExpectWhole(WidgetOf(rename), "rename dialog, preview on");
            ExpectTextsFit(rename);
            PressKey(rename, Qt::Key_F3);
            ExpectWhole(WidgetOf(rename), "rename dialog, preview off");
            EXPECT_EQ(PreviewPaneOf(WidgetOf(rename)), nullptr);
            PressKey(rename, Qt::Key_F3);
            ExpectWhole(WidgetOf(rename), "rename dialog, preview on again");
        });
        PressKey(main, Qt::Key_F3);
        EXPECT_EQ(window->size(), off) << "off, the main window is as it was";
    });
    AfxGetApp()->m_pMainWnd = nullptr;
}
