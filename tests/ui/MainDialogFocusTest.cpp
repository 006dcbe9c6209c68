// The list's focus rule: entry 0 is selected whenever the focus comes to the
// list from elsewhere (Tab, a click, the end of a message box or dialog), and
// never when it was there already.

#include "MainDialogFixture.h"

#include "ExtensionMode.h"
#include "Messages.h"
#include "resource.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QListView>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

class MainDialogFocusTest : public MainDialogTest {
protected:
    void SetUp() override
    {
        MainDialogTest::SetUp();
        MakeDirectory("files");
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
            MakeFile(std::string("files/") + name);
    }

    // Lists "files" through button 1005; the list then has the focus.
    void ListFiles()
    {
        ReplaceText(IDC_DIRECTORY, Q(Path("files")));
        Click(IDC_ADD_ALL_FILES);
        ASSERT_EQ(dlg.m_fileList.GetCount(), 4);
        ASSERT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
    }

    // With the focus in the list, moves the selection to entry 2 by keys.
    void SelectEntryTwo()
    {
        ASSERT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
        PressKey(dlg, Qt::Key_Home);
        PressKey(dlg, Qt::Key_Down);
        PressKey(dlg, Qt::Key_Down);
        ASSERT_EQ(dlg.m_fileList.GetCurSel(), 2);
    }

    // What the window system does some time after a nested window closed:
    // activates the window again and gives its focus widget a FocusIn.
    void LateReactivation()
    {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(WidgetOf(dlg), &activate);
        QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(Control(IDC_FILE_LIST), &focusIn);
        QApplication::processEvents();
    }
};

TEST_F(MainDialogFocusTest, TabbingIntoTheListSelectsEntryZero)
{
    struct Row {
        const char* label;
        Qt::Key key;  // leaves the list with this key, comes back with the opposite
        Qt::KeyboardModifiers away;
        Qt::KeyboardModifiers back;
    };
    const Row rows[] = {
        {"Tab back from 1003", Qt::Key_Tab, Qt::ShiftModifier, Qt::NoModifier},
        {"Shift+Tab back from 1006", Qt::Key_Tab, Qt::NoModifier, Qt::ShiftModifier},
    };
    Run([&] {
        ListFiles();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            SelectEntryTwo();
            PressKey(dlg, row.key, row.away);
            ASSERT_NE(FocusedControl(dlg), IDC_FILE_LIST);
            EXPECT_EQ(dlg.m_fileList.GetCurSel(), 2) << "leaving keeps the selection";
            PressKey(dlg, row.key, row.back);
            EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
            EXPECT_EQ(dlg.m_fileList.GetCurSel(), 0);
            EXPECT_EQ(ViewSelection(), 0);
        }
    });
    EXPECT_EQ(NestedRuns(), 0);
}

TEST_F(MainDialogFocusTest, TabbingIntoAnEmptyListSelectsNothing)
{
    Run([&] {
        TabTo(IDC_FILE_LIST);
        EXPECT_EQ(dlg.m_fileList.GetCurSel(), -1);
        EXPECT_EQ(ViewSelection(), -1);
    });
    EXPECT_EQ(NestedRuns(), 0);
}

TEST_F(MainDialogFocusTest, ClickIntoTheListSelectsTheClickedEntry)
{
    Run([&] {
        ListFiles();
        PressKey(dlg, Qt::Key_Tab);
        ASSERT_EQ(FocusedControl(dlg), IDC_RENAME);
        auto* view = qobject_cast<QListView*>(Control(IDC_FILE_LIST));
        ASSERT_NE(view, nullptr);
        const QRect entry = view->visualRect(view->model()->index(3, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
        EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
        EXPECT_EQ(dlg.m_fileList.GetCurSel(), 3);
        EXPECT_EQ(ViewSelection(), 3);
    });
}

TEST_F(MainDialogFocusTest, MessageBoxClosingSelectsEntryZeroOnce)
{
    Run([&] {
        ListFiles();
        // The menu command reads the field; the focus stays in the list.
        ReplaceText(IDC_DIRECTORY, Q(Path("missing")));
        PressKey(dlg, Qt::Key_Tab, Qt::ShiftModifier);
        PressKey(dlg, Qt::Key_Tab, Qt::ShiftModifier);
        PressKey(dlg, Qt::Key_Tab, Qt::ShiftModifier);
        SelectEntryTwo();

        SeenMessage seen;
        ExpectMessageBox(seen);
        QAction* addAll = MenuAction(ID_FILE_ADD_ALL);
        ASSERT_NE(addAll, nullptr);
        addAll->trigger();
        EXPECT_EQ(seen.text, CString(kMsgDirectoryNotFound));
        EXPECT_EQ(dlg.m_fileList.GetCount(), 4);
        EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
        EXPECT_EQ(dlg.m_fileList.GetCurSel(), 0);
        EXPECT_EQ(ViewSelection(), 0);

        // A selection made after the box must survive the window system's
        // own re-activation, whenever it comes.
        SelectEntryTwo();
        LateReactivation();
        EXPECT_EQ(dlg.m_fileList.GetCurSel(), 2);
        EXPECT_EQ(ViewSelection(), 2);
        EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
    });
    EXPECT_EQ(NestedRuns(), 1);
}

TEST_F(MainDialogFocusTest, MenuScanSelectsOnlyWhenTheFocusComesToTheList)
{
    struct Row {
        const char* label;
        int focusBefore;
        int selectionAfter;
    };
    const Row rows[] = {
        {"from the list, which keeps the focus: nothing selected", IDC_FILE_LIST, -1},
        {"from the directory field: entry 0", IDC_DIRECTORY, 0},
    };
    Run([&] {
        ListFiles();
        MakeFile("files/e.txt");
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            TabTo(row.focusBefore);
            MenuAction(ID_FILE_ADD_ALL)->trigger();
            EXPECT_EQ(Entries(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}));
            EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
            EXPECT_EQ(dlg.m_fileList.GetCurSel(), row.selectionAfter);
            EXPECT_EQ(ViewSelection(), row.selectionAfter);
        }
    });
    EXPECT_EQ(NestedRuns(), 0);
}

TEST_F(MainDialogFocusTest, AboutBoxFromTheHelpMenuShowsTheVersionAndReturnsTheFocus)
{
    std::vector<QString> versions;
    Run([&] {
        ListFiles();
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(opening == 0 ? "first opening" : "second opening");
            SelectEntryTwo();
            scripted_modal::Expect([&](const ScriptedRun& run) {
                EXPECT_EQ(run.kind, ModalKind::Dialog);
                EXPECT_EQ(run.templateId, static_cast<unsigned>(IDD_ABOUTBOX));
                EXPECT_EQ(run.owner, &dlg);
                EXPECT_EQ(run.caption, CString(u8"ﾊﾞｰｼﾞｮﾝ情報 Sorabun"));
                QWidget* version = FindChildByControlId(run, IDC_VERSION_TEXT);
                versions.push_back(version ? version->property("text").toString() : QString());
                PressKey(WindowOf(run), Qt::Key_Escape);
            });
            MenuAction(ID_HELP_VERSION)->trigger();
            EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
            EXPECT_EQ(dlg.m_fileList.GetCurSel(), 0);
            EXPECT_EQ(ViewSelection(), 0);
            EXPECT_EQ(dlg.m_fileList.GetCount(), 4);
        }
    });
    EXPECT_EQ(versions, (std::vector<QString>{QStringLiteral("Sorabun Version " SORABUN_VERSION),
                                              QStringLiteral("Sorabun Version " SORABUN_VERSION)}));
}

// The About box reads and changes nothing of the main window: unread edits
// stay in the fields, the members and the list stay, and the focus comes
// back to the list, whose handler selects entry 0.
TEST_F(MainDialogFocusTest, AboutBoxClosesEveryWayAndLeavesTheMainWindowAsItWas)
{
    struct Row {
        const char* label;
        std::function<void(const ScriptedRun&)> close;
    };
    const Row rows[] = {
        {"OK", [](const ScriptedRun& run) { ::Click(FindChildByControlId(run, IDOK)); }},
        {"Enter", [](const ScriptedRun& run) { PressKey(WindowOf(run), Qt::Key_Return); }},
        {"Escape", [](const ScriptedRun& run) { PressKey(WindowOf(run), Qt::Key_Escape); }},
        {"the close box", [](const ScriptedRun& run) { run.window->close(); }},
    };
    Run([&] {
        ListFiles();
        ReplaceText(IDC_DIRECTORY, QStringLiteral("typed, not read"));
        Click(IDC_EXT_UNIFY);
        ReplaceText(IDC_EXTENSION, QStringLiteral("doc"));
        Click(IDC_AUTO_NUMBER);
        const std::string directory = dlg.m_directory.Bytes();
        const std::vector<std::string> entries = Entries();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            TabTo(IDC_FILE_LIST);
            SelectEntryTwo();
            bool closed = false;
            scripted_modal::Expect([&](const ScriptedRun& run) {
                ASSERT_EQ(run.templateId, static_cast<unsigned>(IDD_ABOUTBOX));
                row.close(run);
                closed = !run.window->isVisible();
                if (!closed)
                    qobject_cast<QDialog*>(run.window)->done(-5);
            });
            MenuAction(ID_HELP_VERSION)->trigger();
            EXPECT_TRUE(closed);

            EXPECT_EQ(TextOf(IDC_DIRECTORY), QStringLiteral("typed, not read"));
            EXPECT_EQ(TextOf(IDC_EXTENSION), QStringLiteral("doc"));
            EXPECT_TRUE(IsChecked(IDC_AUTO_NUMBER));
            EXPECT_TRUE(IsChecked(IDC_EXT_UNIFY));
            EXPECT_EQ(dlg.m_directory.Bytes(), directory);
            EXPECT_TRUE(dlg.m_extension.IsEmpty());
            EXPECT_EQ(dlg.m_autoNumber, FALSE);
            EXPECT_EQ(dlg.m_extMode, EXT_UNIFY);
            EXPECT_EQ(Entries(), entries);

            EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
            EXPECT_EQ(dlg.m_fileList.GetCurSel(), 0);
            EXPECT_EQ(ViewSelection(), 0);
        }
    });
    EXPECT_EQ(NestedRuns(), 4);
}

// Another application's window becomes active and then the program's again,
// through the window system's activation events. A window that is none of
// the program's widgets plays the other application: while it is active,
// the program has no active window.
TEST_F(MainDialogFocusTest, ComingBackFromAnotherApplicationSelectsEntryZeroWhenTheListHadTheFocus)
{
    struct Row {
        const char* label;
        int focus;
        int selectionAfter;
    };
    const Row rows[] = {
        {"the list had the focus: entry 0", IDC_FILE_LIST, 0},
        {"the directory field had it: the selection stays", IDC_DIRECTORY, 2},
        {"the list again, a second round trip", IDC_FILE_LIST, 0},
    };
    Run([&] {
        ListFiles();
        QWindow other;
        other.resize(200, 100);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            TabTo(IDC_FILE_LIST);
            SelectEntryTwo();
            TabTo(row.focus);

            other.show();
            other.requestActivate();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
            EXPECT_EQ(QApplication::activeWindow(), nullptr);
            EXPECT_EQ(dlg.m_fileList.GetCurSel(), 2) << "leaving selects nothing";

            WidgetOf(dlg)->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(dlg)));
            EXPECT_EQ(FocusedControl(dlg), row.focus);
            EXPECT_EQ(dlg.m_fileList.GetCurSel(), row.selectionAfter);
            EXPECT_EQ(ViewSelection(), row.selectionAfter);
            other.hide();
        }
    });
    EXPECT_EQ(NestedRuns(), 0);
}

// Leaving the menus, by Escape or by Alt, gives the focus back to the control
// that had it, also when a menu was opened by its key while the menu bar
// itself had the focus (after Escape had closed another menu, or after Alt).
// The focus only comes back: the list's focus rule does not fire again.
TEST_F(MainDialogFocusTest, LeavingTheMenusGivesTheFocusBackToItsControl)
{
    using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    const Keys escapeFromTwoMenus = {{Qt::Key_E, Qt::AltModifier}, {Qt::Key_Escape, Qt::NoModifier},
                                     {Qt::Key_V, Qt::AltModifier}, {Qt::Key_Escape, Qt::NoModifier},
                                     {Qt::Key_Escape, Qt::NoModifier}};
    const Keys altClosesTheSecondMenu = {{Qt::Key_E, Qt::AltModifier}, {Qt::Key_Escape, Qt::NoModifier},
                                         {Qt::Key_V, Qt::AltModifier}, {Qt::Key_Alt, Qt::NoModifier}};
    const Keys altThenAMenusKey = {{Qt::Key_Alt, Qt::NoModifier}, {Qt::Key_H, Qt::AltModifier},
                                   {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}};
    const Keys oneMenu = {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Escape, Qt::NoModifier},
                          {Qt::Key_Escape, Qt::NoModifier}};
    struct Row {
        const char* label;
        int focus;
        const Keys* keys;
    };
    const Row rows[] = {
        {"the list; Alt+E, Escape, Alt+V, Escape, Escape", IDC_FILE_LIST, &escapeFromTwoMenus},
        {"the list; Alt+E, Escape, Alt+V, Alt", IDC_FILE_LIST, &altClosesTheSecondMenu},
        {"the list; Alt, Alt+H, Escape, Escape", IDC_FILE_LIST, &altThenAMenusKey},
        {"the list; Alt+F, Escape, Escape", IDC_FILE_LIST, &oneMenu},
        {"the directory field; Alt+E, Escape, Alt+V, Escape, Escape", IDC_DIRECTORY, &escapeFromTwoMenus},
        {"button 1005; Alt, Alt+H, Escape, Escape", IDC_ADD_ALL_FILES, &altThenAMenusKey},
    };
    Run([&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(dlg)));
        ListFiles();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            TabTo(IDC_FILE_LIST);
            SelectEntryTwo();
            TabTo(row.focus);
            for (const auto& [key, modifiers] : *row.keys)
                PressKey(dlg, key, modifiers);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is still open";
            EXPECT_EQ(FocusedControl(dlg), row.focus);
            EXPECT_EQ(dlg.m_fileList.GetCurSel(), 2) << "the focus came back, it did not arrive";
        }
        // The keys work again: Down moves the selection, Escape ends the program.
        TabTo(IDC_FILE_LIST);
        SelectEntryTwo();
        for (const auto& [key, modifiers] : escapeFromTwoMenus)
            PressKey(dlg, key, modifiers);
        PressKey(dlg, Qt::Key_Down);
        EXPECT_EQ(dlg.m_fileList.GetCurSel(), 3);
        PressKey(dlg, Qt::Key_Escape);
        EXPECT_FALSE(WidgetOf(dlg)->isVisible()) << "Escape ends the program";
    });
    EXPECT_EQ(NestedRuns(), 0);
}

}  // namespace
