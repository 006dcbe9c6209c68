// The shooting-time order from the menu: the list reordered by the time
// each file says it was shot, a progress window once it takes a while, and
// Escape there leaving the list as it was at once, while a read still waits.
// The reads wait at a gate the test opens, not for a time.

#include "MainDialogFixture.h"

#include "Gate.h"
#include "LeftWorkers.h"
#include "WaitUntil.h"
#include "resource.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

#include <atomic>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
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
        EXPECT_TRUE(WaitUntil([&ticks] { return ticks >= 3; }));
    }
    // Lets the readers a cancelled order left at the gate finish.
    static void LetTheLeftReadersEnd(Gate& gate)
    {
        gate.Open();
        EXPECT_TRUE(WaitUntil([] { return !WorkersLeftRunning(); }, std::chrono::seconds(10)));
    }
};

// A file's shooting time from its name, "f12.jpg" -> 12 s before kBase, so
// that each is earlier than the one before; nullopt for a name without one.
std::optional<FileTicks> TimeFromName(const std::string& path)
{
    const std::string name = std::filesystem::path(path).stem().string();
    int number = 0;
    if (name.size() < 2 || std::from_chars(name.data() + 1, name.data() + name.size(), number).ec != std::errc())
        return std::nullopt;
    return kBase - static_cast<FileTicks>(number) * kSecond;
}

// What the readers of one test share; held by them as well, since an order
// that is cancelled leaves its readers to end on their own.
struct Reads {
    Gate gate;
    std::atomic<int> started{0};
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
        ListFolder(m_dir);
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
        ListFolder(m_dir);
        std::filesystem::remove(Path("b.jpg"));
        SortByShotTime();
        EXPECT_EQ(Entries(), (Names{"a.jpg", "c.jpg"}));
    });
}

// The reads wait at the gate, as a slow card's do, until the test has seen
// the window go: Escape never waits for a read under way.
TEST_F(ShotTimeSortTest, EscapeInTheProgressWindowReturnsAtOnceWhileReadsStillWait)
{
    constexpr int kFiles = 40;
    for (int i = 0; i < kFiles; ++i)
        MakeFile("f" + std::to_string(10 + i) + ".jpg");
    const auto reads = std::make_shared<Reads>();
    dlg.m_readShotTime = [reads](const std::string& path) -> std::optional<FileTicks> {
        ++reads->started;
        reads->gate.Pass();
        return TimeFromName(path);
    };
    Run([&] {
        ListFolder(m_dir);
        const Names before = Entries();
        QString count;
        scripted_modal::Expect([&count](const ScriptedRun& run) {
            auto* label = qobject_cast<QLabel*>(FindChildByControlId(run, IDC_PROGRESS_TEXT));
            count = label ? label->text() : QString();
            PressKey(WindowOf(run), Qt::Key_Escape);
        });
        SortByShotTime();
        EXPECT_GT(reads->gate.Waiting(), 0) << "the window waited for the reads under way";
        EXPECT_TRUE(WorkersLeftRunning());
        EXPECT_EQ(count, QStringLiteral("0 / %1").arg(kFiles));
        EXPECT_EQ(Entries(), before);
        LetTheLeftReadersEnd(reads->gate);
    });
    EXPECT_EQ(ProgressRuns(), 1);
    EXPECT_LT(reads->started.load(), kFiles) << "cancelling stopped the reading";
}

// Afterwards the walk starts at the earliest shot: the list has the focus
// and entry 0 is selected, wherever the focus was, so Enter renames it.
TEST_F(ShotTimeSortTest, TheListThenHasTheFocusAndTheEarliestShotIsSelected)
{
    struct Row {
        const char* label;
        int focus;
        bool throughProgress;  // the reads wait until the progress window shows
    };
    const Row rows[] = {
        {"from the list, whose selection the new order clears", IDC_FILE_LIST, false},
        {"from the list, through the progress window", IDC_FILE_LIST, true},
        {"from the directory field", IDC_DIRECTORY, false},
        {"from button 1005", IDC_ADD_ALL_FILES, false},
    };
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
        MakeFile(name);
    const std::map<std::string, FileTicks> shot = {{"a.jpg", kBase + 4 * kSecond},
                                                   {"b.jpg", kBase + 2 * kSecond},
                                                   {"c.jpg", kBase + kSecond},
                                                   {"d.jpg", kBase + 3 * kSecond},
                                                   {"e.jpg", kBase + 5 * kSecond}};
    const auto reads = std::make_shared<Reads>();
    dlg.m_readShotTime = [shot, reads](const std::string& path) -> std::optional<FileTicks> {
        reads->gate.Pass();
        return shot.at(std::filesystem::path(path).filename().string());
    };
    Run([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            ListFolder(m_dir);
            PressKey(dlg, Qt::Key_End);
            TabTo(row.focus);
            if (row.throughProgress) {
                reads->gate.Close();
                scripted_modal::Expect([reads](const ScriptedRun&) { reads->gate.Open(); });
            } else {
                reads->gate.Open();
            }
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
    // Files are read several at a time, in no fixed order: the time comes
    // from the name ("renamed" has none).
    const auto reads = std::make_shared<Reads>();
    dlg.m_readShotTime = [reads](const std::string& path) -> std::optional<FileTicks> {
        reads->gate.Pass();
        ++reads->started;
        return TimeFromName(path);
    };
    Run([&] {
        ListFolder(m_dir);
        scripted_modal::Expect([](const ScriptedRun& run) {
            TypeText(WindowOf(run), QStringLiteral("renamed"));
            PressKey(WindowOf(run), Qt::Key_Return);
        });
        PressKey(dlg, Qt::Key_Return);
        ASSERT_TRUE(std::filesystem::exists(Path("renamed.jpg")));
        const Names before = Entries();

        scripted_modal::Expect([](const ScriptedRun& run) { PressKey(WindowOf(run), Qt::Key_Escape); });
        SortByShotTime();
        RunThroughProgressPolls();
        EXPECT_EQ(Entries(), before);

        PressKey(dlg, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(std::filesystem::exists(Path("f10.jpg"))) << "the rename was not undone";
        LetTheLeftReadersEnd(reads->gate);
        EXPECT_LT(reads->started.load(), kFiles) << "the cancelled order read on to the end";

        reads->gate.Close();
        scripted_modal::Expect([reads](const ScriptedRun&) { reads->gate.Open(); });
        SortByShotTime();
        ASSERT_EQ(Entries().size(), static_cast<size_t>(kFiles));
        EXPECT_EQ(Entries().front(), "f29.jpg") << "the last name was shot first";
    });
    EXPECT_EQ(ProgressRuns(), 2);
}

TEST_F(ShotTimeSortTest, ProgressWindowClosesItselfWhenDone)
{
    constexpr int kFiles = 16;
    Names expected;
    for (int i = 0; i < kFiles; ++i) {
        MakeFile("f" + std::to_string(i) + ".jpg");
        expected.insert(expected.begin(), "f" + std::to_string(i) + ".jpg");
    }
    // The reads go on once the window shows, in no fixed order: the time
    // comes from the name.
    const auto reads = std::make_shared<Reads>();
    dlg.m_readShotTime = [reads](const std::string& path) -> std::optional<FileTicks> {
        reads->gate.Pass();
        return TimeFromName(path);
    };
    Run([&] {
        ListFolder(m_dir);
        scripted_modal::Expect([reads](const ScriptedRun&) { reads->gate.Open(); });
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
        ListFolder(m_dir);
        SortByShotTime();
        EXPECT_EQ(Entries().size(), 2u);
    });
    EXPECT_EQ(most, 2);
}

}  // namespace
