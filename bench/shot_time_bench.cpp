// The shooting-time order and undo on large folders, each beside what it is
// measured against in the same run:
// - 10,000 real camera JPEGs (copies of those in tests/data/cameras, maker
//   notes and all), warm cache: the menu command timed from its trigger
//   until it returns with the list reordered, beside a reader that reads the
//   first 64 KiB of each file (one thread; two threads as well), beside the
//   same command reading through exiv2 alone, and beside the TimeSort button
//   on the same list;
// - the same cold: every cache dropped before the command and before the
//   64 KiB reader (as root; skipped otherwise);
// - 100,000 entries: one rename through the rename dialog (Enter, a name,
//   Enter) beside its undo (Ctrl+Z) and redo (Ctrl+Y), each until it returns.
//
// shot_time_bench [ROUNDS] [PHOTOS]: medians of ROUNDS (3), PHOTOS (10,000).

#include "BenchDirectory.h"
#include "BenchMainWindow.h"
#include "BenchPlatform.h"
#include "CMainDialog.h"
#include "ControlLookup.h"
#include "ScriptedModal.h"
#include "ShotTimeReader.h"
#include "resource.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kHead = 64 * 1024;

// The real JPEGs the tests keep, each as bytes.
std::vector<std::string> CameraJpegs()
{
    std::vector<std::string> photos;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(SORABUN_CAMERA_SAMPLES, error)) {
        if (entry.path().extension() != ".jpg")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        photos.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return photos;
}

// Every file becomes a copy of one of the camera files, in turn; false when
// one could not be written.
bool WritePhotos(const std::string& folder, const std::vector<std::string>& names,
                 const std::vector<std::string>& photos)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& bytes = photos[i % photos.size()];
        const int fd = open((folder + "/" + names[i]).c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        close(fd);
        if (!ok)
            return false;
    }
    return true;
}

// The reference: open, read the first 64 KiB, close, for each file, on
// threads threads.
double ReadHeads(const std::string& folder, const std::vector<std::string>& names, int threads)
{
    std::atomic<std::size_t> next{0};
    const auto read = [&] {
        std::vector<char> buffer(kHead);
        for (std::size_t i = next++; i < names.size(); i = next++) {
            const int fd = open((folder + "/" + names[i]).c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            if (::read(fd, buffer.data(), buffer.size()) < 0)
                std::perror("read");
            close(fd);
        }
    };
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> helpers;
    for (int i = 1; i < threads; ++i)
        helpers.emplace_back(read);
    read();
    for (std::thread& helper : helpers)
        helper.join();
    return MillisecondsSince(start);
}

// Empties the page, dentry and inode caches; false where this process may not.
bool DropCaches()
{
    sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "3\n";
    drop.flush();
    return static_cast<bool>(drop);
}

QAction* MenuItem(CMainDialog& dlg, const QString& text)
{
    for (QAction* pulldown : WidgetOf(dlg)->findChild<QMenuBar*>()->actions()) {
        for (QAction* action : pulldown->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

// Runs the main window with body acting once the folder is listed.
void WithListedFolder(const std::string& directory, const std::function<void(CMainDialog&, QWindow*)>& body)
{
    RunMainWindow([&](CMainDialog& dlg, const ScriptedRun& run) {
        ListFolder(run, directory);
        body(dlg, run.window->windowHandle());
    });
}

double Timed(const std::function<void()>& step)
{
    const Clock::time_point start = Clock::now();
    step();
    return MillisecondsSince(start);
}

// The menu command until it returns with the list reordered, reading with
// reader; what went before it (the listing, a dropped cache) is before's.
double OrderTimed(const std::string& directory, std::size_t count, const ShotTimeJob::Reader& reader,
                  const std::function<void()>& before, int& progressWindows)
{
    double ms = 0;
    WithListedFolder(directory, [&](CMainDialog& dlg, QWindow*) {
        dlg.m_readShotTime = reader;
        QAction* item = MenuItem(dlg, QStringLiteral(u"撮影日時順に並べ替え(&S)"));
        before();
        const size_t runsBefore = scripted_modal::Log().size();
        scripted_modal::Expect([](const ScriptedRun&) {});  // a progress window closes itself
        ms = Timed([&] { item->trigger(); });
        progressWindows += scripted_modal::Log().size() > runsBefore;
        scripted_modal::DropScripts();
        if (dlg.m_fileList.GetCount() != static_cast<int>(count))
            std::printf("  note: %d entries after the order\n", dlg.m_fileList.GetCount());
    });
    return ms;
}

double TimeSortTimed(const std::string& directory)
{
    double ms = 0;
    WithListedFolder(directory, [&](CMainDialog& dlg, QWindow*) {
        QWidget* button = WidgetOf(*dlg.GetDlgItem(IDC_TIME_SORT));
        ms = Timed([&] { QTest::mouseClick(button, Qt::LeftButton); });
    });
    return ms;
}

void OrderPhotos(int rounds, std::size_t count)
{
    const std::vector<std::string> photos = CameraJpegs();
    std::printf("%zu camera JPEGs (copies of %zu real ones): making them...\n", count, photos.size());
    std::fflush(stdout);
    const BenchDirectory folder(count);
    const std::vector<std::string> names = folder.Names();
    if (photos.empty() || !folder.Complete() || names.size() != count || !WritePhotos(folder.Path(), names, photos)) {
        std::printf("  could not make %zu photos under /tmp; skipped\n", count);
        return;
    }
    const std::string& dir = folder.Path();
    int progressWindows = 0;
    const auto nothing = [] {};
    std::vector<double> walk, heads, heads2, timeSort;
    for (int round = 0; round < rounds + 1; ++round) {
        const double walkMs = OrderTimed(dir, count, ReadShotTime, nothing, progressWindows);
        const double headsMs = ReadHeads(dir, names, 1);
        const double heads2Ms = ReadHeads(dir, names, 2);
        const double sortMs = TimeSortTimed(dir);
        if (round == 0)
            continue;  // the first round warms the cache
        walk.push_back(walkMs);
        heads.push_back(headsMs);
        heads2.push_back(heads2Ms);
        timeSort.push_back(sortMs);
    }
    const double exiv2 = OrderTimed(dir, count, ReadExiv2ShotTime, nothing, progressWindows);
    std::printf("  warm, median of %d:\n", rounds);
    std::printf("    shooting-time order (trigger to return): %8.1f ms\n", Median(walk));
    std::printf("    64 KiB of each file, one thread:          %8.1f ms   ratio %5.2f\n", Median(heads),
                Median(walk) / Median(heads));
    std::printf("    64 KiB of each file, two threads:         %8.1f ms   ratio %5.2f\n", Median(heads2),
                Median(walk) / Median(heads2));
    std::printf("    the order through exiv2 alone (once):     %8.1f ms   ratio %5.2f\n", exiv2,
                Median(walk) / exiv2);
    std::printf("    TimeSort on the same list:                %8.1f ms\n", Median(timeSort));
    std::fflush(stdout);
    if (!DropCaches()) {
        std::printf("  cold: cannot drop the caches (needs root); skipped\n");
        return;
    }
    std::vector<double> coldWalk, coldHeads;
    for (int round = 0; round < rounds; ++round) {
        coldWalk.push_back(OrderTimed(dir, count, ReadShotTime, [] { DropCaches(); }, progressWindows));
        DropCaches();
        coldHeads.push_back(ReadHeads(dir, names, 1));
    }
    std::printf("  cold, median of %d:\n", rounds);
    std::printf("    shooting-time order (trigger to return): %8.1f ms\n", Median(coldWalk));
    std::printf("    64 KiB of each file, one thread:          %8.1f ms   ratio %5.2f\n", Median(coldHeads),
                Median(coldWalk) / Median(coldHeads));
    std::printf("  %d progress windows in all\n", progressWindows);
    std::fflush(stdout);
}

void UndoAtSize(int rounds)
{
    constexpr size_t kCount = 100'000;
    const std::unique_ptr<BenchDirectory> made = MakeBenchDirectory(kCount, "entries");
    if (!made)
        return;
    const BenchDirectory& folder = *made;
    std::vector<double> rename, undo, redo;
    WithListedFolder(folder.Path(), [&](CMainDialog& dlg, QWindow* window) {
        for (int round = 0; round < rounds; ++round) {
            dlg.m_fileList.SetCurSel(50'000 + round);
            scripted_modal::Expect([round](const ScriptedRun& run) {
                QWindow* renameWindow = run.window->windowHandle();
                for (const QChar ch : QStringLiteral(u"名前%1").arg(round))
                    QTest::sendKeyEvent(QTest::Click, renameWindow, Qt::Key_unknown, QString(ch), Qt::NoModifier);
                QTest::keyClick(renameWindow, Qt::Key_Return);
            });
            rename.push_back(Timed([&] {
                QTest::keyClick(window, Qt::Key_Return);
                QApplication::processEvents();
            }));
            undo.push_back(Timed([&] {
                QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
                QApplication::processEvents();
            }));
            redo.push_back(Timed([&] {
                QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
                QApplication::processEvents();
            }));
        }
    });
    std::printf("  rename (Enter, name, Enter):  %8.2f ms\n", Median(rename));
    std::printf("  undo (Ctrl+Z):                %8.2f ms\n", Median(undo));
    std::printf("  redo (Ctrl+Y):                %8.2f ms\n", Median(redo));
    std::printf("  ratio undo / rename:          %8.2f   median of %d\n", Median(undo) / Median(rename), rounds);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    StartBenchPlatform();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::size_t photos = argc > 2 ? static_cast<std::size_t>(std::max(1, std::atoi(argv[2]))) : 10'000;
    OrderPhotos(rounds, photos);
    UndoAtSize(std::max(rounds, 5));
    return 0;
}
