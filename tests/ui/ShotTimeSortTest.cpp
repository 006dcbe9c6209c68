// The shooting-time order from the menu: the list reordered by the time
// each file says it was shot, a progress window once it takes a while, and
// Escape there leaving the list as it was.

#include "MainDialogFixture.h"

#include "resource.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Names = std::vector<std::string>;

constexpr FileTicks kSecond = 10'000'000;
constexpr FileTicks kBase = 13'300'000'000ULL * kSecond;

int ProgressRuns()
{
    int count = 0;
    for (const ModalRun& run : scripted_modal::Log()) {
        if (run.kind == ModalKind::Dialog && run.templateId == IDD_SHOT_TIME_PROGRESS)
            ++count;
    }
    return count;
}

class ShotTimeSortTest : public MainDialogTest {
protected:
    void ListFolder()
    {
        ReplaceText(IDC_DIRECTORY, Q(m_dir));
        Click(IDC_ADD_ALL_FILES);
    }
    void SortByShotTime() { MenuAction(ID_VIEW_SHOT_TIME_SORT)->trigger(); }
    // The main window's loop runs on through several of the progress
    // window's polls (one each 100 ms): a timer of that period, started now,
    // ticks three times.
    static void RunThroughProgressPolls()
    {
        QTimer poll;
        int ticks = 0;
        QObject::connect(&poll, &QTimer::timeout, [&ticks] { ++ticks; });
        poll.start(100);
        EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 3; }, 5000));
    }
};

TEST_F(ShotTimeSortTest, OrdersByTheTimeReadAndFallsBackToLastWrite)
{
    MakeFile("a.jpg");
    MakeFile("b.jpg");
    MakeFile("c.jpg");
    MakeFile("notes.txt");
    const std::map<std::string, FileTicks> shot = {
        {"a.jpg", kBase + 3 * kSecond}, {"b.jpg", kBase + kSecond}, {"c.jpg", kBase + 2 * kSecond}};
    dlg.m_readShotTime = [shot](const std::string& path) -> std::optional<FileTicks> {
        const auto found = shot.find(std::filesystem::path(path).filename().string());
        return found == shot.end() ? std::nullopt : std::optional<FileTicks>(found->second);
    };
    Run([&] {
        ListFolder();
        const ListViewSignals seen(ListView());
        SortByShotTime();
        EXPECT_EQ(seen.modelReset.count(), 1) << "the new order in one reset";
        EXPECT_EQ(seen.Structural(), 1) << "and no rows inserted after it";
        // notes.txt was written now, long after 2022: last in the order.
        EXPECT_EQ(Entries(), (Names{"b.jpg", "c.jpg", "a.jpg", "notes.txt"}));
        EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
        EXPECT_EQ(ViewSelection(), 0) << "the earliest shot selected";
    });
    EXPECT_EQ(ProgressRuns(), 0) << "a quick order shows no progress window";
}

TEST_F(ShotTimeSortTest, AFileGoneSinceListingDropsOutAndTiesKeepTheirOrder)
{
    MakeFile("a.jpg");
    MakeFile("b.jpg");
    MakeFile("c.jpg");
    dlg.m_readShotTime = [](const std::string&) -> std::optional<FileTicks> { return kBase; };
    Run([&] {
        ListFolder();
        std::filesystem::remove(Path("b.jpg"));
        SortByShotTime();
        EXPECT_EQ(Entries(), (Names{"a.jpg", "c.jpg"}));
    });
}

TEST_F(ShotTimeSortTest, ProgressWindowShowsTheCountAndEscapeLeavesTheListAsItWas)
{
    // Enough files that both readers are still busy when the window shows.
    constexpr int kFiles = 40;
    for (int i = 0; i < kFiles; ++i)
        MakeFile("f" + std::to_string(10 + i) + ".jpg");
    std::atomic<int> reads{0};
    dlg.m_readShotTime = [&reads](const std::string&) -> std::optional<FileTicks> {
        ++reads;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return kBase - static_cast<FileTicks>(reads.load()) * kSecond;  // each earlier than the one before
    };
    Run([&] {
        ListFolder();
        const Names before = Entries();
        QString count;
        scripted_modal::Expect([&count](const ScriptedRun& run) {
            auto* label = qobject_cast<QLabel*>(FindChildByControlId(run, IDC_PROGRESS_TEXT));
            count = label ? label->text() : QString();
            PressKey(WindowOf(run), Qt::Key_Escape);
        });
        SortByShotTime();
        EXPECT_TRUE(count.endsWith(QStringLiteral(" / %1").arg(kFiles))) << count.toStdString();
        EXPECT_EQ(Entries(), before);
    });
    EXPECT_EQ(ProgressRuns(), 1);
    EXPECT_LT(reads.load(), kFiles) << "cancelling stopped the reading";
}

// Afterwards the walk starts at the earliest shot: the list has the focus
// and entry 0 is selected, wherever the focus was, so Enter renames it.
TEST_F(ShotTimeSortTest, TheListThenHasTheFocusAndTheEarliestShotIsSelected)
{
    struct Row {
        const char* label;
        int focus;
        std::chrono::milliseconds readTime;  // the progress window shows past half a second
    };
    const Row rows[] = {
        {"from the list, whose selection the new order clears", IDC_FILE_LIST, std::chrono::milliseconds(0)},
        // Five reads of 400 ms on up to four threads: past the half second that brings the window.
        {"from the list, through the progress window", IDC_FILE_LIST, std::chrono::milliseconds(400)},
        {"from the directory field", IDC_DIRECTORY, std::chrono::milliseconds(0)},
        {"from button 1005", IDC_ADD_ALL_FILES, std::chrono::milliseconds(0)},
    };
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
        MakeFile(name);
    const std::map<std::string, FileTicks> shot = {{"a.jpg", kBase + 4 * kSecond},
                                                   {"b.jpg", kBase + 2 * kSecond},
                                                   {"c.jpg", kBase + kSecond},
                                                   {"d.jpg", kBase + 3 * kSecond},
                                                   {"e.jpg", kBase + 5 * kSecond}};
    std::chrono::milliseconds readTime{0};
    dlg.m_readShotTime = [&shot, &readTime](const std::string& path) -> std::optional<FileTicks> {
        std::this_thread::sleep_for(readTime);
        return shot.at(std::filesystem::path(path).filename().string());
    };
    Run([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            ListFolder();
            PressKey(dlg, Qt::Key_End);
            TabTo(row.focus);
            readTime = row.readTime;
            if (row.readTime.count() > 0)
                scripted_modal::Expect([](const ScriptedRun&) {});
            PressKey(dlg, Qt::Key_V, Qt::AltModifier);
            PressKey(dlg, Qt::Key_S);
            ASSERT_EQ(Entries(), (Names{"c.jpg", "b.jpg", "d.jpg", "a.jpg", "e.jpg"}));
            EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
            EXPECT_EQ(dlg.m_fileList.GetCurSel(), 0);
            EXPECT_EQ(ViewSelection(), 0);

            QString oldName;
            scripted_modal::Expect([&oldName](const ScriptedRun& run) {
                oldName = TextOfControl(FindChildByControlId(run, IDC_OLD_NAME));
                PressKey(WindowOf(run), Qt::Key_Escape);
            });
            PressKey(dlg, Qt::Key_Return);
            EXPECT_EQ(oldName, QStringLiteral("c.jpg")) << "Enter opens the earliest shot";
        }
    });
    EXPECT_EQ(ProgressRuns(), 1);
}

// Escape while the files are still being read: the program runs on, with
// its list and its undo history, and the order can be asked for again.
TEST_F(ShotTimeSortTest, EscapeWhileReadingKeepsTheProgramItsListAndItsHistory)
{
    constexpr int kFiles = 20;
    for (int i = 0; i < kFiles; ++i)
        MakeFile("f" + std::to_string(10 + i) + ".jpg");
    std::atomic<int> reads{0};
    // Long enough that Escape comes well before the end; shorter for the
    // second order, whose twenty reads on up to four threads still take long
    // enough to show its window. Files are read several at a time, in no
    // fixed order: the time comes from the name, each earlier than the last.
    std::atomic<int> readMilliseconds{100};
    dlg.m_readShotTime = [&reads, &readMilliseconds](const std::string& path) -> std::optional<FileTicks> {
        std::this_thread::sleep_for(std::chrono::milliseconds(readMilliseconds.load()));
        ++reads;
        const std::string name = std::filesystem::path(path).stem().string();
        int number = 0;
        if (std::from_chars(name.data() + 1, name.data() + name.size(), number).ec != std::errc())
            return std::nullopt;  // "renamed"
        return kBase - static_cast<FileTicks>(number) * kSecond;
    };
    Run([&] {
        ListFolder();
        scripted_modal::Expect([](const ScriptedRun& run) {
            TypeText(WindowOf(run), QStringLiteral("renamed"));
            PressKey(WindowOf(run), Qt::Key_Return);
        });
        PressKey(dlg, Qt::Key_Return);
        ASSERT_TRUE(std::filesystem::exists(Path("renamed.jpg")));
        const Names before = Entries();

        int readsAtEscape = 0;
        scripted_modal::Expect([&](const ScriptedRun& run) {
            readsAtEscape = reads.load();
            PressKey(WindowOf(run), Qt::Key_Escape);
        });
        SortByShotTime();
        EXPECT_LT(readsAtEscape, kFiles) << "the reading was over before Escape";
        RunThroughProgressPolls();
        EXPECT_EQ(Entries(), before);

        PressKey(dlg, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(std::filesystem::exists(Path("f10.jpg"))) << "the rename was not undone";

        reads = 0;
        readMilliseconds = 150;
        scripted_modal::Expect([](const ScriptedRun&) {});
        SortByShotTime();
        ASSERT_EQ(Entries().size(), static_cast<size_t>(kFiles));
        EXPECT_EQ(Entries().front(), "f29.jpg") << "the last name was shot first";
    });
    EXPECT_EQ(ProgressRuns(), 2);
}

TEST_F(ShotTimeSortTest, ProgressWindowClosesItselfWhenDone)
{
    // 16 reads of 100 ms on two threads: past the half second that brings the window.
    constexpr int kFiles = 16;
    Names expected;
    for (int i = 0; i < kFiles; ++i) {
        MakeFile("f" + std::to_string(i) + ".jpg");
        expected.insert(expected.begin(), "f" + std::to_string(i) + ".jpg");
    }
    // Files are read two at a time, in no fixed order: the time comes from the name.
    dlg.m_readShotTime = [](const std::string& path) -> std::optional<FileTicks> {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::string name = std::filesystem::path(path).stem().string();
        return kBase - static_cast<FileTicks>(std::stoi(name.substr(1))) * kSecond;
    };
    Run([&] {
        ListFolder();
        scripted_modal::Expect([](const ScriptedRun&) {});
        SortByShotTime();
        EXPECT_EQ(Entries(), expected);
    });
    EXPECT_EQ(ProgressRuns(), 1);
}

// The headers are read on both cores: a second file is read while the first
// one still is.
TEST_F(ShotTimeSortTest, ReadsTwoFilesAtOnce)
{
    MakeFile("a.jpg");
    MakeFile("b.jpg");
    std::mutex mutex;
    std::condition_variable changed;
    int reading = 0;
    int most = 0;
    dlg.m_readShotTime = [&](const std::string&) -> std::optional<FileTicks> {
        std::unique_lock lock(mutex);
        most = std::max(most, ++reading);
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(5), [&] { return most >= 2; });
        --reading;
        return std::nullopt;
    };
    Run([&] {
        ListFolder();
        SortByShotTime();
        EXPECT_EQ(Entries().size(), 2u);
    });
    EXPECT_EQ(most, 2);
}

}  // namespace
