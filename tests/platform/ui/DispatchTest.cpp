// How messages reach a dialog's routing table, and what the platform does
// with what the dialog leaves to it: the window menu's close and move, the
// focus notifications of the controls' kinds, nothing while the controls
// are being exchanged. No window is built from a template.

#include "DialogState.h"
#include "Dispatch.h"
#include "FrameworkAccess.h"
#include "KeyboardMove.h"
#include "RecordingDialog.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

namespace {

using Notes = std::vector<std::string>;

TEST(Dispatch, WindowMenuCommandsGoToTheHandlerOrTheDefaultOnce)
{
    struct Row {
        const char* label;
        SysCommands handler;
        UINT command;
        Notes notes;
    };
    const Notes cancel = {CommandNote(IDCANCEL, BN_CLICKED)};
    const Row rows[] = {
        {"close, no handler: the Cancel button's command", SysCommands::Unhandled, SC_CLOSE, cancel},
        {"close with the low bits the window system sets", SysCommands::Unhandled, SC_CLOSE | 0x2, cancel},
        {"close, handled: the handler alone", SysCommands::Handled, SC_CLOSE, {SysCommandNote(SC_CLOSE)}},
        {"close, handled, then the default: Cancel once",
         SysCommands::HandledThenDefault,
         SC_CLOSE,
         {SysCommandNote(SC_CLOSE), CommandNote(IDCANCEL, BN_CLICKED)}},
        {"move of a dialog with no window: nothing", SysCommands::Unhandled, SC_MOVE, {}},
        {"an item the program appended, no handler: nothing", SysCommands::Unhandled, IDM_ABOUTBOX, {}},
        {"an item the program appended, handled, then the default: nothing more",
         SysCommands::HandledThenDefault,
         IDM_ABOUTBOX,
         {SysCommandNote(IDM_ABOUTBOX)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        RecordingDialog dialog(IDD_MAIN_DIALOG, row.handler);
        DispatchSysCommand(dialog, row.command);
        EXPECT_EQ(dialog.notes, row.notes);
        EXPECT_TRUE(StateOf(dialog).current.empty()) << "the message stays current after it was handled";
    }
}

// The default asked for outside a window-menu command does nothing: there is
// no message of the platform's to process.
TEST(Dispatch, DefaultOutsideAWindowMenuCommandDoesNothing)
{
    RecordingDialog dialog(IDD_MAIN_DIALOG);
    EXPECT_EQ(dialog.Default(), 0);
    EXPECT_TRUE(dialog.notes.empty());
}

// Offscreen the window system moves no window, so the move is by the arrow
// keys; Escape puts the window back.
TEST(Dispatch, MoveCommandMovesTheWindowByTheKeys)
{
    for (const SysCommands handler : {SysCommands::Unhandled, SysCommands::HandledThenDefault}) {
        SCOPED_TRACE(handler == SysCommands::Unhandled ? "no handler" : "handler asks for the default");
        RecordingDialog dialog(IDD_MAIN_DIALOG, handler);
        QWidget window;
        window.move(100, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        FrameworkAccess::Attach(dialog, &dialog, 0, &window);
        const QPoint start = window.pos();

        DispatchSysCommand(dialog, SC_MOVE);
        ASSERT_NE(window.findChild<KeyboardMove*>(), nullptr) << "no move started";
        QTest::keyClick(&window, Qt::Key_Left);
        EXPECT_EQ(window.pos(), start + QPoint(-8, 0));
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_EQ(window.pos(), start);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window.findChild<KeyboardMove*>(), nullptr) << "the move outlives Escape";
        FrameworkAccess::Detach(dialog);
    }
}

TEST(Dispatch, FocusChangesNotifyAsTheControlsKindDoes)
{
    struct Row {
        const char* label;
        int control;
        bool gained;
        Notes notes;
    };
    const Row rows[] = {
        {"list box gains", IDC_FILE_LIST, true, {CommandNote(IDC_FILE_LIST, LBN_SETFOCUS)}},
        {"list box loses", IDC_FILE_LIST, false, {CommandNote(IDC_FILE_LIST, LBN_KILLFOCUS)}},
        {"edit gains", IDC_DIRECTORY, true, {CommandNote(IDC_DIRECTORY, EN_SETFOCUS)}},
        {"edit loses", IDC_DIRECTORY, false, {CommandNote(IDC_DIRECTORY, EN_KILLFOCUS)}},
        {"push button: none", IDC_RENAME, true, {}},
        {"no such control: none", 4242, true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        RecordingDialog dialog(IDD_MAIN_DIALOG);
        DispatchFocusChange(dialog, row.control, row.gained);
        EXPECT_EQ(dialog.notes, row.notes);
    }
}

// The dialog's focus model raises its notifications through the dialog's
// routing table, as the dialog is put together.
TEST(Dispatch, TheFocusModelNotifiesThroughTheRoutingTable)
{
    RecordingDialog dialog(IDD_MAIN_DIALOG);
    StateOf(dialog).focus.FocusArrived(IDC_DIRECTORY);
    StateOf(dialog).focus.FocusArrived(IDC_FILE_LIST);
    EXPECT_EQ(dialog.notes, (Notes{CommandNote(IDC_DIRECTORY, EN_SETFOCUS), CommandNote(IDC_DIRECTORY, EN_KILLFOCUS),
                                   CommandNote(IDC_FILE_LIST, LBN_SETFOCUS)}));
}

TEST(Dispatch, ADialogWithoutATemplateGetsNoFocusNotifications)
{
    RecordingDialog dialog(4242);
    DispatchFocusChange(dialog, IDC_FILE_LIST, true);
    EXPECT_TRUE(dialog.notes.empty());
}

// While UpdateData reads or writes the controls, what the controls say about
// the change is the exchange's own doing and reaches no handler.
TEST(Dispatch, CommandsAreDroppedWhileTheControlsAreExchanged)
{
    RecordingDialog dialog(IDD_MAIN_DIALOG);
    ++StateOf(dialog).updating;
    DispatchCommand(dialog, IDOK, BN_CLICKED);
    DispatchFocusChange(dialog, IDC_FILE_LIST, true);
    EXPECT_TRUE(dialog.notes.empty());
    --StateOf(dialog).updating;

    DispatchCommand(dialog, IDOK, BN_CLICKED);
    EXPECT_EQ(dialog.notes, (Notes{CommandNote(IDOK, BN_CLICKED)}));
}

}  // namespace
