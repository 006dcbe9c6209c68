// The walk through a folder at 1,000, 100,000 and 1,000,000 entries: the main
// window on the offscreen platform, the folder listed through the scan
// button, then renames one after another as a person makes them (Enter in the
// main window, a name typed into the rename dialog, Enter). Each rename is
// timed from the Enter in the rename dialog until the main window has drawn
// the list with the renamed entry and the next one selected. At 1,000,000
// entries also: a letter typed into the list that no name begins with, the
// clear button, and closing the window, each until drawn (or destroyed).
// Each is given as wall-clock time and as the processor time the process
// used meanwhile, which other work on a shared machine does not inflate.

#include "BenchDirectory.h"
#include "BenchMainWindow.h"
#include "BenchPlatform.h"
#include "CMainDialog.h"
#include "CWinApp.h"
#include "ControlLookup.h"
#include "ProcessStats.h"
#include "ScriptedModal.h"
#include "resource.h"

#include <QApplication>
#include <QString>
#include <QTest>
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

// Wall-clock and processor time since it was started.
class Stopwatch {
public:
    void Start()
    {
        m_wall = Clock::now();
        m_processor = ProcessorMs();
    }
    void Stop(std::vector<double>& wall, std::vector<double>& processor) const
    {
        wall.push_back(MillisecondsSince(m_wall));
        processor.push_back(ProcessorMs() - m_processor);
    }

private:
    Clock::time_point m_wall;
    double m_processor = 0;
};

struct Times {
    std::vector<double> wall;
    std::vector<double> processor;
};

void PressKey(QWindow* window, Qt::Key key)
{
    QTest::keyClick(window, key);
}

void TypeText(QWindow* window, const QString& text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Everything posted (the list following its model) and the window drawn.
void Draw(QWidget* window)
{
    QApplication::processEvents();
    window->repaint();
}

// Runs a main window and, inside its modal loop, lists directory through the
// scan button as a person does, then hands over to body, which ends the
// window (closing is timed up to the window's destruction).
void WithListedFolder(CMainDialog& dlg, const std::string& directory,
                      const std::function<void(const ScriptedRun&)>& body)
{
    AfxGetApp()->m_pMainWnd = &dlg;
    scripted_modal::Expect([&](const ScriptedRun& run) {
        QWindow* window = run.window->windowHandle();
        TypeDirectoryAndGoToScan(window, directory);
        PressKey(window, Qt::Key_Space);
        Draw(run.window);
        body(run);
    });
    dlg.DoModal();
    AfxGetApp()->m_pMainWnd = nullptr;
}

struct Figures {
    double min = 0;
    double median = 0;
    double max = 0;
};

Figures Summary(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

void Print(const char* what, const Times& times)
{
    const Figures wall = Summary(times.wall);
    const Figures processor = Summary(times.processor);
    std::printf("  %-44s min %7.2f  median %7.2f  max %7.2f ms  (%zu)\n", what, wall.min, wall.median, wall.max,
                times.wall.size());
    std::printf("  %-44s min %7.2f  median %7.2f  max %7.2f ms\n", "  processor time", processor.min,
                processor.median, processor.max);
    std::fflush(stdout);
}

// steps renames from the first entry down; the time of each, in order.
Times Walk(CMainDialog& dlg, const ScriptedRun& run, int steps)
{
    Times times;
    QWindow* window = run.window->windowHandle();
    dlg.m_fileList.SetCurSel(0);
    Draw(run.window);
    for (int step = 0; step < steps; ++step) {
        Stopwatch watch;
        bool renamed = false;
        const QString typed = QString("r%1").arg(step, 7, 10, QChar('0'));
        scripted_modal::Expect([&](const ScriptedRun& rename) {
            TypeText(rename.window->windowHandle(), typed);
            watch.Start();
            PressKey(rename.window->windowHandle(), Qt::Key_Return);
            renamed = !rename.window->isVisible();
            if (!renamed)
                PressKey(rename.window->windowHandle(), Qt::Key_Escape);
        });
        PressKey(window, Qt::Key_Return);
        Draw(run.window);
        if (!renamed) {
            std::printf("  note: rename %d failed; the walk stops\n", step);
            break;
        }
        watch.Stop(times.wall, times.processor);
    }
    return times;
}

double MedianOf(const std::vector<double>& values, std::size_t first, std::size_t count)
{
    if (values.size() < first + count)
        return 0;
    return Median(std::vector<double>(values.begin() + static_cast<std::ptrdiff_t>(first),
                                      values.begin() + static_cast<std::ptrdiff_t>(first + count)));
}

void RunWalk(const BenchDirectory& folder, int steps)
{
    CMainDialog dlg;
    WithListedFolder(dlg, folder.Path(), [&](const ScriptedRun& run) {
        const Times times = Walk(dlg, run, steps);
        Print("rename step (Enter to drawn)", times);
        const std::vector<double>& cpu = times.processor;
        if (cpu.size() >= 200) {
            std::printf("  %-44s first 100: %.2f  last 100: %.2f ms\n", "processor time along the walk, median of",
                        MedianOf(cpu, 0, 100), MedianOf(cpu, cpu.size() - 100, 100));
        }
        dlg.EndDialog(IDCANCEL);
    });
}

// A letter no name begins with, typed again and again into the list.
void RunLetterSearch(const BenchDirectory& folder, int presses)
{
    CMainDialog dlg;
    WithListedFolder(dlg, folder.Path(), [&](const ScriptedRun& run) {
        QWindow* window = run.window->windowHandle();
        Times times;
        for (int i = 0; i < presses; ++i) {
            Stopwatch watch;
            watch.Start();
            TypeText(window, "z");
            Draw(run.window);
            watch.Stop(times.wall, times.processor);
        }
        Print("letter that matches nothing (key to drawn)", times);
        dlg.EndDialog(IDCANCEL);
    });
}

void RunClearAndClose(const BenchDirectory& folder, int rounds)
{
    Times clear;
    Times close;
    for (int round = 0; round < rounds; ++round) {
        CMainDialog dlg;
        WithListedFolder(dlg, folder.Path(), [&](const ScriptedRun& run) {
            QWidget* button = WidgetOf(*dlg.GetDlgItem(IDC_CLEAR_LIST));
            Stopwatch watch;
            watch.Start();
            QTest::mouseClick(button, Qt::LeftButton);
            Draw(run.window);
            watch.Stop(clear.wall, clear.processor);
            dlg.EndDialog(IDCANCEL);
        });
    }
    for (int round = 0; round < rounds; ++round) {
        Stopwatch watch;
        {
            CMainDialog dlg;
            WithListedFolder(dlg, folder.Path(), [&](const ScriptedRun& run) {
                watch.Start();
                PressKey(run.window->windowHandle(), Qt::Key_Escape);
            });
        }
        watch.Stop(close.wall, close.processor);
    }
    Print("clear (click to drawn)", clear);
    Print("closing (Escape to the window destroyed)", close);
}

void RunSize(std::size_t count, int steps, bool more)
{
    const std::unique_ptr<BenchDirectory> made = MakeBenchDirectory(count, "entries");
    if (!made)
        return;
    const BenchDirectory& folder = *made;
    RunWalk(folder, steps);
    if (more) {
        RunLetterSearch(folder, 50);
        RunClearAndClose(folder, 5);
    }
    std::printf("  peak memory of the process so far: %.1f MiB\n", PeakResidentKiB() / 1024.0);
    std::fflush(stdout);
}

}  // namespace

// Arguments: the renames per size (1,000 by default, at least 200 for the
// figures to mean anything), then the largest size to run (1000000).
int main(int argc, char** argv)
{
    StartBenchPlatform();
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const long largest = argc > 2 ? std::atol(argv[2]) : 1'000'000;
    for (const std::size_t count : {std::size_t{1'000}, std::size_t{100'000}, std::size_t{1'000'000}}) {
        if (static_cast<long>(count) > largest)
            break;
        RunSize(count, steps, count == 1'000'000 || static_cast<long>(count) == largest);
    }
    return 0;
}
