// The shooting-time order and undo on large folders, each beside what it is
// measured against in the same run:
// - 10,000 JPEGs (a small picture with EXIF DateTimeOriginal, each its own
//   time, shuffled against the names and the write times), warm cache: the
//   menu command timed from its trigger until it returns with the list
//   reordered, beside the TimeSort button on the same list;
// - 100,000 entries: one rename through the rename dialog (Enter, a name,
//   Enter) beside its undo (Ctrl+Z) and redo (Ctrl+Y), each until it returns.

#include "BenchDirectory.h"
#include "BenchMainWindow.h"
#include "BenchPlatform.h"
#include "CMainDialog.h"
#include "ControlLookup.h"
#include "ScriptedModal.h"
#include "resource.h"

#include <exiv2/exiv2.hpp>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kTemplateTime = "2020:01:01 00:00:00";

// A 64x48 JPEG with DateTimeOriginal kTemplateTime, as bytes.
std::string TemplateJpeg()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    const QByteArray& bytes = buffer.data();
    auto jpeg = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), bytes.size());
    jpeg->readMetadata();
    jpeg->exifData()["Exif.Photo.DateTimeOriginal"] = kTemplateTime;
    jpeg->writeMetadata();
    // The image's memory as written; the same calls on exiv2 0.27 and 0.28.
    Exiv2::BasicIo& io = jpeg->io();
    io.open();
    return std::string(reinterpret_cast<const char*>(io.mmap()), io.size());
}

// Every file gets the template with a shot time of its own and a write time
// in another order; false when a file could not be written.
bool WritePhotos(const std::string& folder, const std::vector<std::string>& names)
{
    const std::string jpeg = TemplateJpeg();
    const size_t at = jpeg.find(kTemplateTime);
    if (at == std::string::npos)
        return false;
    std::vector<int> shot(names.size()), written(names.size());
    std::iota(shot.begin(), shot.end(), 0);
    std::iota(written.begin(), written.end(), 0);
    std::shuffle(shot.begin(), shot.end(), std::mt19937(7));
    std::shuffle(written.begin(), written.end(), std::mt19937(11));
    for (size_t i = 0; i < names.size(); ++i) {
        std::string bytes = jpeg;
        char time[32];
        std::snprintf(time, sizeof time, "2021:%02d:%02d %02d:%02d:%02d", 1 + shot[i] / 100000 % 12,
                      1 + shot[i] / 3600 % 28, shot[i] / 60 / 60 % 24, shot[i] / 60 % 60, shot[i] % 60);
        bytes.replace(at, 19, time);
        const std::string path = folder + "/" + names[i];
        const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        close(fd);
        const timespec stamp{1'600'000'000 + written[i], 0};
        const timespec stamps[2] = {stamp, stamp};
        if (!ok || utimensat(AT_FDCWD, path.c_str(), stamps, 0) != 0)
            return false;
    }
    return true;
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

void OrderPhotos(int rounds)
{
    constexpr size_t kCount = 10'000;
    std::printf("%zu JPEGs: making them...\n", kCount);
    std::fflush(stdout);
    const BenchDirectory folder(kCount);
    const std::vector<std::string> names = folder.Names();
    if (!folder.Complete() || names.size() != kCount || !WritePhotos(folder.Path(), names)) {
        std::printf("  could not make %zu photos under /tmp; skipped\n", kCount);
        return;
    }
    std::vector<double> shot, timeSort;
    int progressWindows = 0;
    for (int round = 0; round < rounds + 1; ++round) {
        WithListedFolder(folder.Path(), [&](CMainDialog& dlg, QWindow*) {
            QAction* item = MenuItem(dlg, QStringLiteral(u"撮影日時順に並べ替え(&S)"));
            const size_t runsBefore = scripted_modal::Log().size();
            scripted_modal::Expect([](const ScriptedRun&) {});  // a progress window closes itself
            const double shotMs = Timed([&] { item->trigger(); });
            progressWindows += scripted_modal::Log().size() > runsBefore;
            scripted_modal::DropScripts();
            if (dlg.m_fileList.GetCount() != static_cast<int>(kCount))
                std::printf("  note: %d entries after the order\n", dlg.m_fileList.GetCount());
            QWidget* button = WidgetOf(*dlg.GetDlgItem(IDC_TIME_SORT));
            const double sortMs = Timed([&] { QTest::mouseClick(button, Qt::LeftButton); });
            if (round == 0)
                return;  // the first round warms the cache
            shot.push_back(shotMs);
            timeSort.push_back(sortMs);
        });
    }
    std::printf("  shooting-time order (trigger to return): %8.1f ms\n", Median(shot));
    std::printf("  TimeSort on the same list:               %8.1f ms\n", Median(timeSort));
    std::printf("  ratio:                                   %8.2f   median of %d, %d progress windows\n",
                Median(shot) / Median(timeSort), rounds, progressWindows);
    std::fflush(stdout);
}

void UndoAtSize(int rounds)
{
    constexpr size_t kCount = 100'000;
    std::printf("%zu entries: making the folder...\n", kCount);
    std::fflush(stdout);
    const BenchDirectory folder(kCount);
    if (!folder.Complete()) {
        std::printf("  could not make %zu files under /tmp; skipped\n", kCount);
        return;
    }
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
    OrderPhotos(rounds);
    UndoAtSize(std::max(rounds, 5));
    return 0;
}
