// The move on a FAT image mounted through FUSE, as a camera's card or a USB
// stick can be: no RENAME_NOREPLACE (EINVAL), no hard links (EPERM), and
// names that differ only in letter case are one name.

#include "MoveFile.h"

#include "FatCard.h"
#include "FileFinder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <stop_token>
#include <thread>
#include <utility>

namespace {

using Files = std::map<std::string, std::string>;

class FuseFatMoveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_card.Unavailable().empty())
            GTEST_SKIP() << m_card.Unavailable();
        m_folder = FolderHandle::OpenNative(m_card.Path());
        ASSERT_TRUE(m_folder.HoldsFolder());
    }

    // Runs after a failed assertion too, so no mount outlives its test.
    void TearDown() override
    {
        EXPECT_TRUE(m_card.Release()) << "the FAT image is still mounted on " << m_card.Path();
    }

    std::string Path(const std::string& name) const { return m_card.Path(name); }

    // Debian 13's fusefat (built on FatFS) answers EEXIST to a rename onto
    // any name that exists; Debian 12's replaces as rename(2) says.
    bool RefusesToRenameOntoAnyName() const
    {
        Write("probe-from", "F");
        Write("probe-to", "T");
        const bool refused = rename(Path("probe-from").c_str(), Path("probe-to").c_str()) != 0 && errno == EEXIST;
        unlink(Path("probe-from").c_str());
        unlink(Path("probe-to").c_str());
        return refused;
    }

    void Write(const std::string& name, const std::string& content) const
    {
        std::ofstream(Path(name), std::ios::binary) << content;
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        if (!in)
            return "<missing>";
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Every entry with its content, by the names the folder lists.
    Files Snapshot() const
    {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(m_card.Path()))
            files[entry.path().filename().string()] = Read(entry.path().filename().string());
        return files;
    }

    MoveResult Move(const char* from, const char* to) const { return MoveFileIn(m_folder, from, to); }

    FatCard m_card;
    FolderHandle m_folder;
};

TEST_F(FuseFatMoveTest, RenamesAndNeverReplacesATakenName)
{
    struct Row {
        const char* label;
        const char* from;
        const char* to;
        MoveError expected;
        Files after;
    };
    const Row rows[] = {
        {"a free name", "a.txt", "c.txt", MoveError::None, {{"c.txt", "A"}, {"b.txt", "B"}}},
        {"the same spelling taken", "a.txt", "b.txt", MoveError::NameTaken, {{"a.txt", "A"}, {"b.txt", "B"}}},
        {"another spelling of a taken name", "a.txt", "B.txt", MoveError::NameTaken,
         {{"a.txt", "A"}, {"b.txt", "B"}}},
        {"only the letter case changes", "a.txt", "A.txt", MoveError::None, {{"A.txt", "A"}, {"b.txt", "B"}}},
        {"only the letter case changes, back", "A.txt", "a.txt", MoveError::None, {{"a.txt", "A"}, {"b.txt", "B"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        for (const auto& [name, content] : Snapshot())
            std::filesystem::remove(Path(name));
        Write(row.from, "A");
        Write("b.txt", "B");
        EXPECT_EQ(Move(row.from, row.to).error, row.expected);
        EXPECT_EQ(Snapshot(), row.after) << "nothing is left under a claim or a temporary name";
    }
}

// Another process creates the new name exclusively, writes its own content
// and removes the file again only while it still holds that content. Without
// the kernel's no-replace rename a check of the name followed by rename
// replaced such a file; the claim never may.
TEST_F(FuseFatMoveTest, ARacingCreatorNeverLosesItsFile)
{
    if (RefusesToRenameOntoAnyName())
        GTEST_SKIP() << "this fusefat refuses every rename onto a name that exists, so the move needs no "
                        "claim here, and what a racing creator meets is the file system's own doing";
    constexpr int kTries = 1000;
    std::atomic<int> created = 0;
    std::atomic<int> lost = 0;
    // A jthread is stopped and joined on every way out of the test, so a
    // failure cannot end the process with the image still mounted.
    std::jthread racer([&](std::stop_token stop) {
        // Pauses of varying length leave the name free part of the time, at
        // every phase of the move: a varying number of turns given up to the
        // mover, no fixed time.
        std::minstd_rand pauses(16);
        for (int n = 0; !stop.stop_requested(); ++n) {
            for (unsigned turn = pauses() % 64; turn > 0; --turn)
                std::this_thread::yield();
            const int fd = open(Path("target").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0)
                continue;
            const std::string mine = "OTHER-" + std::to_string(n);
            const bool written = write(fd, mine.data(), mine.size()) == static_cast<ssize_t>(mine.size());
            close(fd);
            ++created;
            if (written && Read("target") != mine) {
                ++lost;
                continue;
            }
            unlink(Path("target").c_str());
        }
    });

    int moved = 0;
    int refused = 0;
    for (int i = 0; i < kTries; ++i) {
        const std::string source = "SRC-" + std::to_string(i);
        Write("source", source);
        const MoveResult result = Move("source", "target");
        if (result.ok()) {
            ++moved;
            // Nobody else removes a file holding this content.
            EXPECT_EQ(Read("target"), source);
            unlink(Path("target").c_str());
            continue;
        }
        ++refused;
        EXPECT_EQ(result.error, MoveError::NameTaken) << "errno " << result.errnoValue;
        EXPECT_EQ(Read("source"), source);
        unlink(Path("source").c_str());
    }
    racer.request_stop();
    racer.join();

    EXPECT_EQ(lost, 0) << "files of the other process were replaced";
    EXPECT_GT(created, 0) << "the other process never got the name";
    EXPECT_EQ(moved + refused, kTries);
    RecordProperty("moved", moved);
    RecordProperty("refused", refused);
    RecordProperty("racer_files", created.load());
    for (const auto& [name, content] : Snapshot())
        EXPECT_TRUE(name == "target" && content.starts_with("OTHER-")) << "left behind: " << name;
}

// Another program creates a name exclusively the moment the move first asks
// for it, and keeps that file.
class AnotherProgramCreates : public NoReplaceRename {
public:
    explicit AnotherProgramCreates(std::string name) : m_name(std::move(name)) {}

    int operator()(int folder, const char* from, const char* to) const override
    {
        if (!created && m_name == to) {
            const int fd = openat(folder, to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd >= 0) {
                created = write(fd, "other", 5) == 5;
                close(fd);
            }
        }
        return NoReplaceRename::operator()(folder, from, to);
    }

    mutable bool created = false;

private:
    std::string m_name;
};

// a.dat -> A.dat goes through a temporary name here. When another program
// creates A.dat in between, FAT takes a.dat for the same name, and the way
// back is shut: the file must come out under a visible free name.
TEST_F(FuseFatMoveTest, AChangeOfCaseThatCannotFinishNeverLeavesTheFileHidden)
{
    Write("a.dat", "mine");
    const AnotherProgramCreates racer("A.dat");
    const MoveResult result = MoveFileIn(m_folder, "a.dat", "A.dat", std::nullopt, racer);
    ASSERT_TRUE(racer.created) << "the other program never got its file";
    EXPECT_EQ(result.error, MoveError::SavedUnderFreeName);
    EXPECT_EQ(result.landedAs.Bytes(), "a (2).dat");
    EXPECT_EQ(Snapshot(), (Files{{"A.dat", "other"}, {"a (2).dat", "mine"}}));
}

// The temporary name is one more directory entry; on a full card fusefat
// answered success for that step and the file was lost.
TEST_F(FuseFatMoveTest, AChangeOfCaseOnAFullCardIsRefused)
{
    Write("a.dat", "mine");
    {
        std::ofstream fill(Path("fill"), std::ios::binary);
        const std::string block(64 << 10, 'x');
        for (int i = 0; i < 1024 && fill.write(block.data(), static_cast<std::streamsize>(block.size())); ++i) {
        }
    }
    const Files before = Snapshot();
    const MoveResult result = Move("a.dat", "A.dat");
    EXPECT_EQ(result.error, MoveError::NoSpace);
    EXPECT_EQ(Snapshot(), before);
}

// Through FUSE the folder's own record gives no inode: the listing must
// look each entry up, or the move would take every listed file for a
// stranger.
TEST_F(FuseFatMoveTest, EachListedFileMovesAsTheOneListed)
{
    Write("a.dat", "A");
    Write("b.dat", "B");
    for (const ListingDetail detail : {ListingDetail::KindOnly, ListingDetail::Full}) {
        SCOPED_TRACE(detail == ListingDetail::KindOnly ? "kind only" : "full");
        FileFinder finder(detail);
        WIN32_FIND_DATAA found;
        std::map<std::string, FileIdentity> listed;
        for (bool more = finder.FindFirst(CString::FromBytes(m_card.Path() + "/*.*"), found); more;
             more = finder.FindNext(found))
            listed[found.cFileName.Bytes()] = found.identity;
        for (const char* name : {"a.dat", "b.dat"}) {
            const std::string moved = std::string(name) + ".x";
            EXPECT_EQ(MoveFileIn(m_folder, name, moved.c_str(), listed[name]).error, MoveError::None) << name;
            EXPECT_EQ(MoveFileIn(m_folder, moved.c_str(), name).error, MoveError::None);
        }
    }
}

}  // namespace
