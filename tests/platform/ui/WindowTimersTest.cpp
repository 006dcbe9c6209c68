// What a dialog set going to report to it later (its timers, a command it
// posted) ends with the dialog's run. The dialog's window outlives the run
// and runs the next dialog of its template, so anything left of an earlier
// run would reach a finished dialog object, or one that is gone by then.

#include "CDialog.h"
#include "MessageMap.h"
#include "UiTest.h"
#include "WaitUntil.h"
#include "WindowTest.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

constexpr UINT_PTR kTimer = 1;
constexpr int kLateCommand = 4711;

// Ticks every millisecond from the start of its run until the run ends.
class TickingDialog : public CDialog {
public:
    TickingDialog() : CDialog(IDD_ABOUTBOX) {}

    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{CDialog::GetThisMessageMap(),
                                    {
                                        ON_WM_TIMER(&TickingDialog::OnTimer),
                                        ON_COMMAND(kLateCommand, &TickingDialog::OnLateCommand),
                                    }};
        return &map;
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetTimer(kTimer, 1);
        return TRUE;
    }

    int ticks = 0;
    int lateCommands = 0;

private:
    void OnTimer(UINT_PTR id) { ticks += id == kTimer ? 1 : 0; }
    void OnLateCommand() { ++lateCommands; }
};

class WindowTimersTest : public WindowTest {};

// The first run ends with its timer still going and a command of its own
// still queued (posted just before the end, with no event handled between);
// the next dialog of the same template, over the same
// owner, runs in the same window and sets a timer of the same number.
TEST_F(WindowTimersTest, ATimerAndAPostedCommandEndWithTheRunThatSetThem)
{
    CDialog main(IDD_MAIN_DIALOG);
    TickingDialog first;
    TickingDialog next;
    int firstTicksAtItsEnd = -1;
    RunMainWindow(main, [&] {
        scripted_modal::Expect([&](const ScriptedRun&) {
            EXPECT_TRUE(WaitUntil([&] { return first.ticks > 0; })) << "the timer never fired";
            first.PostMessage(WM_COMMAND, kLateCommand);
            first.EndDialog(IDCANCEL);
        });
        first.DoModal();
        firstTicksAtItsEnd = first.ticks;

        scripted_modal::Expect([&](const ScriptedRun& run) {
            EXPECT_TRUE(WaitUntil([&] { return next.ticks >= 3; })) << "the next run's timer never fired";
            PressKey(WindowOf(run), Qt::Key_Escape);
        });
        next.DoModal();
    });
    EXPECT_EQ(first.ticks, firstTicksAtItsEnd) << "a timer outlived its run";
    EXPECT_EQ(first.lateCommands, 0) << "a command posted during the run reached the dialog after it";
    EXPECT_GE(next.ticks, 3);
}

}  // namespace
