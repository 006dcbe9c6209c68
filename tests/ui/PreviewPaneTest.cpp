// The preview inside the windows: F3 and the menu item turn both panes on
// and off, the windows are as their templates make them while it is off, the
// panes show each file's own picture or nothing and never take the keyboard,
// and turning the preview off gives its memory back.

#include "MainDialogFixture.h"
#include "PreviewProbe.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Photos of one colour each, so a picture tells which file it came from.
const std::vector<std::pair<std::string, QColor>> kPhotos = {
    {"a.png", QColor(220, 30, 30)},
    {"b.png", QColor(30, 200, 30)},
    {"c.png", QColor(30, 30, 220)},
};

void WritePhoto(const std::string& path, const QColor& colour, QSize size = QSize(320, 240))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));
}

QColor CentreColour(const QImage& picture)
{
    return picture.isNull() ? QColor() : picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

// Waits, running the event loop, until the preview shows the file it wants.
bool WaitSettled(int ms = 10000)
{
    return QTest::qWaitFor([] { return Preview().settled; }, ms);
}

// The resident memory of this process, in MiB.
double ResidentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The controls of window that take the focus one Tab after another, by
// their place among its children, from the one the window gives the focus
// round to it again, where the focus is left.
std::vector<int> TabWalk(QWidget* window)
{
    constexpr int kMostStops = 30;
    std::vector<int> walk;
    if (!QTest::qWaitFor([&] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == window; },
                         5000))
        return walk;
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    QWidget* first = QApplication::focusWidget();
    walk.push_back(static_cast<int>(children.indexOf(first)));
    for (int i = 0; i < kMostStops; ++i) {
        PressKey(window->windowHandle(), Qt::Key_Tab);
        if (QApplication::focusWidget() == first)
            break;
        walk.push_back(static_cast<int>(children.indexOf(QApplication::focusWidget())));
    }
    return walk;
}

class PreviewPaneTest : public MainDialogTest {
protected:
    void WritePhotos()
    {
        for (const auto& [name, colour] : kPhotos)
            WritePhoto(Path(name), colour);
    }
    // Types the folder and lists it; the list then has the focus, entry 0 selected.
    void ListFolder()
    {
        TabTo(IDC_DIRECTORY);
        TypeText(dlg, Q(m_dir));
        TabTo(IDC_ADD_ALL_FILES);
        PressKey(dlg, Qt::Key_Space);
        ASSERT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
    }
    bool MenuChecked()
    {
        QAction* action = MenuAction(ID_VIEW_PREVIEW);
        return action && action->isChecked();
    }
    QWidget* MainPane() { return PreviewPaneOf(WidgetOf(dlg)); }
    void ExpectShows(const std::string& name, const QColor& colour)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(WaitSettled());
        const PreviewState state = Preview();
        EXPECT_EQ(state.wantedName, name);
        EXPECT_EQ(CentreColour(state.picture), colour);
        EXPECT_TRUE(state.info.startsWith(Q(name))) << state.info.toStdString();
        const PaneState pane = PaneShows(MainPane());
        EXPECT_FALSE(pane.blank);
        EXPECT_EQ(CentreColour(pane.picture), colour);
    }
};

TEST_F(PreviewPaneTest, F3AndTheMenuItemTurnThePaneOnAndOffAndTheWindowIsAsBeforeWhenOff)
{
    struct Row {
        const char* label;
        void (*toggle)(CMainDialog& dlg);
    };
    const Row rows[] = {
        {"F3 in the main window", [](CMainDialog& dlg) { PressKey(dlg, Qt::Key_F3); }},
        {"menu item", [](CMainDialog& dlg) { ::MenuAction(dlg, ID_VIEW_PREVIEW)->trigger(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Run([&] {
            QWidget* window = WidgetOf(dlg);
            const QSize asMade = window->size();
            const QRect list = Control(IDC_FILE_LIST)->geometry();
            const int focused = FocusedControl(dlg);
            QAction* item = MenuAction(ID_VIEW_PREVIEW);
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->isCheckable());
            EXPECT_FALSE(item->isChecked());
            EXPECT_FALSE(Preview().open);
            EXPECT_EQ(MainPane(), nullptr);

            row.toggle(dlg);
            EXPECT_TRUE(Preview().open);
            EXPECT_TRUE(MenuChecked());
            QWidget* pane = MainPane();
            ASSERT_NE(pane, nullptr);
            EXPECT_EQ(pane->focusPolicy(), Qt::NoFocus);
            EXPECT_EQ(window->height(), asMade.height()) << "the pane is as tall as the controls";
            EXPECT_EQ(window->width(), asMade.width() + pane->width()) << "the pane stands to their right";
            EXPECT_GE(pane->geometry().left(), list.right()) << "it covers a control";
            EXPECT_EQ(Control(IDC_FILE_LIST)->geometry(), list) << "the controls keep their places";
            EXPECT_EQ(FocusedControl(dlg), focused) << "the focus moved";

            row.toggle(dlg);
            EXPECT_FALSE(Preview().open);
            EXPECT_FALSE(MenuChecked());
            EXPECT_EQ(MainPane(), nullptr);
            EXPECT_EQ(window->size(), asMade) << "off, the window is as its template made it";
        });
    }
}

TEST_F(PreviewPaneTest, ItFollowsTheSelectionAndIsBlankWithoutOne)
{
    WritePhotos();
    Run([&] {
        PressKey(dlg, Qt::Key_F3);
        EXPECT_TRUE(Preview().wantedName.empty()) << "an empty list shows nothing";
        EXPECT_TRUE(PaneShows(MainPane()).blank);
        ListFolder();
        ExpectShows("a.png", kPhotos[0].second);
        PressKey(dlg, Qt::Key_Down);
        ExpectShows("b.png", kPhotos[1].second);
        PressKey(dlg, Qt::Key_End);
        ExpectShows("c.png", kPhotos[2].second);

        Click(IDC_CLEAR_LIST);
        ASSERT_TRUE(QTest::qWaitFor([] { return Preview().wantedName.empty(); }, 5000));
        const PaneState cleared = PaneShows(MainPane());
        EXPECT_TRUE(cleared.blank);
        EXPECT_TRUE(cleared.info.isEmpty());
    });
}

// To a screen reader the pane is a picture named after its file, and the
// lines under it are text it can read whole.
TEST_F(PreviewPaneTest, ThePictureIsAnImageNamedAfterItsFileAndTheFactsAreText)
{
    WritePhotos();
    Run([&] {
        ListFolder();
        PressKey(dlg, Qt::Key_F3);
        ExpectShows("a.png", kPhotos[0].second);
        QWidget* canvas = nullptr;
        QWidget* facts = nullptr;
        for (QWidget* child : MainPane()->findChildren<QWidget*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
            if (accessible && accessible->role() == QAccessible::Graphic)
                canvas = child;
            if (accessible && accessible->role() == QAccessible::StaticText)
                facts = child;
        }
        ASSERT_NE(canvas, nullptr) << "no image in the pane";
        ASSERT_NE(facts, nullptr) << "no text in the pane";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(canvas)->text(QAccessible::Name), QStringLiteral("a.png"));
        const QString read = QAccessible::queryAccessibleInterface(facts)->text(QAccessible::Name);
        EXPECT_TRUE(read.startsWith(QStringLiteral("a.png\n"))) << read.toStdString();
        EXPECT_TRUE(read.contains(QStringLiteral("320\u00A0×\u00A0240"))) << read.toStdString();
    });
}

// The walk with the preview on: Enter, name, Enter for each photo. The rename
// dialog shows the file it renames in its own pane, F3 there turns both panes
// off and on, the next photo is ready when the dialog opens, and the focus
// and the Tab order are those of the dialog without a pane.
TEST_F(PreviewPaneTest, TheWalkShowsEachFilesOwnPictureInTheRenameDialogAndKeepsTheKeyboard)
{
    WritePhotos();
    Run([&] {
        ListFolder();
        // The dialog's Tab order without a pane, for the ones with it.
        std::vector<int> plainWalk;
        QSize plainSize;
        scripted_modal::Expect([&](const ScriptedRun& run) {
            plainSize = run.window->size();
            plainWalk = TabWalk(run.window);
            PressKey(WindowOf(run), Qt::Key_Escape);
        });
        PressKey(dlg, Qt::Key_Return);
        ASSERT_EQ(scripted_modal::PendingScripts(), 0);

        PressKey(dlg, Qt::Key_F3);
        ExpectShows("a.png", kPhotos[0].second);
        const std::vector<std::string> typed = {"one", "two", "three"};
        for (std::size_t i = 0; i < typed.size(); ++i) {
            SCOPED_TRACE(typed[i]);
            PaneState inDialog;
            bool f3Worked = false;
            bool focusInDialog = false;
            std::vector<int> walk;
            scripted_modal::Expect([&](const ScriptedRun& run) {
                QWidget* pane = PreviewPaneOf(run.window);
                if (!pane) {
                    // Closed all the same, so that the walk goes on and fails rather than hangs.
                    ADD_FAILURE() << "the rename dialog shows no pane";
                    PressKey(WindowOf(run), Qt::Key_Escape);
                    return;
                }
                EXPECT_EQ(run.window->width(), plainSize.width() + pane->width());
                EXPECT_EQ(run.window->height(), plainSize.height());
                // Prepared ahead: the file's picture is there as the dialog opens.
                inDialog = PaneShows(pane);
                walk = TabWalk(run.window);
                PressKey(WindowOf(run), Qt::Key_F3);
                f3Worked = PreviewPaneOf(run.window) == nullptr && MainPane() == nullptr &&
                           run.window->size() == plainSize;
                PressKey(WindowOf(run), Qt::Key_F3);
                f3Worked = f3Worked && PreviewPaneOf(run.window) && MainPane();
                focusInDialog = QApplication::focusWidget() && QApplication::focusWidget()->window() == run.window &&
                                QApplication::focusWidget() != PreviewPaneOf(run.window);
                TypeText(WindowOf(run), Q(typed[i]));
                PressKey(WindowOf(run), Qt::Key_Return);
            });
            PressKey(dlg, Qt::Key_Return);
            ASSERT_EQ(scripted_modal::PendingScripts(), 0);
            EXPECT_FALSE(inDialog.blank) << "the renamed file's picture was not ready";
            EXPECT_EQ(CentreColour(inDialog.picture), kPhotos[i].second) << "another file's picture";
            EXPECT_EQ(inDialog.accessibleName, Q(kPhotos[i].first));
            EXPECT_EQ(walk, plainWalk) << "the pane changed the Tab order";
            EXPECT_TRUE(f3Worked) << "F3 in the rename dialog";
            EXPECT_TRUE(focusInDialog) << "the pane took the focus from the rename dialog";
            EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
            EXPECT_EQ(QApplication::focusWidget(), Control(IDC_FILE_LIST));

            const std::size_t next = (i + 1) % kPhotos.size();
            if (next == 0)
                continue;
            ExpectShows(kPhotos[next].first, kPhotos[next].second);
        }
    });
    EXPECT_TRUE(m_folder.Exists("one.png"));
    EXPECT_TRUE(m_folder.Exists("two.png"));
    EXPECT_TRUE(m_folder.Exists("three.png"));
}

// Holding the down arrow: every key asks for a file, but a decode runs only
// for the newest, and the last entry is what stays on show. No entry passed
// shows its picture under a later one's name.
TEST_F(PreviewPaneTest, HeldArrowDecodesOnlyTheNewestAndShowsNoPassedPicture)
{
    constexpr int kEntries = 60;
    for (int i = 0; i < kEntries; ++i)
        WritePhoto(Path(QStringLiteral("p%1.png").arg(i, 3, 10, QLatin1Char('0')).toStdString()),
                   QColor(i * 4, 100, 100), QSize(1600, 1200));
    Run([&] {
        ListFolder();
        PressKey(dlg, Qt::Key_F3);
        ASSERT_TRUE(WaitSettled());
        const int before = PreviewDecodesStarted();
        // As a held key repeats: one key every 30 ms, from a timer, while
        // every turn of the event loop looks at what the pane shows.
        int sent = 1;
        int wrong = 0;
        QTimer repeat;
        repeat.setInterval(30);
        QObject::connect(&repeat, &QTimer::timeout, [&] {
            PressKey(dlg, Qt::Key_Down);
            if (++sent == kEntries)
                repeat.stop();
        });
        repeat.start();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const PreviewState state = Preview();
            const PaneState pane = PaneShows(MainPane());
            const int row = QString::fromStdString(state.wantedName).mid(1, 3).toInt();
            if (!pane.blank && CentreColour(pane.picture) != QColor(row * 4, 100, 100))
                ++wrong;
            return sent == kEntries;
        }, 20000));
        ASSERT_TRUE(WaitSettled());
        const PreviewState state = Preview();
        EXPECT_EQ(state.wantedName, "p059.png");
        EXPECT_EQ(CentreColour(state.picture), QColor(59 * 4, 100, 100));
        EXPECT_EQ(wrong, 0) << "a passed entry's picture showed under a later name";
        // The last entry with the one after it; a few more only where the
        // machine holds a key back past the run's settle time. An entry
        // decoded ahead shows when the key reaches it, but does not prepare
        // the one after it while the run goes on: that chain decoded every
        // entry of a run the decoder kept pace with.
        EXPECT_LT(PreviewDecodesStarted() - before, 10) << "entries passed were decoded";

        // A single key once the run is over is decoded at once, not after a settle time.
        QElapsedTimer since;
        since.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return since.elapsed() > 300; }, 1000));
        PressKey(dlg, Qt::Key_Up);
        QApplication::processEvents();
        EXPECT_EQ(Preview().wantedName, "p058.png");
        EXPECT_TRUE(PreviewDecoding() || Preview().settled) << "the decode waits";
        ASSERT_TRUE(WaitSettled());
        EXPECT_EQ(CentreColour(Preview().picture), QColor(58 * 4, 100, 100));
    });
}

// A file that takes long to decode, then one that is quick: the pane shows
// the slow one's picture or nothing, then the quick one's own as soon as it
// is decoded, while the slow decode still runs; never the slow one under the
// quick one's name.
TEST_F(PreviewPaneTest, ASlowDecodeNeverShowsUnderTheNextNameNorHoldsItBack)
{
    // A PNG is decoded whole whatever size is shown: 40 megapixels take a while.
    WritePhoto(Path("a-slow.png"), QColor(200, 40, 200), QSize(8000, 5000));
    WritePhoto(Path("b-quick.png"), QColor(40, 200, 40));
    Run([&] {
        ListFolder();
        PressKey(dlg, Qt::Key_F3);
        ASSERT_TRUE(QTest::qWaitFor([] { return PreviewDecoding(); }, 5000));
        PressKey(dlg, Qt::Key_Down);
        bool wrong = false;
        bool slowStillDecoding = false;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const PaneState pane = PaneShows(MainPane());
            if (!pane.blank && CentreColour(pane.picture) != QColor(40, 200, 40))
                wrong = true;
            slowStillDecoding = PreviewDecoding();
            return Preview().settled && Preview().wantedName == "b-quick.png";
        }, 10000));
        EXPECT_FALSE(wrong) << "the slow file's picture showed under the next name";
        EXPECT_TRUE(slowStillDecoding) << "the quick file waited for the slow one";
        EXPECT_EQ(CentreColour(PaneShows(MainPane()).picture), QColor(40, 200, 40));
    });
}

// Turning the preview off lets go of every picture, and the memory goes back
// to the system, not only to the allocator.
TEST_F(PreviewPaneTest, TurningItOffGivesTheMemoryBack)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in its quarantine: the process's size cannot show "
                    "what the preview gives back";
#endif
    constexpr int kPhotosShown = 12;
    // Each photo a little smaller than the one before: the allocator serves
    // a block from its own heap, not from a mapping of its own, once it has
    // seen a larger one freed, and that heap is what is kept from the system.
    // Bitmaps: they are read whole, where a PNG or a JPEG is read scaled.
    for (int i = 0; i < kPhotosShown; ++i) {
        QImage image(QSize(2400 - 40 * i, 1800 - 30 * i), QImage::Format_RGB32);
        image.fill(QColor(i * 20, 90, 160));
        ASSERT_TRUE(image.save(QString::fromStdString(Path(QStringLiteral("m%1.bmp").arg(i, 2, 10, QLatin1Char('0')).toStdString())), "BMP"));
    }
    Run([&] {
        ListFolder();
        const double before = ResidentMiB();
        PressKey(dlg, Qt::Key_F3);
        double peak = before;
        for (int i = 0; i < kPhotosShown; ++i) {
            // Sampled on every turn of the loop, while the photo decodes too.
            ASSERT_TRUE(QTest::qWaitFor([&] {
                peak = std::max(peak, ResidentMiB());
                return Preview().settled && !PreviewDecoding();
            }, 20000));
            PressKey(dlg, Qt::Key_Down);
        }
        PressKey(dlg, Qt::Key_F3);
        ASSERT_FALSE(Preview().open);
        // A decode still under way lets go of its memory when it ends.
        ASSERT_TRUE(QTest::qWaitFor([] { return !PreviewDecoding(); }, 20000));
        double after = ResidentMiB();
        // The memory may take a moment to go back; the check below says whether it did.
        static_cast<void>(QTest::qWaitFor([&] { return (after = ResidentMiB()) - before < 50.0; }, 2000));
        std::printf("resident: %.0f MiB before, %.0f MiB at the peak, %.0f MiB after turning it off\n", before, peak,
                    after);
        // One photo decoded whole is 16 MiB.
        EXPECT_GT(peak - before, 12.0) << "the photos were never held: the test shows nothing";
        // Kept without a trim: about 70 MiB; given back: 8 to 44, by what
        // the allocator's arenas hold at the moment.
        EXPECT_LT(after - before, 50.0) << "the preview's memory stayed with the process";
    });
}

// A decode's work: the worker busy for ms.
void BusyFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        std::this_thread::yield();
}

}  // namespace

// Stale answers never reach the window: a decode that finishes after a newer
// request was made is kept back, and the newest is shown while a slow one
// still runs.
TEST(PreviewDecoder, OnlyTheNewestRequestIsShownAndASlowOneHoldsNothingBack)
{
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = false;
    };
    const auto gate = std::make_shared<Gate>();
    ScriptedPreviewDecoder decoder([gate](const std::string& path) {
        if (path == "slow") {
            std::unique_lock lock(gate->mutex);
            gate->changed.wait_for(lock, std::chrono::seconds(10), [&gate] { return gate->open; });
        }
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    });
    decoder.Request("slow");
    ASSERT_TRUE(QTest::qWaitFor([&] { return decoder.Started() == 1; }, 5000));
    decoder.Request("skipped");
    decoder.Request("newest", std::string("ahead"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !decoder.Shown().empty(); }, 5000))
        << "the newest waited for the slow decode";
    EXPECT_EQ(decoder.Shown(), std::vector<std::string>{"newest"});
    {
        std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->changed.notify_all();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !decoder.Busy(); }, 5000));
    // What the slow decode finished is not shown, however late it comes.
    QCoreApplication::processEvents();
    EXPECT_EQ(decoder.Shown(), std::vector<std::string>{"newest"});
    // Slow, newest and the one ahead; the skipped one only where a free
    // worker took it in the instant it was the newest.
    const int started = decoder.Started();
    EXPECT_GE(started, 3);
    EXPECT_LE(started, 4);

    decoder.Request("ahead");
    EXPECT_EQ(decoder.Shown().back(), "ahead") << "the one prepared ahead is shown at once";
    EXPECT_EQ(decoder.Started(), started) << "the one prepared ahead was decoded again";
}

// A file's own smaller picture shows first and the sharp one replaces it.
// One worker takes both passes of a file in turn: a second open of a file
// whose read hangs would wait in the kernel where nothing can end it, and
// keep the program from ending.
TEST(PreviewDecoder, TheSmallerPictureComesFirstAndNeverAfterTheSharpOne)
{
    struct Row {
        const char* label;
        int quickMs;
        int sharpMs;
        std::vector<std::string> shown;
    };
    const Row rows[] = {
        {"thumbnail, then the sharp picture", 0, 300, {"photo (quick)", "photo"}},
        {"a slow thumbnail: still first, the sharp decode waits for it", 300, 300, {"photo (quick)", "photo"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        std::atomic<int> atTheFile{0};
        std::atomic<int> most{0};
        auto decode = [&](int ms, int size) {
            const int now = ++atTheFile;
            most = std::max(most.load(), now);
            BusyFor(ms);
            --atTheFile;
            return QImage(size, size, QImage::Format_RGB32);
        };
        ScriptedPreviewDecoder decoder([&](const std::string&) { return decode(row.sharpMs, 4); },
                                       [&](const std::string&) { return decode(row.quickMs, 2); });
        decoder.Request("photo");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !decoder.Busy(); }, 5000));
        QCoreApplication::processEvents();
        EXPECT_EQ(decoder.Shown(), row.shown);
        EXPECT_EQ(most.load(), 1) << "both passes were at the file at once";
    }
}

// A decode that waits for a read that does not end (a slow card, a hung
// share) keeps nothing waiting: the decoder goes at once, and what the
// decode finishes later is thrown away.
TEST(PreviewDecoder, LettingGoWaitsForNoDecode)
{
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool open = false;
        bool returned = false;
    };
    const auto gate = std::make_shared<Gate>();
    auto open = [gate] {
        std::lock_guard lock(gate->mutex);
        gate->open = true;
        gate->changed.notify_all();
    };
    auto decoder = std::make_unique<ScriptedPreviewDecoder>([gate](const std::string&) {
        std::unique_lock lock(gate->mutex);
        gate->entered = true;
        gate->changed.notify_all();
        gate->changed.wait(lock, [&gate] { return gate->open; });
        gate->returned = true;
        gate->changed.notify_all();
        return QImage(4, 4, QImage::Format_RGB32);
    });
    decoder->Request("on a slow card");
    {
        std::unique_lock lock(gate->mutex);
        ASSERT_TRUE(gate->changed.wait_for(lock, std::chrono::seconds(5), [&gate] { return gate->entered; }));
    }
    // Should the decoder wait for the read after all, this ends the read in
    // the end, so that the test fails rather than hangs.
    std::thread deadline([gate, open] {
        std::unique_lock lock(gate->mutex);
        if (!gate->changed.wait_for(lock, std::chrono::seconds(5), [&gate] { return gate->open; })) {
            lock.unlock();
            open();
        }
    });
    decoder.reset();
    bool stillReading = false;
    {
        std::lock_guard lock(gate->mutex);
        stillReading = !gate->open;
    }
    open();
    deadline.join();
    EXPECT_TRUE(stillReading) << "letting the decoder go waited for the read";

    std::unique_lock lock(gate->mutex);
    EXPECT_TRUE(gate->changed.wait_for(lock, std::chrono::seconds(5), [&gate] { return gate->returned; }));
}

// The file after the one looked at is decoded once that one is: beside it,
// a decoder that spreads a picture over every core would take half of them.
TEST(PreviewDecoder, TheFileAfterWaitsUntilTheOneLookedAtIsDecoded)
{
    struct Row {
        const char* label;
        bool smallerPicture;
    };
    const Row rows[] = {
        {"a sharp pass alone", false},
        {"the file's own smaller picture first, then the sharp one", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        std::atomic<bool> lookedAtRunning{false};
        std::atomic<bool> beside{false};
        auto decode = [&](const std::string& path, int ms) {
            if (path != "looked at") {
                beside = beside || lookedAtRunning;
                BusyFor(ms);
                beside = beside || lookedAtRunning;
                return QImage(4, 4, QImage::Format_RGB32);
            }
            lookedAtRunning = true;
            BusyFor(ms);
            lookedAtRunning = false;
            return QImage(4, 4, QImage::Format_RGB32);
        };
        ScriptedPreviewDecoder decoder(
            [&](const std::string& path) { return decode(path, path == "looked at" ? 300 : 50); },
            row.smallerPicture ? ScriptedPreviewDecoder::Load([&](const std::string& path) { return decode(path, 100); })
                               : ScriptedPreviewDecoder::Load());
        decoder.Request("looked at", std::string("after"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !decoder.Busy(); }, 5000));
        EXPECT_FALSE(beside) << "the file after was decoded beside the one looked at";
        EXPECT_EQ(decoder.Started(), 2);
        decoder.Request("after");
        EXPECT_EQ(decoder.Shown().back(), "after") << "the file after was not prepared";
    }
}
