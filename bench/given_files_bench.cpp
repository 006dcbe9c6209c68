// How long files given one by one take to arrive in the list, against a scan
// of the same folder in the same run: every file of the folder named on the
// command line, and dropped as a file manager's URL list, timed until the
// list holds them and its first entry is selected. Each case runs in a main
// window on the offscreen platform: the scan from its button pressed with
// a real key, the command line through the command the window posts to
// itself once it is up (after the paths have been looked up, which is timed
// too), the drop as the window system delivers it, the drag over the list
// first. Beside the time on the clock, the processor time, which other work
// on a shared machine does not inflate.
//   given_files_bench [ROUNDS] [COUNT...]   (default: 3 rounds of 10,000)

#include "BenchDirectory.h"
#include "BenchMainWindow.h"
#include "BenchPlatform.h"
#include "CMainDialog.h"
#include "CommandLinePlan.h"
#include "ControlLookup.h"
#include "ProcessStats.h"
#include "ScriptedModal.h"
#include "resource.h"

#include <QApplication>
#include <QByteArray>
#include <QDropEvent>
#include <QMimeData>
#include <QString>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Timing {
    double ms = 0;
    double planMs = 0;  // the command line's paths looked up
    double processorMs = 0;
    int listed = 0;
    bool firstSelected = false;
};

// Times act inside a running main window, until it returns.
Timing TimeInWindow(const std::function<void(CMainDialog& dlg, const ScriptedRun& run)>& prepare,
                    const std::function<void(CMainDialog& dlg, const ScriptedRun& run)>& act)
{
    Timing timing;
    RunMainWindow([&](CMainDialog& dlg, const ScriptedRun& run) {
        prepare(dlg, run);
        QApplication::processEvents();
        const double processorStart = ProcessorMs();
        const Clock::time_point start = Clock::now();
        act(dlg, run);
        timing.ms = MillisecondsSince(start);
        timing.processorMs = ProcessorMs() - processorStart;
        timing.listed = dlg.m_fileList.GetCount();
        timing.firstSelected = dlg.m_fileList.GetCurSel() == 0;
    });
    return timing;
}

Timing TimeScan(const std::string& directory)
{
    return TimeInWindow(
        [&](CMainDialog&, const ScriptedRun& run) { TypeDirectoryAndGoToScan(run.window->windowHandle(), directory); },
        [](CMainDialog&, const ScriptedRun& run) { QTest::keyClick(run.window->windowHandle(), Qt::Key_Space); });
}

Timing TimeCommandLine(const std::string& directory, const std::vector<std::string>& names)
{
    double planMs = 0;
    Timing timing = TimeInWindow([](CMainDialog&, const ScriptedRun&) {},
                        [&](CMainDialog& dlg, const ScriptedRun&) {
                            const Clock::time_point start = Clock::now();
                            dlg.m_startPlan = PlanCommandLine(directory, names);
                            planMs = MillisecondsSince(start);
                            dlg.PostMessage(WM_COMMAND, ID_OPEN_GIVEN_PATHS);
                            QApplication::processEvents();
                        });
    timing.planMs = planMs;
    return timing;
}

Timing TimeDrop(const std::string& directory, const std::vector<std::string>& names)
{
    QByteArray uriList;
    for (const std::string& name : names)
        uriList += QUrl::fromLocalFile(QString::fromStdString(directory + "/" + name)).toEncoded() + "\r\n";
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), uriList);
    return TimeInWindow([](CMainDialog&, const ScriptedRun&) {},
                        [&](CMainDialog& dlg, const ScriptedRun&) {
                            QWidget* list = WidgetOf(*dlg.GetDlgItem(IDC_FILE_LIST));
                            QWidget* top = list->window();
                            const QPoint at = list->mapTo(top, list->rect().center());
                            const Qt::DropActions actions = Qt::CopyAction | Qt::LinkAction;
                            QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
                            QApplication::sendEvent(top->windowHandle(), &enter);
                            QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
                            QApplication::sendEvent(top->windowHandle(), &move);
                            QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
                            QApplication::sendEvent(top->windowHandle(), &drop);
                            QApplication::processEvents();
                        });
}

void Print(const char* label, const std::vector<Timing>& rounds, std::size_t count, double scanProcessorMs)
{
    std::vector<double> ms, processor, plan;
    for (const Timing& timing : rounds) {
        ms.push_back(timing.ms);
        plan.push_back(timing.planMs);
        processor.push_back(timing.processorMs);
        if (timing.listed != static_cast<int>(count) || !timing.firstSelected)
            std::printf("  note: %s listed %d entries of %zu, the first %sselected\n", label, timing.listed, count,
                        timing.firstSelected ? "" : "not ");
    }
    const double processorMs = Median(processor);
    std::printf("  %-24s %9.1f ms, %9.1f ms of processor time (%.2f x the scan's)\n", label, Median(ms), processorMs,
                processorMs / scanProcessorMs);
    if (Median(plan) > 0)
        std::printf("    of which the paths looked up: %9.1f ms\n", Median(plan));
}

void RunSize(std::size_t count, int rounds)
{
    const std::unique_ptr<BenchDirectory> made = MakeBenchDirectory(count);
    if (!made)
        return;
    const BenchDirectory& folder = *made;
    const std::vector<std::string> names = folder.Names();
    TimeLs("-l", folder.Path());  // all measured with the folder already in the cache

    std::vector<Timing> scan, commandLine, drop;
    for (int round = 0; round < rounds; ++round) {
        scan.push_back(TimeScan(folder.Path()));
        commandLine.push_back(TimeCommandLine(folder.Path(), names));
        drop.push_back(TimeDrop(folder.Path(), names));
    }
    std::vector<double> scanProcessor;
    for (const Timing& timing : scan)
        scanProcessor.push_back(timing.processorMs);
    const double scanProcessorMs = Median(scanProcessor);
    Print("scan", scan, count, scanProcessorMs);
    Print("command line", commandLine, count, scanProcessorMs);
    Print("drop", drop, count, scanProcessorMs);
    std::printf("  median of %d\n", rounds);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    StartBenchPlatform();

    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<std::size_t> counts;
    for (int i = 2; i < argc; ++i)
        counts.push_back(static_cast<std::size_t>(std::max(1, std::atoi(argv[i]))));
    if (counts.empty())
        counts.push_back(10'000);
    for (const std::size_t count : counts)
        RunSize(count, rounds);
    return 0;
}
