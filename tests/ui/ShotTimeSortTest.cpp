// The shooting-time order from the menu: the list reordered by the time
// each file says it was shot, a progress window once it takes a while, and
// Escape there leaving the list as it was.

#include "MainDialogFixture.h"

#include "resource.h"

#include <QAction>
#include <QLabel>

#include <atomic>
#include <algorithm>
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
        EXPECT_EQ(ViewSelection(), -1) << "nothing selected, as after the time sort";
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
