/*
 * Tests FileFinder, which reads Linux directories through a FindFirst/FindNext pair. Each call
 * fills a WIN32_FIND_DATAA record with the entry's name bytes, a Windows-style attribute word, its
 * device and inode identity, and its last write time as ticks. A pattern ending in \*.* lists a
 * directory, . and .. included; any other text looks up that one entry literally, and
 * FindInDirectory does the same for a name inside a given directory. A failed FindFirst, or a
 * listing cut short, leaves the errno cause in LastError. Each fixture test builds its entries in
 * a fresh TempDirectory.
 */
#include "FileFinder.h"

#include "InDirectory.h"

#include "AttributeFilter.h"
#include "BrokenListing.h"
#include "TempDirectory.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace {

// "ソ" and "表" in Shift_JIS both end in 0x5C, the byte of "\".
constexpr const char* kSo = "\x83\x5C";
constexpr const char* kHyo = "\x95\x5C";

// name (its bytes) -> attribute word, or nullopt when FindFirst fails.
using Listing = std::multimap<std::string, std::uint32_t>;

// Collects FindFirst's record and every FindNext record until FindNext returns false. The multimap
// keeps a name reported twice, which the count checks then catch.
std::optional<Listing> List(const CString& pattern, ListingDetail detail = ListingDetail::Full)
{
    FileFinder finder(detail);
    WIN32_FIND_DATAA record;
    if (!finder.FindFirst(pattern, record))
        return std::nullopt;
    Listing entries;
    do {
        entries.emplace(record.cFileName.Bytes(), record.dwFileAttributes);
    } while (finder.FindNext(record));
    return entries;
}

// The names the scan keeps of a listing.
std::set<std::string> Kept(const Listing& listing)
{
    // Drops the names whose attribute word IsExcludedAttribute rejects, so two listings compare
    // equal here when they keep the same names, even if their words differ.
    std::set<std::string> names;
    for (const auto& [name, attributes] : listing) {
        if (!IsExcludedAttribute(attributes))
            names.insert(name);
    }
    return names;
}

// A path without a pattern must yield exactly one record. A second record is recorded as a test
// failure, yet the first is still returned.
std::optional<WIN32_FIND_DATAA> Lookup(const CString& path)
{
    FileFinder finder;
    WIN32_FIND_DATAA record;
    if (!finder.FindFirst(path, record))
        return std::nullopt;
    WIN32_FIND_DATAA next;
    EXPECT_FALSE(finder.FindNext(next)) << "a lookup continued";
    return record;
}

// Uses lstat, not stat, so a symlink yields its own device and inode rather than its target's.
FileIdentity IdentityOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return {st.st_dev, st.st_ino};
}

// The ASSERTs in these helpers end only the helper on failure, not the calling test.
class FileFinderTest : public ::testing::Test {
protected:
    void Touch(const std::string& name) const { dir.Write(name, "x"); }
    void MakeDirectory(const std::string& name) const
    {
        ASSERT_EQ(mkdir(dir.Path(name).c_str(), 0755), 0) << name;
    }
    void Symlink(const std::string& target, const std::string& name) const
    {
        ASSERT_EQ(symlink(target.c_str(), dir.Path(name).c_str()), 0) << name;
    }
    // The pattern that lists every entry of the test directory.
    CString Every() const { return dir.Text() + "\\*.*"; }

    TempDirectory dir;
};

// Existing marks . and .., which need no creating.
enum class Kind { Existing, File, ReadOnlyFile, Directory, Link, Fifo, Socket };

// Binding a Unix socket creates its file, and closing the descriptor leaves the file in place. The
// path plus its NUL must fit sun_path, which the length assertion and the size + 1 copy keep.
void MakeSocket(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(fd);
}

TEST_F(FileFinderTest, ListingAndLookupReportTheAttributeWordAndIdentityOfEachKind)
{
    struct Row {
        const char* label;
        const char* name;
        Kind kind;
        const char* target;
        std::uint32_t expected;
    };
    // Expected words are built from the Windows attribute bits. 0x01 is read-only, 0x02 is hidden
    // for dot names other than . and .., 0x04 marks FIFOs and sockets, 0x10 is a directory and
    // 0x20 a file. A symlink adds 0x400 to its target's word, and a dangling one reads as a file.
    const Row rows[] = {
        {"the directory itself", ".", Kind::Existing, "", 0x10},
        {"its parent", "..", Kind::Existing, "", 0x10},
        {"file", "file.txt", Kind::File, "", 0x20},
        {"read-only file", "readonly.txt", Kind::ReadOnlyFile, "", 0x21},
        {"dot file", ".profile", Kind::File, "", 0x22},
        {"directory", "sub", Kind::Directory, "", 0x10},
        {"dot directory", ".cache", Kind::Directory, "", 0x12},
        {"symlink to a file", "to-file", Kind::Link, "file.txt", 0x420},
        {"symlink to a read-only file", "to-readonly", Kind::Link, "readonly.txt", 0x421},
        {"symlink to a directory", "to-dir", Kind::Link, "sub", 0x410},
        {"dot symlink to a file", ".to-file", Kind::Link, "file.txt", 0x422},
        {"dangling symlink", "dangling", Kind::Link, "no-such-file", 0x420},
        {"FIFO", "fifo", Kind::Fifo, "", 0x04},
        {"socket", "sock", Kind::Socket, "", 0x04},
    };
    for (const Row& row : rows) {
        const std::string path = dir.Path(row.name);
        switch (row.kind) {
        case Kind::Existing:
            break;
        case Kind::File:
            Touch(row.name);
            break;
        case Kind::ReadOnlyFile:
            Touch(row.name);
            // The file is written before chmod takes its write permission away.
            ASSERT_EQ(chmod(path.c_str(), 0444), 0);
            break;
        case Kind::Directory:
            MakeDirectory(row.name);
            break;
        case Kind::Link:
            Symlink(row.target, row.name);
            break;
        case Kind::Fifo:
            ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
            break;
        case Kind::Socket:
            MakeSocket(path);
            break;
        }
    }

    const auto listed = List(Every());
    ASSERT_TRUE(listed);
    // The directory holds just these rows' entries, . and .. among them, so the sizes must agree.
    EXPECT_EQ(listed->size(), std::size(rows));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ASSERT_EQ(listed->count(row.name), 1u);
        const auto entry = listed->find(row.name);
        EXPECT_EQ(entry->second, row.expected);
        // A lookup of the same entry by its full path must report the same word and name as the
        // listing.
        const auto found = Lookup(dir.Text(row.name));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->dwFileAttributes, row.expected);
        EXPECT_EQ(found->cFileName.Bytes(), row.name);
    }

    // The scan's listing reads no metadata of a regular file: it keeps the
    // same names, and every other kind keeps its word.
    const auto quick = List(Every(), ListingDetail::KindOnly);
    ASSERT_TRUE(quick);
    EXPECT_EQ(Kept(*quick), Kept(*listed));
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("without stat: ") + row.label);
        ASSERT_EQ(quick->count(row.name), 1u);
        const bool regular = row.kind == Kind::File || row.kind == Kind::ReadOnlyFile;
        // Without metadata a regular file cannot show it is read-only, so 0x21 reads as 0x20.
        // Links, directories and the other kinds keep their full word, 0x421 included.
        const std::uint32_t expected = regular ? row.expected & ~FILE_ATTRIBUTE_READONLY : row.expected;
        EXPECT_EQ(quick->find(row.name)->second, expected);
    }

    // Each entry is named by its own device and inode, a link by its own and
    // not its target's, so that a rename can tell it from what replaces it.
    for (const ListingDetail detail : {ListingDetail::Full, ListingDetail::KindOnly}) {
        FileFinder finder(detail);
        WIN32_FIND_DATAA record;
        ASSERT_TRUE(finder.FindFirst(Every(), record));
        do {
            SCOPED_TRACE(record.cFileName.Bytes() + (detail == ListingDetail::Full ? ", full" : ", kind only"));
            EXPECT_EQ(record.identity, IdentityOf(dir.Path(record.cFileName.Bytes())));
        } while (finder.FindNext(record));
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("looked up: ") + row.label);
        EXPECT_EQ(Lookup(dir.Text(row.name))->identity, IdentityOf(dir.Path(row.name)));
    }
}

// The cause is kept for the person's report: the window shows one message
// for every failure.
TEST_F(FileFinderTest, ListingFailsWhenThereIsNoDirectoryToRead)
{
    // plain.txt supplies the row that treats a file as a directory.
    Touch("plain.txt");
    struct Row {
        const char* label;
        CString pattern;
        int error;
    };
    const Row rows[] = {
        {"missing directory", dir.Text("missing") + "\\*.*", ENOENT},
        {"a file, not a directory", dir.Text("plain.txt") + "\\*.*", ENOTDIR},
        {"a missing entry looked up", dir.Text("missing"), ENOENT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        FileFinder finder;
        WIN32_FIND_DATAA record;
        EXPECT_FALSE(finder.FindFirst(row.pattern, record));
        // LastError returns the errno value of the failed read.
        EXPECT_EQ(finder.LastError(), row.error);
    }
}

// Skipped as root, who reads every directory; the build runs it again as an
// unprivileged user (tests/run-unprivileged.sh).
TEST_F(FileFinderTest, ListingFailsForAnUnreadableDirectory)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every directory";
    MakeDirectory("locked");
    // Mode 0 takes away read and search permission, so opening the directory fails with EACCES.
    ASSERT_EQ(chmod(dir.Path("locked").c_str(), 0), 0);
    FileFinder finder;
    WIN32_FIND_DATAA record;
    EXPECT_FALSE(finder.FindFirst(dir.Text("locked") + "\\*.*", record));
    EXPECT_EQ(finder.LastError(), EACCES);
}

// A listing that ends on a read error, as a failing card's can, has not
// reported every entry, and says so; one that reads to the end says nothing.
TEST_F(FileFinderTest, AListingThatBreaksOffKeepsItsCause)
{
    Touch("a.txt");
    Touch("b.txt");
    FileFinder whole;
    WIN32_FIND_DATAA record;
    ASSERT_TRUE(whole.FindFirst(dir.Text() + "\\*.*", record));
    while (whole.FindNext(record)) {
    }
    // A listing that reaches its end leaves LastError at 0, so the EIO checked below can only come
    // from the broken read.
    EXPECT_EQ(whole.LastError(), 0) << "a listing read to its end";

    const BrokenListing broken;
    // A nonempty Unavailable text means the broken directory could not be set up on this machine,
    // so the test is skipped rather than failed.
    if (!broken.Unavailable().empty())
        GTEST_SKIP() << broken.Unavailable();
    FileFinder finder;
    ASSERT_TRUE(finder.FindFirst(CString::FromBytes(broken.Path()) + "\\*.*", record));
    // Starts at 1 to count the record FindFirst filled.
    int reported = 1;
    while (finder.FindNext(record))
        ++reported;
    EXPECT_EQ(finder.LastError(), EIO);
    EXPECT_EQ(reported, 12) << "the entries of the part read, . and .. among them";
}

TEST_F(FileFinderTest, LookupTakesTheNameLiterally)
{
    Touch("star*?.txt");
    Touch("plain.txt");
    struct Row {
        const char* label;
        CString path;
        const char* expected;  // nullptr: not found
    };
    const Row rows[] = {
        {"wildcards are part of the name", dir.Text("star*?.txt"), "star*?.txt"},
        {"a star does not match", dir.Text("st*"), nullptr},
        {"a question mark does not match", dir.Text("plain.tx?"), nullptr},
        {"a name ending in *.* is a name", dir.Text("plain*.*"), nullptr},
        {"doubled separators count once", dir.Text() + "\\\\/plain.txt", "plain.txt"},
        {"forward slashes", CString::FromBytes(dir.Path("plain.txt")), "plain.txt"},
        {"letter case matters", dir.Text("PLAIN.TXT"), nullptr},
        {"missing file", dir.Text("missing.txt"), nullptr},
        {"trailing separator", dir.Text("plain.txt") + "\\", nullptr},
        {"empty text", "", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const auto found = Lookup(row.path);
        if (!row.expected) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(found->cFileName.Bytes(), row.expected);
        // Each entry found here is a plain file, so its word is 0x20.
        EXPECT_EQ(found->dwFileAttributes, 0x20u);
    }
}

// A name taken from a listing may be "*.*" itself, which FindFirst reads as
// the listing pattern; FindFile looks up exactly the entry named.
TEST_F(FileFinderTest, FindFileLooksUpEveryNameLiterally)
{
    // A second, empty directory, for the row where no entry is named *.*.
    TempDirectory empty;
    Touch("*.*");
    Touch("a.txt");
    MakeDirectory("sub");
    Touch("sub/b");
    // On Linux this makes a file in the test directory whose name holds a backslash, beside the
    // directory sub holding b.
    Touch("sub\\b");
    struct Row {
        const char* label;
        CString directory;
        CString name;
        const char* expected;  // nullptr: not found
        std::uint32_t attributes;
    };
    const Row rows[] = {
        {"a file named *.*", dir.Text(), "*.*", "*.*", 0x20},
        {"no file named *.*", empty.Text(), "*.*", nullptr, 0},
        {"a plain name", dir.Text(), "a.txt", "a.txt", 0x20},
        {"the directory ending in a separator", dir.Text() + "\\", "a.txt", "a.txt", 0x20},
        {"a folder", dir.Text(), "sub", "sub", 0x10},
        {"wildcards do not match", dir.Text(), "a.*", nullptr, 0},
        {"no name", dir.Text(), "", nullptr, 0},
        {"a name holding a backslash, though both it and sub/b exist", dir.Text(), "sub\\b", nullptr, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        FileFinder finder;
        WIN32_FIND_DATAA record;
        const bool found = FindInDirectory(finder, row.directory, row.name, record);
        WIN32_FIND_DATAA next;
        // Whether the entry was found or not, FindInDirectory leaves the finder with no search to
        // continue.
        EXPECT_FALSE(finder.FindNext(next)) << "a lookup left a search open";
        if (!row.expected) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(record.cFileName.Bytes(), row.expected);
        EXPECT_EQ(record.dwFileAttributes, row.attributes);
    }
}

// ext4 keeps no time before 1901-12-13; tmpfs keeps any. The times below
// are set where they are kept, when the machine has such a place.
std::string DirectoryKeepingAnyTime()
{
    // Uses /dev/shm when it is a writable directory, otherwise /tmp.
    struct stat st;
    if (stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return "/tmp";
}

TEST(FileFinderTime, LookupAndListingReportTicksOf100NanosecondsSince1601)
{
    struct Row {
        const char* label;
        time_t seconds;  // since 1970-01-01 UTC
        long nanos;
        std::uint64_t ticks;
    };
    // Ticks are (seconds + 11644473600) × 10^7 + nanoseconds / 100, rounded down, then clamped to
    // 0 below and to the largest 64-bit value above. The 1980 row gives (315532800 + 11644473600)
    // × 10^7 = 119600064000000000. The 199 ns row drops to 1 tick. 2^41 s gives about 2.2 × 10^19,
    // which is past the 64-bit limit.
    const Row rows[] = {
        {"2023, with nanoseconds below a tick dropped", 1700000000, 123456789, 133444736001234567},
        {"1980-01-01", 315532800, 0, 119600064000000000},
        {"1970-01-01, where the file system counts from", 0, 0, 116444736000000000},
        {"the last tick before 1970", -1, 999999900, 116444735999999999},
        {"1969-07-20", -14182940, 0, 116302906600000000},
        {"1900-01-01", -2208988800, 0, 94354848000000000},
        {"the first tick after 1601-01-01", -11644473600, 199, 1},
        {"1601-01-01 itself", -11644473600, 0, 0},
        {"before 1601 counts as 0", -14831769600, 0, 0},
        {"past the last tick stays at the last tick", time_t{1} << 41, 0, ~std::uint64_t{0}},
    };
    TempDirectory dir(DirectoryKeepingAnyTime());
    std::string notKept;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const std::string name = row.label;
        dir.Write(name, "x");
        // The first timespec leaves the access time alone; the second sets the modification time.
        const timespec times[2] = {{0, UTIME_OMIT}, {row.seconds, row.nanos}};
        ASSERT_EQ(utimensat(AT_FDCWD, dir.Path(name).c_str(), times, 0), 0);
        struct stat st;
        ASSERT_EQ(stat(dir.Path(name).c_str(), &st), 0);
        // A time the file system rounded or refused is noted in notKept and its row passed over,
        // so the test ends skipped, not failed.
        if (st.st_mtim.tv_sec != row.seconds || st.st_mtim.tv_nsec != row.nanos) {
            notKept += std::string(" [") + row.label + "]";
            continue;
        }
        // Each time is checked through a single-entry lookup here and through a listing below.
        const auto found = Lookup(dir.Text() + "\\" + CString(name.c_str()));
        ASSERT_TRUE(found);
        EXPECT_EQ(TicksOf(found->ftLastWriteTime), row.ticks);
    }

    FileFinder finder;
    WIN32_FIND_DATAA record;
    ASSERT_TRUE(finder.FindFirst(dir.Text() + "\\*.*", record));
    int listed = 0;
    do {
        for (const Row& row : rows) {
            // Matches each listed record to its row by name and skips rows whose time was not
            // kept. notKept is searched for the label as a substring.
            if (record.cFileName != CString(row.label) || notKept.find(row.label) != std::string::npos)
                continue;
            SCOPED_TRACE(std::string("listed: ") + row.label);
            EXPECT_EQ(TicksOf(record.ftLastWriteTime), row.ticks);
            ++listed;
        }
    } while (finder.FindNext(record));
    // At least one kept time must have been seen in the listing.
    EXPECT_GT(listed, 0);
    if (!notKept.empty())
        GTEST_SKIP() << "the file system under " << dir.Path() << " does not keep the times of" << notKept;
}

TEST_F(FileFinderTest, SymlinkReportsItsTargetsTime)
{
    Touch("target");
    Symlink("target", "link");
    // The target and the link get different times, 1980 and 2023, so the reported ticks show which
    // one was read. The link's time is set without following it.
    const timespec targetTimes[2] = {{0, UTIME_OMIT}, {315532800, 0}};
    const timespec linkTimes[2] = {{0, UTIME_OMIT}, {1700000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, dir.Path("target").c_str(), targetTimes, 0), 0);
    ASSERT_EQ(utimensat(AT_FDCWD, dir.Path("link").c_str(), linkTimes, AT_SYMLINK_NOFOLLOW), 0);

    const auto found = Lookup(dir.Text("link"));
    ASSERT_TRUE(found);
    EXPECT_EQ(TicksOf(found->ftLastWriteTime), 119600064000000000u) << "1980-01-01, the target's";
}

// Names in UTF-8 and in raw Shift_JIS bytes must list and look up with their bytes unchanged.
TEST_F(FileFinderTest, JapaneseNamesRoundTrip)
{
    MakeDirectory(Utf8(u8"ソ"));
    Touch(Utf8(u8"ソ/表.txt"));
    Touch(Utf8(u8"ソ/ソ表ソ"));
    MakeDirectory(Utf8(u8"ソ/予定表"));
    // An old archive's folder and file, named in Shift_JIS bytes.
    MakeDirectory(kSo);
    Touch(std::string(kSo) + "/" + kHyo + ".txt");

    struct Row {
        const char* label;
        CString base;
        Listing expected;
    };
    const Row rows[] = {
        {"a UTF-8 folder", dir.Text() + "\\" + CString(u8"ソ"),
         {{".", 0x10}, {"..", 0x10}, {Utf8(u8"表.txt"), 0x20}, {Utf8(u8"ソ表ソ"), 0x20}, {Utf8(u8"予定表"), 0x10}}},
        // The folder's trail byte 0x5C must not pass for the separator.
        {"a Shift_JIS folder", dir.Text() + "\\" + CString(kSo),
         {{".", 0x10}, {"..", 0x10}, {std::string(kHyo) + ".txt", 0x20}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const auto listed = List(row.base + "\\*.*");
        ASSERT_TRUE(listed);
        EXPECT_EQ(*listed, row.expected);
        for (const auto& [name, attributes] : *listed) {
            SCOPED_TRACE(name);
            FileFinder finder;
            WIN32_FIND_DATAA found;
            // Every listed name, . and .. included, is looked up again inside its folder and must
            // come back with the same bytes and word.
            ASSERT_TRUE(FindInDirectory(finder, row.base, CString::FromBytes(name), found));
            EXPECT_EQ(found.cFileName.Bytes(), name);
            EXPECT_EQ(found.dwFileAttributes, attributes);
        }
    }
}

TEST_F(FileFinderTest, RelativeAndRootPatterns)
{
    Touch("here.txt");
    MakeDirectory("sub");
    Touch("sub/inner.txt");
    const std::filesystem::path previous = std::filesystem::current_path();
    // The patterns below are relative to the test directory. The old working directory is restored
    // before any assertion, so a failing one cannot leave it changed.
    std::filesystem::current_path(dir.Path());

    const auto current = List("*.*");
    const auto sub = List("sub\\*.*");
    const auto lookup = Lookup("sub\\inner.txt");
    const auto root = List("\\*.*");
    std::filesystem::current_path(previous);

    ASSERT_TRUE(current);
    EXPECT_TRUE(current->contains("here.txt"));
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->contains("inner.txt"));
    EXPECT_TRUE(lookup);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->count("tmp"), 1u);
    EXPECT_EQ(root->find("tmp")->second & 0x10u, 0x10u);
}

TEST_F(FileFinderTest, ListsEveryEntryOfALargeDirectory)
{
    // Far more than one getdents buffer holds.
    constexpr int kCount = 5000;
    for (int i = 0; i < kCount; ++i)
        Touch("entry-with-a-long-name-" + std::to_string(i));
    const auto listed = List(Every());
    ASSERT_TRUE(listed);
    // The 5000 files plus . and ..
    EXPECT_EQ(listed->size(), kCount + 2u);
    EXPECT_TRUE(listed->contains("entry-with-a-long-name-4999"));
}

TEST_F(FileFinderTest, FindNextAfterTheEndAndAfterCloseReturnsFalse)
{
    WIN32_FIND_DATAA record;
    FileFinder finder;
    // FindNext before any FindFirst, after Close, and past the end all return false. The empty
    // test directory lists just . and .., so the second FindNext already passes the end.
    EXPECT_FALSE(finder.FindNext(record));
    ASSERT_TRUE(finder.FindFirst(Every(), record));
    finder.Close();
    EXPECT_FALSE(finder.FindNext(record));
    ASSERT_TRUE(finder.FindFirst(Every(), record));
    ASSERT_TRUE(finder.FindNext(record));
    EXPECT_FALSE(finder.FindNext(record));
    EXPECT_FALSE(finder.FindNext(record));
}

}  // namespace
