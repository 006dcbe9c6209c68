// How long the scan button takes on a large folder, against `ls -f` (the
// names unsorted), `ls` (sorted) and `ls -l` (sorted, every entry stat'ed) on
// the same folder in the same run: the main window on the offscreen platform, the directory typed
// into its field and the button pressed with real key events, timed from the
// key press until it returns (the list filled and sorted), and again until the
// window has drawn the result.

#include "BenchDirectory.h"
#include "BenchMainWindow.h"
#include "BenchPlatform.h"
#include "CMainDialog.h"
#include "ScriptedModal.h"
#include "ProcessStats.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct ScanTiming {
    double keyReturnedMs = 0;
    double drawnMs = 0;
    int listed = 0;
};

ScanTiming TimeScan(const std::string& directory)
{
    ScanTiming timing;
    RunMainWindow([&](CMainDialog& dlg, const ScriptedRun& run) {
        QWindow* window = run.window->windowHandle();
        TypeDirectoryAndGoToScan(window, directory);
        QApplication::processEvents();

        const Clock::time_point start = Clock::now();
        QTest::keyClick(window, Qt::Key_Space);
        timing.keyReturnedMs = MillisecondsSince(start);
        run.window->repaint();
        QApplication::processEvents();
        timing.drawnMs = MillisecondsSince(start);

        timing.listed = dlg.m_fileList.GetCount();
    });
    return timing;
}

void RunSize(std::size_t count, int rounds)
{
    const std::unique_ptr<BenchDirectory> made = MakeBenchDirectory(count);
    if (!made)
        return;
    const BenchDirectory& folder = *made;
    TimeLs("-l", folder.Path());  // all measured with the folder already in the cache

    std::vector<double> keyReturned, drawn, lsUnsorted, ls, lsLong;
    for (int round = 0; round < rounds; ++round) {
        const ScanTiming scan = TimeScan(folder.Path());
        if (scan.listed != static_cast<int>(count))
            std::printf("  note: the list holds %d entries, not %zu\n", scan.listed, count);
        keyReturned.push_back(scan.keyReturnedMs);
        drawn.push_back(scan.drawnMs);
        lsUnsorted.push_back(TimeLs("-f", folder.Path()));
        ls.push_back(TimeLs("", folder.Path()));
        lsLong.push_back(TimeLs("-l", folder.Path()));
    }
    const double scanMs = Median(keyReturned);
    const double drawnMs = Median(drawn);
    const double lsMs = Median(ls);
    const double lsLongMs = Median(lsLong);
    std::printf("  scan (key press to return): %9.1f ms\n", scanMs);
    std::printf("  scan until drawn:           %9.1f ms\n", drawnMs);
    std::printf("  LC_ALL=C ls -f:             %9.1f ms\n", Median(lsUnsorted));
    std::printf("  LC_ALL=C ls:                %9.1f ms\n", lsMs);
    std::printf("  LC_ALL=C ls -l:             %9.1f ms\n", lsLongMs);
    std::printf("  ratio scan / ls:            %9.2f   (until drawn: %.2f)   median of %d\n",
                scanMs / lsMs, drawnMs / lsMs, rounds);
    std::printf("  ratio scan / ls -l:         %9.2f   (until drawn: %.2f)\n", scanMs / lsLongMs,
                drawnMs / lsLongMs);
    std::printf("  peak memory of the process:  %9.1f MiB\n", PeakResidentKiB() / 1024.0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    StartBenchPlatform();

    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    RunSize(10'000, rounds);
    RunSize(100'000, rounds);
    RunSize(1'000'000, rounds);
    return 0;
}
