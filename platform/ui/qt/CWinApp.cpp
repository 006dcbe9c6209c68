#include "CWinApp.h"

#include "LeftWorkers.h"
#include "PlatformSetUp.h"
#include "ResourceTypes.h"
#include "resource.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

CWinApp* g_app = nullptr;

}  // namespace

CWinApp::CWinApp(const char* appName)
{
    g_app = this;
    if (appName)
        m_pszAppName = CString(appName);
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return FALSE; }

HICON CWinApp::LoadIcon(UINT id) const { return FindIconTemplate(static_cast<int>(id)); }

void CWinApp::OnHelp() {}

const MessageMap* CWinApp::GetMessageMap() const
{
    static const MessageMap map{CCmdTarget::GetThisMessageMap(), {ON_COMMAND(ID_HELP, &CWinApp::OnHelp)}};
    return &map;
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

int AfxWinMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetUpPlatform(app);
    if (g_app && g_app->m_pszAppName.IsEmpty())
        g_app->m_pszAppName = ProgramNameFrom(argc > 0 ? argv[0] : nullptr);
    if (g_app)
        g_app->InitInstance();
    // Every rename is done by now and nothing is left to write, so where
    // Qt's teardown would do harm the process ends without it. Qt 6.4's
    // Wayland back end can hang for good while it takes its connection down
    // (its event thread waits in wl_display_read_events, the display's
    // destructor waits for that thread), leaving a process behind with no
    // window. A worker still waiting for a slow read would find Qt's image
    // readers gone under it once its read returns.
    if (app.platformName().startsWith(QLatin1String("wayland")) || WorkersLeftRunning()) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}

