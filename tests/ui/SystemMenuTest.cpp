#include "CMainDialog.h"
#include "CWinApp.h"
#include "MainDialogFixture.h"
#include "UiTest.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPoint>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

// The system menu is a popup with its own loop: act in it once it is up. The
// key that opens it is delivered through the event loop, so look again until
// the popup is there.
void WhenPopupIsUp(std::function<void(QMenu*)> act, int triesLeft = 50)
{
    QTimer::singleShot(10, [act, triesLeft] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu) {
            act(menu);
            return;
        }
        if (triesLeft > 0)
            WhenPopupIsUp(act, triesLeft - 1);
    });
}

void ChooseSystemMenuItemByKey(Qt::Key key, bool& menuSeen)
{
    WhenPopupIsUp([key, &menuSeen](QMenu* menu) {
        menuSeen = true;
        QTest::keyClick(menu, key);
    });
}

void ChooseLastSystemMenuItem(bool& menuSeen)
{
    WhenPopupIsUp([&menuSeen](QMenu* menu) {
        menuSeen = true;
        QTest::keyClick(menu, Qt::Key_Up);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

}  // namespace

TEST(SystemMenu, AltSpaceOpensItAndItsAboutItemOpensTheAboutBox)
{
    CMainDialog dlg;
    AfxGetApp()->m_pMainWnd = &dlg;
    bool menuSeen = false;
    QString versionShown;
    RunDialog(dlg, [&] {
        scripted_modal::Expect([&](const ScriptedRun& run) {
            EXPECT_EQ(run.owner, &dlg);
            for (QLabel* label : run.window->findChildren<QLabel*>()) {
                if (label->text().startsWith(QStringLiteral("Sorabun")))
                    versionShown = label->text();
            }
            PressKey(WindowOf(run), Qt::Key_Escape);
        });
        ChooseLastSystemMenuItem(menuSeen);
        PressKey(dlg, Qt::Key_Space, Qt::AltModifier);
    });
    AfxGetApp()->m_pMainWnd = nullptr;

    EXPECT_TRUE(menuSeen);
    EXPECT_EQ(versionShown, QStringLiteral("Sorabun Version " SORABUN_VERSION));
    EXPECT_EQ(scripted_modal::PendingScripts(), 0);
    EXPECT_EQ(scripted_modal::UnscriptedRuns(), 0);
    scripted_modal::ClearLog();
}

TEST(SystemMenu, ItsCloseItemEndsTheProgramWithCancel)
{
    CMainDialog dlg;
    AfxGetApp()->m_pMainWnd = &dlg;
    bool menuSeen = false;
    scripted_modal::Expect([&](const ScriptedRun&) {
        WhenPopupIsUp([&](QMenu* menu) {
            menuSeen = true;
            // 移動, 閉じる, separator, About: the second item from the top.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        PressKey(dlg, Qt::Key_Space, Qt::AltModifier);
    });
    const int result = dlg.DoModal();
    AfxGetApp()->m_pMainWnd = nullptr;

    EXPECT_TRUE(menuSeen);
    EXPECT_EQ(result, IDCANCEL);
    scripted_modal::ClearLog();
}

namespace {

// The window handles WM_SYSCOMMAND by the bits 4 to 15 of the command: any
// value whose low sixteen bits lie in 0x0010 to 0x001F is the About item.
TEST_F(MainDialogTest, SystemCommandsOfTheAboutItemAreKnownByTheirBits4To15)
{
    struct Row {
        const char* label;
        UINT command;
        bool opensAbout;
    };
    const Row rows[] = {
        {"the item's own 0x0010", 0x0010, true},
        {"0x0011", 0x0011, true},
        {"0x001F", 0x001F, true},
        {"an upper bit set", 0x00010010, true},
        {"every upper bit set", 0xFFFF001A, true},
        {"0x0000", 0x0000, false},
        {"0x000F", 0x000F, false},
        {"0x0020", 0x0020, false},
        {"0x0110", 0x0110, false},
        {"upper bits over 0x0020", 0xFFFF0020, false},
    };
    Run([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            const size_t before = scripted_modal::Log().size();
            if (row.opensAbout)
                scripted_modal::Expect([](const ScriptedRun& run) { PressKey(WindowOf(run), Qt::Key_Escape); });
            SendSysCommand(dlg, row.command);
            const std::vector<ModalRun>& log = scripted_modal::Log();
            ASSERT_EQ(log.size() - before, row.opensAbout ? 1u : 0u);
            if (row.opensAbout) {
                EXPECT_EQ(log.back().templateId, static_cast<unsigned>(IDD_ABOUTBOX));
                EXPECT_EQ(log.back().owner, &dlg);
            }
            EXPECT_TRUE(WidgetOf(dlg)->isVisible()) << "the main window stays";
        }
    });
}

std::string Offset(CDialog& dialog, QPoint start)
{
    const QPoint offset = WidgetOf(dialog)->pos() - start;
    return std::to_string(offset.x()) + ", " + std::to_string(offset.y());
}

// Where the window system starts no move of its own (offscreen here, and
// under window managers without _NET_WM_MOVERESIZE, such as jwm), the move
// item moves the window by the arrow keys until Enter or Escape.
TEST_F(MainDialogTest, SystemMenuMoveItemMovesTheWindowByTheArrowKeys)
{
    struct Row {
        const char* label;
        Qt::Key end;
        std::string moved;
    };
    const Row rows[] = {
        {"Enter keeps the new place", Qt::Key_Return, "16, 8"},
        {"Escape puts the window back", Qt::Key_Escape, "0, 0"},
    };
    Run([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            const QPoint start = WidgetOf(dlg)->pos();
            bool menuSeen = false;
            ChooseSystemMenuItemByKey(Qt::Key_M, menuSeen);
            PressKey(dlg, Qt::Key_Space, Qt::AltModifier);
            ASSERT_TRUE(menuSeen);
            PressKey(dlg, Qt::Key_Right);
            PressKey(dlg, Qt::Key_Right);
            PressKey(dlg, Qt::Key_Down);
            EXPECT_EQ(Offset(dlg, start), "16, 8") << "while moving";
            PressKey(dlg, row.end);
            EXPECT_EQ(Offset(dlg, start), row.moved);

            // The keys are the controls' again: Tab moves the focus, the
            // window stays where it is, and Escape was no IDCANCEL.
            EXPECT_TRUE(WidgetOf(dlg)->isVisible());
            ASSERT_EQ(FocusedControl(dlg), IDC_SELECT_FILES);
            PressKey(dlg, Qt::Key_Tab);
            EXPECT_EQ(FocusedControl(dlg), IDC_AUTO_NUMBER);
            PressKey(dlg, Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(Offset(dlg, start), row.moved);
            WidgetOf(dlg)->move(start);
        }
    });
    EXPECT_EQ(NestedRuns(), 0);
}

}  // namespace
