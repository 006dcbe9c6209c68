// The preview's figures, each beside a reference measured in the same run:
//   - a 6000 x 4000 JPEG decoded at the size the preview shows it, against a
//     full-size decode of the same file;
//   - after Enter, the next photo (prepared ahead) on show, against a cold
//     decode of it;
//   - keystroke to composed new name in the rename dialog, with the preview
//     open and a 6000 x 4000 decode running throughout, against the preview
//     closed and nothing decoding;
//   - holding the down arrow through 1,000 photos: decodes started, and the
//     time from the last key to the last entry's picture;
//   - memory with the preview open on a 100,000-entry list, against closed;
//   - a phone's HEIC selected: its own smaller picture on show, against
//     heif-thumbnailer making a picture of the same thumbnail;
//   - key to paint in the rename dialog while two HEIC decodes run at the
//     preview workers' priority, against the same decodes at the interface's
//     priority and against nothing decoding (95th percentile of 60 keys).
// The main window runs on the offscreen platform with real key events.

#include "BenchMainWindow.h"
#include "BenchPlatform.h"
#include "CMainDialog.h"
#include "ControlLookup.h"
#include "PreviewProbe.h"
#include "ProcessStats.h"
#include "ScriptedModal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// A picture area of a preview beside a 1280 x 1024 screen's main window.
const QSize kBox(620, 520);

std::string MakeFolder(const std::string& under, const std::string& name)
{
    const std::string path = under + "/" + name;
    std::filesystem::create_directory(path);
    return path;
}

// Noise compresses like a photo does; a flat picture would decode too fast.
bool MakePhoto(const std::string& path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    unsigned seed = 12345;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            line[x] = qRgb((x / 7) & 0xFF, (y / 5) & 0xFF, (seed >> 16) & 0x3F);
        }
    }
    return image.save(QString::fromStdString(path), "JPEG", 90);
}

// Many names for one photo, so each is decoded as a file of its own.
void LinkPhotos(const std::string& photo, const std::string& folder, int count)
{
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/p%05d.jpg", i);
        ::link(photo.c_str(), (folder + name).c_str());
    }
}

template <class F>
double TimeMs(F&& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return MillisecondsSince(start);
}

bool WaitFor(const std::function<bool()>& done, int ms = 20000)
{
    return QTest::qWaitFor(done, ms);
}

// Runs body inside the main window's loop, the folder listed and the list focused.
void WithMainWindow(const std::string& folder, const std::function<void(CMainDialog&, QWindow*)>& body)
{
    RunMainWindow([&](CMainDialog& dlg, const ScriptedRun& run) {
        QWindow* window = run.window->windowHandle();
        TypeDirectoryAndGoToScan(window, folder);
        QTest::keyClick(window, Qt::Key_Space);
        body(dlg, window);
    });
}

bool Settled()
{
    return Preview().settled && !PreviewDecoding();
}

void DecodeAtSize(const std::string& photo, int rounds)
{
    std::vector<double> shown, full;
    for (int i = 0; i < rounds; ++i) {
        shown.push_back(TimeMs([&] { LoadPreviewFile(photo, kBox); }));
        full.push_back(TimeMs([&] {
            QImageReader reader(QString::fromStdString(photo));
            reader.setAutoTransform(true);
            reader.read();
        }));
    }
    std::printf("6000 x 4000 JPEG, decoded for a %d x %d area (median of %d):\n", kBox.width(), kBox.height(), rounds);
    std::printf("  at the size shown:        %8.1f ms\n", Median(shown));
    std::printf("  full size (reference):    %8.1f ms\n", Median(full));
}

void NextAfterEnter(const std::string& folder, const std::string& photo)
{
    std::vector<double> shown;
    WithMainWindow(folder, [&](CMainDialog& dlg, QWindow* window) {
        QTest::keyClick(window, Qt::Key_F3);
        WaitFor(Settled);
        for (int round = 0; round < 3; ++round) {
            Clock::time_point start;
            scripted_modal::Expect([&](const ScriptedRun& run) {
                WaitFor(Settled);  // the person reads the photo and types
                QWindow* dialog = run.window->windowHandle();
                // A name of its own each round: a taken one would stop the walk at a message.
                const QString name(QChar(u'a' + round));
                QTest::sendKeyEvent(QTest::Click, dialog, Qt::Key_unknown, name, Qt::NoModifier);
                start = Clock::now();
                QTest::keyClick(dialog, Qt::Key_Return);
            });
            QTest::keyClick(window, Qt::Key_Return);
            CString expected;
            dlg.m_fileList.GetText(dlg.m_fileList.GetCurSel(), expected);
            WaitFor([&] { return Preview().settled && Preview().wantedName == expected.Bytes(); });
            shown.push_back(MillisecondsSince(start));
        }
    });
    std::vector<double> cold;
    for (int i = 0; i < 3; ++i)
        cold.push_back(TimeMs([&] { LoadPreviewFile(photo, kBox); }));
    std::printf("After Enter, the next 6000 x 4000 photo on show (median of 3):\n");
    std::printf("  prepared ahead:           %8.1f ms  (Enter in the rename dialog to the picture shown)\n",
                Median(shown));
    std::printf("  cold decode (reference):  %8.1f ms\n", Median(cold));
}

double KeystrokeMedian(QWindow* dialog, int keys)
{
    std::vector<double> times;
    for (int i = 0; i < keys; ++i) {
        const QString ch(QChar(u'a' + i % 26));
        times.push_back(TimeMs([&] { QTest::sendKeyEvent(QTest::Click, dialog, Qt::Key_unknown, ch, Qt::NoModifier); }));
        QApplication::processEvents();
    }
    return Median(times);
}

void KeystrokeWithDecoding(const std::string& folder, const std::string& photo)
{
    constexpr int kKeys = 60;
    double open = 0, closed = 0;
    int decodes = 0;
    WithMainWindow(folder, [&](CMainDialog&, QWindow* window) {
        scripted_modal::Expect([&](const ScriptedRun& run) {
            closed = KeystrokeMedian(run.window->windowHandle(), kKeys);
            QTest::keyClick(run.window->windowHandle(), Qt::Key_Escape);
        });
        QTest::keyClick(window, Qt::Key_Return);

        QTest::keyClick(window, Qt::Key_F3);
        WaitFor(Settled);
        std::atomic<bool> stop{false};
        std::thread decoding([&] {
            while (!stop) {
                LoadPreviewFile(photo, kBox);
                ++decodes;
            }
        });
        scripted_modal::Expect([&](const ScriptedRun& run) {
            open = KeystrokeMedian(run.window->windowHandle(), kKeys);
            QTest::keyClick(run.window->windowHandle(), Qt::Key_Escape);
        });
        QTest::keyClick(window, Qt::Key_Return);
        stop = true;
        decoding.join();
    });
    std::printf("Keystroke to composed new name in the rename dialog (median of %d keys):\n", kKeys);
    std::printf("  preview open, decoding:   %8.3f ms  (%d decodes of the 6000 x 4000 JPEG meanwhile)\n", open,
                decodes);
    std::printf("  preview closed (reference): %6.3f ms  (one 60 Hz frame: 16.7 ms)\n", closed);
}

void HeldArrow(const std::string& folder, int entries)
{
    int started = 0;
    double lastKeyToShown = 0;
    bool reached = false;
    WithMainWindow(folder, [&](CMainDialog& dlg, QWindow* window) {
        QTest::keyClick(window, Qt::Key_F3);
        WaitFor(Settled);
        const int before = PreviewDecodesStarted();
        // A keyboard repeats about 30 times a second.
        for (int i = 1; i < entries; ++i) {
            QTest::keyClick(window, Qt::Key_Down);
            QTest::qWait(33);
        }
        const Clock::time_point lastKey = Clock::now();
        CString last;
        dlg.m_fileList.GetText(entries - 1, last);
        reached = WaitFor([&] { return Preview().settled && Preview().wantedName == last.Bytes(); });
        lastKeyToShown = MillisecondsSince(lastKey);
        started = PreviewDecodesStarted() - before;
    });
    std::printf("Holding the down arrow through %d photos (6000 x 4000, a key every 33 ms):\n", entries);
    std::printf("  decodes started:          %8d  (reference: %d keys)\n", started, entries - 1);
    std::printf("  last key to its picture:  %8.1f ms%s\n", lastKeyToShown, reached ? "" : "  (never shown)");
}

void Memory(const std::string& folder, int entries)
{
    long closedKiB = 0, openKiB = 0;
    WithMainWindow(folder, [&](CMainDialog& dlg, QWindow* window) {
        for (int i = 1; i < entries; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "x%06d.jpg", i);
            dlg.m_fileList.AddString(CString(name));
        }
        QTest::keyClick(window, Qt::Key_Home);
        QTest::qWait(200);
        closedKiB = ResidentKiB();
        QTest::keyClick(window, Qt::Key_F3);
        WaitFor(Settled);
        QTest::qWait(200);
        openKiB = ResidentKiB();
    });
    std::printf("Memory with a %d-entry list, a 6000 x 4000 photo selected:\n", entries);
    std::printf("  preview open:             %8.1f MiB\n", openKiB / 1024.0);
    std::printf("  preview closed (reference): %6.1f MiB\n", closedKiB / 1024.0);
}


double Percentile95(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[(values.size() * 95 + 99) / 100 - 1];
}

// Each HEIC in turn, not prepared ahead: the preview turned on with the
// selection on it, and the time until the main window's pane shows a picture
// of it (its thumbnail), and until the sharp one.
void FirstPictureOfHeic(const std::string& folder, const std::string& heic, int count)
{
    std::vector<double> first, sharp;
    WithMainWindow(folder, [&](CMainDialog& dlg, QWindow* window) {
        for (int i = 1; i < count; ++i) {
            QTest::keyClick(window, Qt::Key_Down);
            const Clock::time_point start = Clock::now();
            QTest::keyClick(window, Qt::Key_F3);
            // The pane is made when the preview turns on, after the key is handled.
            QWidget* pane = nullptr;
            WaitFor([&] { return (pane = PreviewPaneOf(WidgetOf(dlg))) != nullptr; }, 5000);
            if (!pane)
                break;
            WaitFor([&] { return !PaneShows(pane).blank; }, 20000);
            first.push_back(MillisecondsSince(start));
            WaitFor(Settled);
            sharp.push_back(MillisecondsSince(start));
            QTest::keyClick(window, Qt::Key_F3);  // off: nothing kept
        }
    });
    std::vector<double> reference;
    const std::string out = folder + "/thumbnail.png";
    for (int i = 0; i < 5; ++i) {
        const std::string command = "heif-thumbnailer -s 512 '" + heic + "' '" + out + "' 2>/dev/null";
        double ms = 0;
        const int status = [&] {
            const Clock::time_point start = Clock::now();
            const int result = std::system(command.c_str());
            ms = MillisecondsSince(start);
            return result;
        }();
        if (status != 0)
            break;
        reference.push_back(ms);
    }
    std::printf("A phone's HEIC (4000 x 1848, 512 x 236 thumbnail) selected, median of %zu:\n", first.size());
    std::printf("  its first picture shown:  %8.1f ms  (the sharp one: %.1f ms)\n", Median(first), Median(sharp));
    if (reference.empty())
        std::printf("  heif-thumbnailer (reference): not installed\n");
    else
        std::printf("  heif-thumbnailer -s 512 (reference): %6.1f ms\n", Median(reference));
}

// Each key posted as the window system would deliver it, timed until the
// field it changed has painted.
std::vector<double> KeysToPaint(QWidget* field, int keys)
{
    struct PaintSeen : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted = true;
            return false;
        }
    } seen;
    field->installEventFilter(&seen);
    std::vector<double> times;
    for (int i = 0; i < keys; ++i) {
        const QString ch(QChar(u'a' + i % 26));
        seen.painted = false;
        const Clock::time_point start = Clock::now();
        QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch));
        QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, ch));
        QElapsedTimer limit;
        limit.start();
        while (!seen.painted && limit.elapsed() < 2000)
            QCoreApplication::processEvents();
        times.push_back(MillisecondsSince(start));
        // A person types about 8 keys a second.
        QTest::qWait(120);
    }
    field->removeEventFilter(&seen);
    return times;
}

// Key to paint in the rename dialog, with decoders of the HEIC running on
// both cores at nice (the preview's workers run at 19), or none.
double KeyToPaintP95(const std::string& folder, const std::string& heic, int decoders, int nice)
{
    constexpr int kKeys = 60;
    std::vector<double> times;
    std::atomic<bool> stop{false};
    std::vector<std::thread> running;
    for (int i = 0; i < decoders; ++i)
        running.emplace_back([&] {
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice);
            while (!stop)
                LoadPreviewFile(heic, kBox);
        });
    WithMainWindow(folder, [&](CMainDialog&, QWindow* window) {
        scripted_modal::Expect([&](const ScriptedRun& run) {
            if (QWidget* field = QApplication::focusWidget())
                times = KeysToPaint(field, kKeys);
            QTest::keyClick(run.window->windowHandle(), Qt::Key_Escape);
        });
        QTest::keyClick(window, Qt::Key_Return);
    });
    stop = true;
    for (std::thread& thread : running)
        thread.join();
    return Percentile95(times);
}

void KeyToPaintWhileHeicDecodes(const std::string& folder, const std::string& heic)
{
    const double workers = KeyToPaintP95(folder, heic, 2, 19);
    const double same = KeyToPaintP95(folder, heic, 2, 0);
    const double none = KeyToPaintP95(folder, heic, 0, 0);
    std::printf("Key to paint in the rename dialog, 95th percentile of 60 keys (one 60 Hz frame: 16.7 ms):\n");
    std::printf("  two HEIC decodes at the workers' nice 19: %6.2f ms\n", workers);
    std::printf("  the same at the interface's priority:     %6.2f ms\n", same);
    std::printf("  nothing decoding (reference):             %6.2f ms\n", none);
}

}  // namespace

int main(int argc, char** argv)
{
    StartBenchPlatform();
    char base[] = "/tmp/sorabun-preview-bench-XXXXXX";
    if (!::mkdtemp(base))
        return 1;
    const std::string root = base;
    const std::string heicFolder = MakeFolder(root, "heic");
    const std::string heic = heicFolder + "/h00.heic";
    std::filesystem::copy_file(SORABUN_CAMERA_SAMPLES "/Samsung_Galaxy_S24_FE.heic", heic);
    for (int i = 1; i < 8; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/h%02d.heic", i);
        ::link(heic.c_str(), (heicFolder + name).c_str());
    }
    FirstPictureOfHeic(heicFolder, heic, 8);
    std::fflush(stdout);
    KeyToPaintWhileHeicDecodes(heicFolder, heic);
    std::fflush(stdout);
    // `preview_bench heic` measures these alone.
    if (argc > 1 && std::string(argv[1]) == "heic") {
        std::filesystem::remove_all(root);
        return 0;
    }

    const std::string photo = root + "/photo.jpg";
    std::printf("making a 6000 x 4000 JPEG...\n");
    std::fflush(stdout);
    if (!MakePhoto(photo, QSize(6000, 4000)))
        return 1;

    const std::string one = MakeFolder(root, "one");
    LinkPhotos(photo, one, 1);
    Memory(one, 100'000);
    std::fflush(stdout);

    DecodeAtSize(photo, 5);
    std::fflush(stdout);

    const std::string few = MakeFolder(root, "few");
    LinkPhotos(photo, few, 5);
    NextAfterEnter(few, photo);
    std::fflush(stdout);
    KeystrokeWithDecoding(few, photo);
    std::fflush(stdout);

    const std::string many = MakeFolder(root, "many");
    LinkPhotos(photo, many, 1000);
    HeldArrow(many, 1000);

    std::filesystem::remove_all(root);
    return 0;
}
