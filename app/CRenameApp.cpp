#include "CRenameApp.h"

#include "CMainDialog.h"
#include "CommandLine.h"
#include "CommandLinePlan.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

CRenameApp theApp;

// Nothing is read at start and nothing is saved at the end; the process ends
// when the main window does.
BOOL CRenameApp::InitInstance()
{
    CMainDialog dlg;
    dlg.m_startPlan = m_startPlan;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}

namespace {

constexpr int kUsageError = 2;

std::string CurrentDirectory()
{
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return "/";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// Paths that cannot be opened at all are told here, before any window: the
// other refusals are the window's, as for a drop.
int Open(const std::vector<std::string>& paths, char* program)
{
    theApp.m_startPlan = PlanCommandLine(CurrentDirectory(), paths);
    if (theApp.m_startPlan.action == OpenAction::Missing) {
        for (const std::string& line : MissingPathLines(theApp.m_startPlan))
            std::fprintf(stderr, "%s\n", line.c_str());
        return kUsageError;
    }
    // The toolkit reads options of its own from its arguments; a file named
    // like one ("-style") must stay a file.
    char* toolkitArgs[] = {program, nullptr};
    return AfxWinMain(1, toolkitArgs);
}

}  // namespace

int main(int argc, char** argv)
{
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    switch (line.action) {
    case CommandAction::Help:
        std::fputs(kCommandLineHelp, stdout);
        return 0;
    case CommandAction::Version:
        std::puts("Sorabun " SORABUN_VERSION);
        return 0;
    case CommandAction::UnknownOption:
        std::fprintf(stderr, "sorabun: %s: 知らないオプションです（--help で使い方を表示します）\n", line.option.c_str());
        return kUsageError;
    case CommandAction::Open:
        return Open(line.paths, argv[0]);
    }
    return kUsageError;
}
