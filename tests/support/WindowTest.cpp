#include "WindowTest.h"

#include "CWinApp.h"
#include "UiTest.h"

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
}
