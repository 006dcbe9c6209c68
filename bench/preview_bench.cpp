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
//   - a phone's HEIC selected with the preview open: its own smaller picture
//     and then its sharp one on show, against one 60 Hz frame, the same
//     decodes without a window, heif-thumbnailer writing the stored
//     thumbnail and heif-convert writing the whole picture;
//   - key to paint in the rename dialog while two HEIC decodes run at the
//     preview workers' priority, against the same decodes at the interface's
//     priority and against nothing decoding (95th percentile of 60 keys, and
//     the keys over one frame).
// The main window runs on the offscreen platform, on a screen with room for
// the pane, with real key events.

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
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <sys/resource.h>
#include <sys/wait.h>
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

// One 60 Hz frame: what a person sees as at once.
constexpr double kFrameMs = 1000.0 / 60.0;

int OverOneFrame(const std::vector<double>& values)
{
    return static_cast<int>(std::count_if(values.begin(), values.end(), [](double ms) { return ms > kFrameMs; }));
}

// Handles events as they come until done or ms have passed. It sleeps
// between them rather than spinning: a spinning interface thread would take
// one of the two cores the decoders it waits for run on. The timer wakes it
// at least every millisecond to look again.
bool WaitPrecisely(const std::function<bool()>& done, int ms)
{
    QElapsedTimer limit;
    limit.start();
    QTimer tick;
    tick.start(1);
    while (!done()) {
        if (limit.elapsed() >= ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// When a pane's picture area first painted a picture of the wanted file,
// and when first its sharp one; each paint looked at as it begins.
struct PictureOnShow : QObject {
    QWidget* pane = nullptr;
    std::string wanted;
    std::optional<Clock::time_point> first, sharp;
    bool firstWasPreliminary = false;
    bool armed = false;  // the key that selects wanted has been pressed
    int wrongFile = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || PaneShows(pane).blank)
            return false;
        const PreviewState state = Preview();
        if (state.wantedName != wanted) {
            wrongFile += armed ? 1 : 0;
            return false;
        }
        if (!first) {
            first = Clock::now();
            firstWasPreliminary = state.preliminary;
        }
        if (!sharp && state.settled)
            sharp = Clock::now();
        return false;
    }
};

// The picture area of a pane: its one child that is not the facts line.
QWidget* PictureAreaOf(QWidget* pane)
{
    for (QWidget* child : pane->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->inherits("QLabel"))
            return child;
    }
    return nullptr;
}

double MedianOfRuns(int runs, const std::function<double()>& once)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(once());
    return Median(times);
}

// A command's exit status and its time; 127 from the shell: not installed.
struct CommandRun {
    int status = 0;
    double ms = 0;
};

CommandRun RunCommand(const std::string& command)
{
    const Clock::time_point start = Clock::now();
    const int status = std::system((command + " > /dev/null 2>&1").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, MillisecondsSince(start)};
}

void PrintCommandReference(const char* label, const std::string& command)
{
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        const CommandRun run = RunCommand(command);
        if (run.status != 0) {
            if (run.status == 127)
                std::printf("  %-38s not installed\n", label);
            else
                std::printf("  %-38s fails on this file (exit %d after %.1f ms)\n", label, run.status, run.ms);
            return;
        }
        times.push_back(run.ms);
    }
    std::printf("  %-38s %8.1f ms\n", label, Median(times));
}

// The preview open on the first of the HEICs; each round a letter typed into
// the list jumps over the entry the preview prepared ahead to one it has not
// decoded, and the time runs from that key to the pane painting the file's
// own smaller picture, and to its sharp one.
void FirstPictureOfHeic(const std::string& folder, const std::string& heic, const std::string& jumps)
{
    std::vector<double> first, sharp;
    int preliminary = 0;
    bool noPane = false;
    int wrongFile = 0;
    WithMainWindow(folder, [&](CMainDialog& dlg, QWindow* window) {
        QTest::keyClick(window, Qt::Key_F3);
        QWidget* pane = PreviewPaneOf(WidgetOf(dlg));
        QWidget* area = pane ? PictureAreaOf(pane) : nullptr;
        if (!area) {
            noPane = true;
            return;
        }
        PictureOnShow seen;
        seen.pane = pane;
        area->installEventFilter(&seen);
        for (const char letter : jumps) {
            // The last picture looked at, nothing decoding, and the letter a search of its own.
            WaitFor([] { return Settled(); });
            QTest::qWait(QApplication::keyboardInputInterval() + 50);
            seen.wanted = std::string(1, letter) + ".heic";
            seen.first.reset();
            seen.sharp.reset();
            const Clock::time_point start = Clock::now();
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(QChar(letter)), Qt::NoModifier);
            seen.armed = true;
            if (!WaitPrecisely([&] { return seen.sharp.has_value(); }, 20000))
                break;
            first.push_back(std::chrono::duration<double, std::milli>(*seen.first - start).count());
            sharp.push_back(std::chrono::duration<double, std::milli>(*seen.sharp - start).count());
            preliminary += seen.firstWasPreliminary ? 1 : 0;
            seen.armed = false;
        }
        wrongFile = seen.wrongFile;
        area->removeEventFilter(&seen);
    });
    if (noPane) {
        std::printf("A phone's HEIC selected: the main window shows no preview pane (the screen too narrow?)\n");
        return;
    }
    const std::string out = folder + "/reference";
    std::printf("A phone's HEIC (4000 x 1848, 512 x 236 thumbnail) selected with the preview open, "
                "key to the pane painting it (median of %zu; in %d the first picture was the file's own "
                "smaller one; paints of another file's picture after the key: %d):\n",
                first.size(), preliminary, wrongFile);
    std::printf("  first picture on show:                 %8.1f ms  (range %.1f-%.1f; over one frame: %d)\n",
                Median(first), first.empty() ? 0.0 : *std::min_element(first.begin(), first.end()),
                first.empty() ? 0.0 : *std::max_element(first.begin(), first.end()), OverOneFrame(first));
    std::printf("  sharp picture on show:                 %8.1f ms\n", Median(sharp));
    std::printf("  references, each the median of 5:\n");
    std::printf("  %-38s %8.1f ms\n", "one 60 Hz frame (the target)", kFrameMs);
    std::printf("  %-38s %8.1f ms\n", "its thumbnail decoded alone, no window",
                MedianOfRuns(5, [&] { return TimeMs([&] { LoadQuickPreviewFile(heic, kBox); }); }));
    std::printf("  %-38s %8.1f ms\n", "its sharp picture alone, no window",
                MedianOfRuns(5, [&] { return TimeMs([&] { LoadPreviewFile(heic, kBox); }); }));
    PrintCommandReference("heif-thumbnailer -s 512 (to PNG)", "heif-thumbnailer -s 512 '" + heic + "' '" + out + ".png'");
    PrintCommandReference("heif-convert (whole picture to JPEG)", "heif-convert --quiet '" + heic + "' '" + out + ".jpg'");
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
        WaitPrecisely([&] { return seen.painted; }, 2000);
        times.push_back(MillisecondsSince(start));
        // A person types about 8 keys a second.
        QTest::qWait(120);
    }
    field->removeEventFilter(&seen);
    return times;
}

// Key to paint in the rename dialog with the preview open, while decoders of
// the HEIC run on both cores at nice (the preview's workers run at 19), or none.
std::vector<double> KeyToPaint(const std::string& folder, const std::string& heic, int decoders, int nice)
{
    constexpr int kKeys = 60;
    std::vector<double> times;
    std::atomic<bool> stop{false};
    std::vector<std::thread> running;
    WithMainWindow(folder, [&](CMainDialog&, QWindow* window) {
        QTest::keyClick(window, Qt::Key_F3);
        WaitFor(Settled);
        for (int i = 0; i < decoders; ++i)
            running.emplace_back([&] {
                setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice);
                while (!stop)
                    LoadPreviewFile(heic, kBox);
            });
        scripted_modal::Expect([&](const ScriptedRun& run) {
            WaitFor(Settled);
            // The name field, which has the focus as the dialog opens.
            if (QWidget* field = run.window->focusWidget())
                times = KeysToPaint(field, kKeys);
            QTest::keyClick(run.window->windowHandle(), Qt::Key_Escape);
        });
        QTest::keyClick(window, Qt::Key_Return);
        stop = true;
        for (std::thread& thread : running)
            thread.join();
        QTest::keyClick(window, Qt::Key_F3);
    });
    return times;
}

void PrintKeyToPaint(const char* label, const std::vector<double>& times)
{
    std::printf("  %-44s p95 %6.2f ms, median %6.2f ms, %2d of %zu over one frame\n", label, Percentile95(times),
                Median(times), OverOneFrame(times), times.size());
}

void KeyToPaintWhileHeicDecodes(const std::string& folder, const std::string& heic)
{
    const std::vector<double> workers = KeyToPaint(folder, heic, 2, 19);
    const std::vector<double> same = KeyToPaint(folder, heic, 2, 0);
    const std::vector<double> none = KeyToPaint(folder, heic, 0, 0);
    std::printf("Key to paint in the rename dialog, the preview open, 60 keys (one 60 Hz frame: %.1f ms):\n",
                kFrameMs);
    PrintKeyToPaint("two HEIC decodes at the workers' nice 19:", workers);
    PrintKeyToPaint("the same at nice 0, the interface's (ref.):", same);
    PrintKeyToPaint("nothing decoding (reference):", none);
}

}  // namespace

int main(int argc, char** argv)
{
    // Beside the main window a pane needs room: the offscreen platform's own
    // 800 x 600 screen leaves none, and no pane would be made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SORABUN_BENCH_SCREEN);
    StartBenchPlatform();
    char base[] = "/tmp/sorabun-preview-bench-XXXXXX";
    if (!::mkdtemp(base))
        return 1;
    const std::string root = base;
    // Letters a to p, each a file of its own; the jumps skip the one the
    // preview prepares ahead.
    const std::string heicFolder = MakeFolder(root, "heic");
    const std::string heic = heicFolder + "/a.heic";
    std::filesystem::copy_file(SORABUN_CAMERA_SAMPLES "/Samsung_Galaxy_S24_FE.heic", heic);
    for (char letter = 'b'; letter <= 'p'; ++letter)
        ::link(heic.c_str(), (heicFolder + "/" + letter + ".heic").c_str());
    FirstPictureOfHeic(heicFolder, heic, "cegikmo");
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
