/*
 * Sets up the toolkit once per process for programs that drive windows themselves, then names the
 * application if it has no name yet and puts the scripted modal loop in place.
 */
#include "ScriptedPlatform.h"

#include "CWinApp.h"
#include "PlatformSetUp.h"
#include "ScriptedModalLoop.h"

#include <QApplication>

void AfxInitScriptedPlatform()
{
    // Set on the first call only; every later call sees it and returns before any setup.
    static QApplication* app = nullptr;
    if (app)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps a reference to argc for the application's lifetime.
    static int argc = 1;
    static char programName[] = "/usr/bin/sorabun";
    static char* argv[] = {programName, nullptr};
    app = new QApplication(argc, argv);
    SetUpPlatform(*app);
    if (CWinApp* application = AfxGetApp(); application && application->m_pszAppName.IsEmpty())
        application->m_pszAppName = ProgramNameFrom(argv[0]);
    SetModalLoop(std::make_unique<ScriptedModalLoop>());
}
