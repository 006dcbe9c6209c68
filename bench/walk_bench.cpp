// The walk through a folder at 1,000, 100,000 and 1,000,000 entries: the main
// window on the offscreen platform, the folder listed through the scan
// button, then renames one after another as a person makes them (Enter in the
// main window, a name typed into the rename dialog, Enter). Each rename is
// timed from the Enter in the rename dialog until the main window has drawn
// the list with the renamed entry and the next one selected. At 1,000 and at
// the largest size also, each beside the other at the end: renaming the first
// entry and the last one (the rows a list view lays out everything for), a
// letter typed into the list that no name begins with, the clear button, and
// closing the window, each until drawn (or destroyed). Each is given as
// wall-clock time and as the processor time the process used meanwhile,
// which other work on a shared machine does not inflate.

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

struct Times {
    std::vector<double> wall;
    std::vector<double> processor;
    std::vector<double> thread;
};

// Wall-clock time, the process's processor time and the interface thread's
// since it was started.
class Stopwatch {
public:
    void Start()
    {
        m_wall = Clock::now();
        m_processor = ProcessorMs();
        m_thread = ThreadProcessorMs();
    }
    void Stop(Times& times) const
    {
        times.wall.push_back(MillisecondsSince(m_wall));
        times.processor.push_back(ProcessorMs() - m_processor);
        times.thread.push_back(ThreadProcessorMs() - m_thread);
    }

private:
    Clock::time_point m_wall;
    double m_processor = 0;
    double m_thread = 0;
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
    const Figures thread = Summary(times.thread);
    std::printf("  %-44s min %7.2f  median %7.2f  max %7.2f ms\n", "  the interface thread's", thread.min,
                thread.median, thread.max);
    std::fflush(stdout);
}

// The entry to rename next: an index to select first, or -1 for the
// selection the last rename left.
using NextEntry = std::function<int(CMainDialog& dlg)>;

// steps renames, each of the entry next gives; the time of each, in order.
// The new names are prefix and a number, so that no series takes a name an
// earlier one gave.
Times Renames(CMainDialog& dlg, const ScriptedRun& run, int steps, char prefix, const NextEntry& next)
{
    Times times;
    QWindow* window = run.window->windowHandle();
    for (int step = 0; step < steps; ++step) {
        const int entry = next(dlg);
        if (entry >= 0) {
            dlg.m_fileList.SetCurSel(entry);
            Draw(run.window);
        }
        Stopwatch watch;
        bool renamed = false;
        const QString typed = QString("%1%2").arg(QChar(prefix)).arg(step, 7, 10, QChar('0'));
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
            std::printf("  note: rename %d failed; the renames stop\n", step);
            break;
        }
        watch.Stop(times);
    }
    return times;
}

// From the first entry down, as a person walks the list.
Times Walk(CMainDialog& dlg, const ScriptedRun& run, int steps)
{
    bool first = true;
    return Renames(dlg, run, steps, 'r', [&first](CMainDialog&) {
        const int entry = first ? 0 : -1;
        first = false;
        return entry;
    });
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

// The steps that are compared between sizes, by their processor time.
struct Steps {
    Times first;
    Times last;
    Times letter;
    Times clear;
    Times close;
};

// The first entry renamed again and again, then the last one, whose rename
// moves the selection round to the top.
void RunEnds(const BenchDirectory& folder, int renames, Steps& steps)
{
    CMainDialog dlg;
    WithListedFolder(dlg, folder.Path(), [&](const ScriptedRun& run) {
        steps.first = Renames(dlg, run, renames, 'f', [](CMainDialog&) { return 0; });
        Print("renaming the first entry (Enter to drawn)", steps.first);
        steps.last = Renames(dlg, run, renames, 'l', [](CMainDialog& d) { return d.m_fileList.GetCount() - 1; });
        Print("renaming the last entry (Enter to drawn)", steps.last);
        dlg.EndDialog(IDCANCEL);
    });
}

// A letter no name begins with, typed again and again into the list.
void RunLetterSearch(const BenchDirectory& folder, int presses, Steps& steps)
{
    CMainDialog dlg;
    WithListedFolder(dlg, folder.Path(), [&](const ScriptedRun& run) {
        QWindow* window = run.window->windowHandle();
        for (int i = 0; i < presses; ++i) {
            Stopwatch watch;
            watch.Start();
            TypeText(window, "z");
            Draw(run.window);
            watch.Stop(steps.letter);
        }
        Print("letter that matches nothing (key to drawn)", steps.letter);
        dlg.EndDialog(IDCANCEL);
    });
}

void RunClearAndClose(const BenchDirectory& folder, int rounds, Steps& steps)
{
    for (int round = 0; round < rounds; ++round) {
        CMainDialog dlg;
        WithListedFolder(dlg, folder.Path(), [&](const ScriptedRun& run) {
            QWidget* button = WidgetOf(*dlg.GetDlgItem(IDC_CLEAR_LIST));
            Stopwatch watch;
            watch.Start();
            QTest::mouseClick(button, Qt::LeftButton);
            Draw(run.window);
            watch.Stop(steps.clear);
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
        watch.Stop(steps.close);
    }
    Print("clear (click to drawn)", steps.clear);
    Print("closing (Escape to the window destroyed)", steps.close);
}

// The walk at count entries, and the compared steps when steps is given.
void RunSize(std::size_t count, int walkSteps, Steps* steps)
{
    const std::unique_ptr<BenchDirectory> made = MakeBenchDirectory(count, "entries");
    if (!made)
        return;
    const BenchDirectory& folder = *made;
    RunWalk(folder, walkSteps);
    if (steps) {
        RunEnds(folder, 50, *steps);
        RunLetterSearch(folder, 50, *steps);
        RunClearAndClose(folder, 7, *steps);
    }
    std::printf("  peak memory of the process so far: %.1f MiB\n", PeakResidentKiB() / 1024.0);
    std::fflush(stdout);
}

void Compare(const char* what, const Times& small, const Times& large)
{
    if (small.processor.empty() || large.processor.empty())
        return;
    const double a = Median(small.thread);
    const double b = Median(large.thread);
    const double c = Median(small.processor);
    const double d = Median(large.processor);
    std::printf("  %-30s %8.3f %8.3f %+8.3f   %8.3f %8.3f %+8.3f\n", what, a, b, b - a, c, d, d - c);
}

}  // namespace

// Arguments: the renames of the walk per size (1,000 by default, at least 200
// for the figures to mean anything), then the largest size to run (1000000).
int main(int argc, char** argv)
{
    StartBenchPlatform();
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const long largest = argc > 2 ? std::atol(argv[2]) : 1'000'000;
    std::vector<std::size_t> sizes;
    for (const std::size_t count : {std::size_t{1'000}, std::size_t{100'000}, std::size_t{1'000'000}}) {
        if (static_cast<long>(count) <= largest)
            sizes.push_back(count);
    }
    Steps atSmallest;
    Steps atLargest;
    for (const std::size_t count : sizes) {
        Steps* compared = count == sizes.front() ? &atSmallest : count == sizes.back() ? &atLargest : nullptr;
        RunSize(count, steps, compared);
    }
    if (sizes.size() < 2)
        return 0;
    std::printf("\nprocessor time, median ms       the interface thread            the process\n");
    std::printf("  %-30s %8zu %8zu %8s   %8zu %8zu %8s\n", "", sizes.front(), sizes.back(), "more", sizes.front(),
                sizes.back(), "more");
    Compare("renaming the first entry", atSmallest.first, atLargest.first);
    Compare("renaming the last entry", atSmallest.last, atLargest.last);
    Compare("a letter that matches nothing", atSmallest.letter, atLargest.letter);
    Compare("clear", atSmallest.clear, atLargest.clear);
    Compare("closing the window", atSmallest.close, atLargest.close);
    return 0;
}
