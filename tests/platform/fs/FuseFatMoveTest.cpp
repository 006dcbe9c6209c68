// The move on a FAT image mounted through FUSE, as a camera's card or a USB
// stick can be: no RENAME_NOREPLACE (EINVAL), no hard links (EPERM), and
// names that differ only in letter case are one name. Debian 12's fusefat
// renames onto a name that exists; Debian 13's refuses with EEXIST.

#include "MoveFile.h"

#include "TempDirectory.h"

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

namespace {

using Files = std::map<std::string, std::string>;

const std::string kMountPrefix = "fat-card-of-";

// The first of the programs found on the PATH or in the system folders.
std::string FindProgram(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        for (const char* folder : {"/usr/bin/", "/bin/", "/usr/sbin/", "/sbin/"}) {
            const std::string path = std::string(folder) + name;
            if (access(path.c_str(), X_OK) == 0)
                return path;
        }
    }
    return {};
}

int RunQuietly(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str());
}

std::string Quoted(const std::string& path)
{
    return "'" + path + "'";
}

class FuseFatMoveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (access("/dev/fuse", R_OK | W_OK) != 0)
            GTEST_SKIP() << "no usable /dev/fuse here, so no FAT image can be mounted through FUSE";
        const std::string fusefat = FindProgram({"fusefat"});
        const std::string mkfs = FindProgram({"mkfs.vfat", "mkfs.fat"});
        m_unmount = FindProgram({"fusermount3", "fusermount"});
        if (fusefat.empty() || mkfs.empty() || m_unmount.empty())
            GTEST_SKIP() << "fusefat, mkfs.vfat (dosfstools) and fusermount (fuse3) are needed";

        UnmountWhatDeadRunsLeft();
        const std::string image = m_scratch.Path("card.img");
        m_mount = m_scratch.MakeDirectory(kMountPrefix + std::to_string(getpid()));
        ASSERT_EQ(truncate(CreateEmpty(image).c_str(), 16 << 20), 0);
        ASSERT_EQ(RunQuietly(mkfs + " " + Quoted(image)), 0) << "mkfs.vfat failed";
        const int mounted = RunQuietly(fusefat + " -o rw+ " + Quoted(image) + " " + Quoted(m_mount));
        if (mounted != 0 || !IsMountPoint())
            GTEST_SKIP() << "fusefat could not mount the image here (status " << mounted << ")";
        m_mounted = true;
        m_folder = FolderHandle::OpenNative(m_mount);
        ASSERT_TRUE(m_folder.IsOpen());
    }

    // Runs after a failed assertion too, so no mount outlives its test.
    void TearDown() override
    {
        m_folder.Close();
        if (!m_mounted)
            return;
        for (int attempt = 0; attempt < 50 && IsMountPoint(); ++attempt) {
            if (RunQuietly(m_unmount + " -u " + Quoted(m_mount)) != 0)
                usleep(100'000);
        }
        if (IsMountPoint())
            RunQuietly(m_unmount + " -u -z " + Quoted(m_mount));
        EXPECT_FALSE(IsMountPoint()) << "the FAT image is still mounted on " << m_mount;
    }

    // A run that crashed never reached its TearDown; its mount carries the
    // process id in its name, and is undone once that process is gone.
    void UnmountWhatDeadRunsLeft() const
    {
        std::ifstream mounts("/proc/self/mounts");
        std::string device, point, type, rest;
        while (mounts >> device >> point >> type && std::getline(mounts, rest)) {
            const size_t at = point.rfind("/" + kMountPrefix);
            if (type != "fuse.fusefat" || at == std::string::npos)
                continue;
            const pid_t owner = std::atoi(point.c_str() + at + 1 + kMountPrefix.size());
            if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH)
                RunQuietly(m_unmount + " -u -z " + Quoted(point));
        }
    }

    static std::string CreateEmpty(const std::string& path)
    {
        std::ofstream{path};
        return path;
    }

    bool IsMountPoint() const
    {
        struct stat inside;
        struct stat outside;
        return stat(m_mount.c_str(), &inside) == 0 && stat(m_scratch.Path().c_str(), &outside) == 0 &&
            inside.st_dev != outside.st_dev;
    }

    std::string Path(const std::string& name) const { return m_mount + "/" + name; }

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
        for (const auto& entry : std::filesystem::directory_iterator(m_mount))
            files[entry.path().filename().string()] = Read(entry.path().filename().string());
        return files;
    }

    MoveResult Move(const char* from, const char* to) const { return MoveFileIn(m_folder, from, to); }

    TempDirectory m_scratch;
    std::string m_mount;
    std::string m_unmount;
    bool m_mounted = false;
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
        // every phase of the move.
        std::minstd_rand pauses(16);
        for (int n = 0; !stop.stop_requested(); ++n) {
            usleep(pauses() % 400);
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

}  // namespace
