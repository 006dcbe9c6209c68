#include "WindowTest.h"

#include "CWinApp.h"
#include "LeftWorkers.h"
#include "UiTest.h"
#include "WaitUntil.h"

int RunMainWindow(CDialog& main, const std::function<void()>& body)
{
    AfxGetApp()->m_pMainWnd = &main;
    const int result = RunDialog(main, body);
    AfxGetApp()->m_pMainWnd = nullptr;
    return result;
}

void WindowTest::SetUp()
{
    // No Shift left over from an earlier test's Shift+Tab.
    ReleaseShift();
    scripted_modal::ClearLog();
}

void WindowTest::TearDown()
{
    AfxGetApp()->m_pMainWnd = nullptr;
    ReleaseShift();
    EXPECT_EQ(scripted_modal::PendingScripts(), 0);
    EXPECT_EQ(scripted_modal::UnscriptedRuns(), 0);
    scripted_modal::ClearLog();
    // A worker let go in the middle of a read must not reach into the next
    // test; a test that lets one go opens what it waits for.
    EXPECT_TRUE(WaitUntil([] { return !WorkersLeftRunning(); }, std::chrono::seconds(30)))
        << "a worker let go by this test still runs";
}
