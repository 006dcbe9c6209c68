#include "MainDialogFixture.h"
#include "PreviewProbe.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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
bool WaitSettled(int ms = 5000)
{
    return QTest::qWaitFor([] { return Preview().settled; }, ms);
}

class PreviewWindowTest : public MainDialogTest {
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
    void ExpectShows(const std::string& name, const QColor& colour)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(WaitSettled());
        const PreviewState state = Preview();
        EXPECT_EQ(state.wantedName, name);
        EXPECT_EQ(CentreColour(state.picture), colour);
        EXPECT_TRUE(state.info.startsWith(Q(name))) << state.info.toStdString();
    }
};

TEST_F(PreviewWindowTest, F3AndTheMenuItemOpenAndCloseItAndTheCheckFollows)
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
            QAction* item = MenuAction(ID_VIEW_PREVIEW);
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->isCheckable());
            EXPECT_FALSE(item->isChecked());
            EXPECT_FALSE(Preview().open);

            row.toggle(dlg);
            EXPECT_TRUE(Preview().open);
            EXPECT_TRUE(MenuChecked());
            EXPECT_EQ(PreviewWindowWidget()->windowTitle(), QStringLiteral("プレビュー"));
            EXPECT_EQ(PreviewWindowWidget()->parentWidget(), WidgetOf(dlg)) << "owned by the main window";

            row.toggle(dlg);
            EXPECT_FALSE(Preview().open);
            EXPECT_FALSE(MenuChecked());
        });
    }
}

TEST_F(PreviewWindowTest, TheCloseBoxClosesOnlyThePreview)
{
    Run([&] {
        PressKey(dlg, Qt::Key_F3);
        ASSERT_TRUE(Preview().open);
        PreviewWindowWidget()->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !MenuChecked(); }, 2000));
        EXPECT_FALSE(Preview().open);
        EXPECT_TRUE(WidgetOf(dlg)->isVisible()) << "the program goes on";
        PressKey(dlg, Qt::Key_F3);
        EXPECT_TRUE(Preview().open);
        EXPECT_TRUE(MenuChecked());
    });
}

TEST_F(PreviewWindowTest, ItStandsBesideTheMainWindow)
{
    Run([&] {
        PressKey(dlg, Qt::Key_F3);
        const QRect owner = WidgetOf(dlg)->frameGeometry();
        const QRect preview = PreviewWindowWidget()->frameGeometry();
        EXPECT_FALSE(owner.intersects(preview)) << "it covers the main window";
        EXPECT_TRUE(preview.left() > owner.right() || preview.right() < owner.left() || preview.top() > owner.bottom());
    });
}

TEST_F(PreviewWindowTest, ItFollowsTheSelectionAndIsBlankWithoutOne)
{
    WritePhotos();
    Run([&] {
        PressKey(dlg, Qt::Key_F3);
        EXPECT_TRUE(Preview().wantedName.empty()) << "an empty list shows nothing";
        ListFolder();
        ExpectShows("a.png", kPhotos[0].second);
        PressKey(dlg, Qt::Key_Down);
        ExpectShows("b.png", kPhotos[1].second);
        PressKey(dlg, Qt::Key_End);
        ExpectShows("c.png", kPhotos[2].second);

        Click(IDC_CLEAR_LIST);
        QTest::qWait(50);
        const PreviewState cleared = Preview();
        EXPECT_TRUE(cleared.wantedName.empty());
        EXPECT_TRUE(cleared.picture.isNull());
        EXPECT_TRUE(cleared.info.isEmpty());
    });
}

// The walk with the preview open: Enter, name, Enter for each photo. The
// preview shows the rename dialog's file, F3 works there, the next photo is
// ready when the dialog closes, and the focus and activation stay with the
// program's own windows key for key.
TEST_F(PreviewWindowTest, TheWalkWithThePreviewOpenKeepsFocusAndShowsEachNextPhoto)
{
    WritePhotos();
    Run([&] {
        ListFolder();
        PressKey(dlg, Qt::Key_F3);
        ExpectShows("a.png", kPhotos[0].second);
        const std::vector<std::string> typed = {"one", "two", "three"};
        for (std::size_t i = 0; i < typed.size(); ++i) {
            SCOPED_TRACE(typed[i]);
            std::string shownInDialog;
            bool focusInDialog = false;
            bool f3Worked = false;
            scripted_modal::Expect([&](const ScriptedRun& run) {
                shownInDialog = Preview().wantedName;
                PressKey(WindowOf(run), Qt::Key_F3);
                f3Worked = !Preview().open;
                PressKey(WindowOf(run), Qt::Key_F3);
                f3Worked = f3Worked && Preview().open;
                // The person types at once; what was being decoded has caught up by then.
                EXPECT_TRUE(QTest::qWaitFor([] { return Preview().settled && !PreviewDecoding(); }, 5000));
                focusInDialog = QApplication::focusWidget() && QApplication::focusWidget()->window() == run.window;
                TypeText(WindowOf(run), Q(typed[i]));
                PressKey(WindowOf(run), Qt::Key_Return);
            });
            PressKey(dlg, Qt::Key_Return);
            EXPECT_EQ(shownInDialog, kPhotos[i].first);
            EXPECT_TRUE(f3Worked) << "F3 in the rename dialog";
            EXPECT_TRUE(focusInDialog) << "the preview took the focus from the rename dialog";
            EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
            EXPECT_NE(QApplication::activeWindow(), PreviewWindowWidget());
            EXPECT_EQ(QApplication::focusWidget(), Control(IDC_FILE_LIST));

            const std::size_t next = (i + 1) % kPhotos.size();
            if (next == 0)
                continue;
            // Prepared ahead: on show after one turn of the event loop, no decode awaited.
            QTest::qWait(0);
            QApplication::processEvents();
            const PreviewState state = Preview();
            EXPECT_EQ(state.wantedName, kPhotos[next].first);
            EXPECT_TRUE(state.settled) << "the next photo was not prepared ahead";
            EXPECT_EQ(CentreColour(state.picture), kPhotos[next].second);
        }
    });
    EXPECT_TRUE(m_folder.Exists("one.png"));
    EXPECT_TRUE(m_folder.Exists("two.png"));
    EXPECT_TRUE(m_folder.Exists("three.png"));
}

// Holding the down arrow: every key asks for a file, but a decode runs only
// for the newest, and the last entry is what stays on show.
TEST_F(PreviewWindowTest, HeldArrowDecodesOnlyTheNewest)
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
        // As a held key repeats.
        for (int i = 1; i < kEntries; ++i) {
            PressKey(dlg, Qt::Key_Down);
            QTest::qWait(30);
        }
        ASSERT_TRUE(WaitSettled(10000));
        const PreviewState state = Preview();
        EXPECT_EQ(state.wantedName, "p059.png");
        EXPECT_EQ(CentreColour(state.picture), QColor(59 * 4, 100, 100));
        // The first entry and the last, each with the one after it; a few
        // more only where the machine holds a key back past the run's gap.
        EXPECT_LT(PreviewDecodesStarted() - before, 10) << "entries passed were decoded";

        // A single key after a pause is decoded at once, not after a settle time.
        QTest::qWait(300);
        PressKey(dlg, Qt::Key_Up);
        QApplication::processEvents();
        EXPECT_EQ(Preview().wantedName, "p058.png");
        EXPECT_TRUE(PreviewDecoding() || Preview().settled) << "the decode waits";
        ASSERT_TRUE(WaitSettled());
        EXPECT_EQ(CentreColour(Preview().picture), QColor(58 * 4, 100, 100));
    });
}

}  // namespace

// Stale answers never reach the window: a decode that finishes after a newer
// request was made is kept back.
TEST(PreviewDecoder, OnlyTheNewestRequestIsShown)
{
    ScriptedPreviewDecoder decoder([&](const std::string& path) {
        if (path == "slow")
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    });
    decoder.Request("slow");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    decoder.Request("skipped");
    decoder.Request("newest", std::string("ahead"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !decoder.Busy(); }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(decoder.Shown(), std::vector<std::string>{"newest"});
    EXPECT_EQ(decoder.Started(), 3) << "slow, newest and the one ahead; never the skipped one";

    decoder.Request("ahead");
    EXPECT_EQ(decoder.Shown().back(), "ahead") << "the one prepared ahead is shown at once";
    EXPECT_EQ(decoder.Started(), 3);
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
