// The dialog manager's keys in the main window: Tab order, Enter and the
// access keys of the captions and the menu.

#include "MainDialogFixture.h"

#include "CWinApp.h"
#include "ExtensionMode.h"
#include "Messages.h"
#include "WaitUntil.h"
#include "resource.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>

namespace {

// Every push button of the window, in no particular order. The tests below spy on each one's
// clicked signal to prove that only the expected button fired.
const int kButtons[] = {IDC_SELECT_FILES, IDC_RENAME, IDCANCEL, IDC_ADD_ALL_FILES,
                        IDC_CLEAR_LIST,   IDC_BROWSE, IDC_TIME_SORT};

TEST_F(MainDialogTest, TabOrderFollowsTheTemplateAndSkipsTheDisabledExtension)
{
    struct Row {
        const char* label;
        bool unify;
        // The control focused after each Tab, starting from IDC_SELECT_FILES. The last element is
        // IDC_SELECT_FILES again, so the vector covers one full cycle.
        std::vector<int> order;  // from 1015, back to it
    };
    const Row rows[] = {
        {"extension disabled", false,
         {IDC_AUTO_NUMBER, IDC_FILE_LIST, IDC_RENAME, IDCANCEL, IDC_DIRECTORY, IDC_ADD_ALL_FILES, IDC_CLEAR_LIST,
          IDC_BROWSE, IDC_TIME_SORT, IDC_SELECT_FILES}},
        {"extension enabled by unify", true,
         {IDC_AUTO_NUMBER, IDC_EXTENSION, IDC_FILE_LIST, IDC_RENAME, IDCANCEL, IDC_DIRECTORY, IDC_ADD_ALL_FILES,
          IDC_CLEAR_LIST, IDC_BROWSE, IDC_TIME_SORT, IDC_SELECT_FILES}},
    };
    Run([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            if (row.unify) {
                // The radio takes no Tab itself; Tab from it goes on in template order.
                Click(IDC_EXT_UNIFY);
                PressKey(dlg, Qt::Key_Tab);
                EXPECT_EQ(FocusedControl(dlg), IDC_TIME_SORT);
                PressKey(dlg, Qt::Key_Tab);
            }
            // In the first row this is the initial focus. In the second, the Tab from
            // IDC_TIME_SORT wraps around to it.
            ASSERT_EQ(FocusedControl(dlg), IDC_SELECT_FILES);
            std::vector<int> forward;
            for (size_t i = 0; i < row.order.size(); ++i) {
                PressKey(dlg, Qt::Key_Tab);
                forward.push_back(FocusedControl(dlg));
            }
            EXPECT_EQ(forward, row.order);

            std::vector<int> backward;
            for (size_t i = 0; i < row.order.size(); ++i) {
                PressKey(dlg, Qt::Key_Tab, Qt::ShiftModifier);
                backward.push_back(FocusedControl(dlg));
            }
            // Shift+Tab starting from IDC_SELECT_FILES visits the cycle backwards. The expected
            // list is the order reversed, without its final IDC_SELECT_FILES, with
            // IDC_SELECT_FILES appended at the end. For example, for order {A, B, S} it is {B, A,
            // S}.
            std::vector<int> reversed(row.order.rbegin() + 1, row.order.rend());
            reversed.push_back(IDC_SELECT_FILES);
            EXPECT_EQ(backward, reversed);
        }
    });
}

TEST_F(MainDialogTest, EnterRunsTheFocusedButtonElseTheDefaultOne)
{
    MakeFile("a.txt");
    struct Row {
        const char* label;
        int focus;
        int clicked;
        const char8_t* message;  // nullptr: none
        bool fileDialog = false;  // the file-open dialog opens (and is cancelled)
    };
    // The rename command on an empty list asks for a selection; that message,
    // and no other, shows that Enter reached it and not the scan.
    const Row rows[] = {
        {"on 1015, the focused button", IDC_SELECT_FILES, IDC_SELECT_FILES, nullptr, true},
        {"on the check box", IDC_AUTO_NUMBER, IDC_RENAME, kMsgSelectFile},
        {"in the directory field", IDC_DIRECTORY, IDC_RENAME, kMsgSelectFile},
        {"on 1018, the focused button", IDC_CLEAR_LIST, IDC_CLEAR_LIST, nullptr},
    };
    Run([&] {
        // A directory in the field that would list something, were it scanned.
        ReplaceText(IDC_DIRECTORY, Q(m_dir));
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            TabTo(row.focus);
            // New spies for every row, so the click counts cover only this row's Enter.
            std::map<int, std::unique_ptr<QSignalSpy>> spies;
            for (int id : kButtons)
                spies[id] = std::make_unique<QSignalSpy>(qobject_cast<QPushButton*>(Control(id)), &QPushButton::clicked);
            // The check box state is recorded to show that Enter on it runs the default button
            // rather than toggling the box.
            const bool checked = IsChecked(IDC_AUTO_NUMBER);
            const int runsBefore = NestedRuns();
            SeenMessage seen;
            if (row.message)
                ExpectMessageBox(seen);
            if (row.fileDialog)
                scripted_modal::Expect([](const ScriptedRun& run) { PressKey(WindowOf(run), Qt::Key_Escape); });

            PressKey(dlg, Qt::Key_Return);

            // Exactly one nested modal run when a message or the file dialog is expected, and none
            // otherwise, so no extra box can slip through.
            EXPECT_EQ(NestedRuns() - runsBefore, row.message || row.fileDialog ? 1 : 0);
            if (row.message) {
                EXPECT_EQ(seen.text, CString(row.message));
            }
            for (int id : kButtons)
                EXPECT_EQ(spies[id]->count(), id == row.clicked ? 1 : 0) << "button " << id;
            EXPECT_EQ(IsChecked(IDC_AUTO_NUMBER), checked);
            // An empty list and an unset m_directory show the scan never ran, even with the focus
            // in the directory field.
            EXPECT_EQ(dlg.m_fileList.GetCount(), 0) << "no scan";
            EXPECT_TRUE(dlg.m_directory.IsEmpty()) << "nothing read the field";
        }
    });
}

// An access key clicks its button a moment later, as the dialog manager's
// does; wait for the click, not for a fixed time.
TEST_F(MainDialogTest, AccessKeysOfTheButtonsClickThemEvenFromAnEdit)
{
    struct Row {
        const char* label;
        Qt::Key key;
        int button;
        const char8_t* message;  // nullptr: none
        bool closes;
    };
    // The rename command on an empty list asks for a selection: that message
    // shows that R reached it.
    const Row rows[] = {
        {"R on 1006, the rename command", Qt::Key_R, IDC_RENAME, kMsgSelectFile, false},
        {"X on button 2, which ends the program", Qt::Key_X, IDCANCEL, nullptr, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        CMainDialog main;
        // The row's own dialog is made the application's main window while it runs. Afterwards the
        // fixture's dlg is put back, so later tests see it.
        AfxGetApp()->m_pMainWnd = &main;
        std::map<int, std::unique_ptr<QSignalSpy>> spies;
        SeenMessage seen;
        bool stayedOpen = false;
        const int result = RunDialog(main, [&] {
            for (int id : kButtons)
                spies[id] = std::make_unique<QSignalSpy>(qobject_cast<QPushButton*>(ControlWidget(main, id)),
                                                         &QPushButton::clicked);
            // Away from the default button, in a field that takes letters.
            for (int i = 0; i < 5; ++i)
                PressKey(main, Qt::Key_Tab);
            ASSERT_EQ(FocusedControl(main), IDC_DIRECTORY);
            if (row.message)
                ExpectMessageBox(seen);
            PressKey(main, row.key, Qt::AltModifier);
            // WaitUntil polls until the spy counts the click, because the access key clicks its
            // button a moment later.
            EXPECT_TRUE(WaitUntil([&] { return spies[row.button]->count() > 0; }));
            // Visibility is read inside the run. IDCANCEL closes the window, while the rename row
            // leaves it open.
            stayedOpen = WidgetOf(main)->isVisible();
            EXPECT_EQ(Shown(ControlWidget(main, IDC_DIRECTORY)), "") << "the letter was not typed";
        });
        AfxGetApp()->m_pMainWnd = &dlg;
        for (int id : kButtons)
            EXPECT_EQ(spies[id]->count(), id == row.button ? 1 : 0) << "button " << id;
        EXPECT_EQ(seen.seen, row.message != nullptr);
        if (row.message) {
            EXPECT_EQ(seen.text, CString(row.message));
        }
        EXPECT_EQ(stayedOpen, !row.closes);
        // RunDialog returns IDCANCEL in both rows: the X row closes the window through that
        // button, and the rename row is expected to end with it as well.
        EXPECT_EQ(result, IDCANCEL);
    }
}

// The group box "拡張子(&A)" takes no focus; its key moves the focus into
// the radios it frames, to the checked one, and clicks nothing.
TEST_F(MainDialogTest, AccessKeyOfTheExtensionGroupMovesTheFocusToItsCheckedRadio)
{
    struct Row {
        const char* label;
        int checkedFirst;  // clicked before, 0: the start state
        int focused;
    };
    const Row rows[] = {
        {"at start, to 変更しない", 0, IDC_EXT_KEEP},
        {"after なし was chosen", IDC_EXT_NONE, IDC_EXT_NONE},
        {"after 統一 was chosen", IDC_EXT_UNIFY, IDC_EXT_UNIFY},
    };
    Run([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            // All rows share one dialog, so each click changes the state that the next row starts
            // from.
            if (row.checkedFirst != 0)
                Click(row.checkedFirst);
            TabTo(IDC_DIRECTORY);
            // Mode and the extension field's enabled state are recorded to prove that Alt+A only
            // moves the focus and does not choose a radio.
            const int mode = dlg.m_extMode;
            const bool extensionEnabled = Control(IDC_EXTENSION)->isEnabled();
            PressKey(dlg, Qt::Key_A, Qt::AltModifier);
            EXPECT_EQ(FocusedControl(dlg), row.focused);
            EXPECT_EQ(dlg.m_extMode, mode);
            EXPECT_EQ(Control(IDC_EXTENSION)->isEnabled(), extensionEnabled);
            EXPECT_TRUE(IsChecked(row.focused));
            // The directory field had the focus, so an empty field shows the A was taken as an
            // access key and not typed.
            EXPECT_EQ(TextOf(IDC_DIRECTORY), QString()) << "the letter was not typed";
        }
    });
    EXPECT_EQ(NestedRuns(), 0);
}

// Alt and a menu's letter open it; the item's letter then runs its command.
TEST_F(MainDialogTest, AccessKeysOfTheMenuRunTheirCommands)
{
    enum class Outcome { FileOpenDialog, EnterDirectoryMessage, WindowCloses, AboutBox };
    struct Row {
        const char* label;
        Qt::Key menu;
        Qt::Key item;
        Outcome outcome;
    };
    const Row rows[] = {
        {"File, A: select files and add", Qt::Key_F, Qt::Key_A, Outcome::FileOpenDialog},
        {"File, D: add all files of the directory, none given", Qt::Key_F, Qt::Key_D,
         Outcome::EnterDirectoryMessage},
        {"File, X: close", Qt::Key_F, Qt::Key_X, Outcome::WindowCloses},
        {"Help, V: the About box", Qt::Key_H, Qt::Key_V, Outcome::AboutBox},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // The log is cleared so it holds only this row's modal runs.
        scripted_modal::ClearLog();
        CMainDialog main;
        AfxGetApp()->m_pMainWnd = &main;
        SeenMessage seen;
        bool stayedOpen = false;
        const int result = RunDialog(main, [&] {
            switch (row.outcome) {
            case Outcome::FileOpenDialog:
            case Outcome::AboutBox:
                scripted_modal::Expect([](const ScriptedRun& run) { PressKey(WindowOf(run), Qt::Key_Escape); });
                break;
            case Outcome::EnterDirectoryMessage:
                ExpectMessageBox(seen);
                break;
            case Outcome::WindowCloses:
                break;
            }
            // Alt with the menu letter opens the pull-down, and the plain item letter then runs
            // its command.
            PressKey(main, row.menu, Qt::AltModifier);
            PressKey(main, row.item);
            stayedOpen = WidgetOf(main)->isVisible();
        });
        AfxGetApp()->m_pMainWnd = &dlg;

        // The log also records the main dialog's own run, so runs with IDD_MAIN_DIALOG are
        // dropped, leaving only the dialogs the command opened.
        std::vector<ModalRun> nested;
        for (const ModalRun& run : scripted_modal::Log()) {
            if (run.templateId != IDD_MAIN_DIALOG)
                nested.push_back(run);
        }
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(stayedOpen, row.outcome != Outcome::WindowCloses);
        switch (row.outcome) {
        case Outcome::FileOpenDialog:
            ASSERT_EQ(nested.size(), 1u);
            EXPECT_EQ(nested[0].kind, ModalKind::FileOpen);
            break;
        case Outcome::EnterDirectoryMessage:
            ASSERT_EQ(nested.size(), 1u);
            EXPECT_EQ(seen.text, CString(kMsgEnterDirectory));
            break;
        case Outcome::WindowCloses:
            EXPECT_TRUE(nested.empty());
            break;
        case Outcome::AboutBox:
            ASSERT_EQ(nested.size(), 1u);
            EXPECT_EQ(nested[0].kind, ModalKind::Dialog);
            EXPECT_EQ(nested[0].templateId, static_cast<unsigned>(IDD_ABOUTBOX));
            break;
        }
    }
}

}  // namespace
