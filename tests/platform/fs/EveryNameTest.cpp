// Every kind of name a Linux desktop has, on a real directory: listed with its
// exact bytes, looked up, renamed and renamed back, each file keeping its
// content. Names that look alike to a person but differ in their bytes are
// different files.

#include "FileFinder.h"

#include "InDirectory.h"
#include "LinuxNames.h"
#include "MoveFile.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Every kind of name, each with an extension of its own kind.
std::vector<LinuxName> Names()
{
    std::vector<LinuxName> names;
    for (const LinuxName& name : LinuxNames())
        names.push_back({name.label, name.bytes + ".txt"});
    return names;
}

std::map<std::string, std::string> Listed(const TempDirectory& dir)
{
    std::map<std::string, std::string> listed;
    FileFinder finder;
    WIN32_FIND_DATAA record;
    if (!finder.FindFirst(dir.Text() + "\\*.*", record))
        return listed;
    do {
        if (record.dwFileAttributes == 0x20)
            listed[record.cFileName.Bytes()] = dir.Read(record.cFileName.Bytes());
    } while (finder.FindNext(record));
    return listed;
}

TEST(EveryName, IsListedLookedUpRenamedAndRenamedBack)
{
    TempDirectory dir;
    std::map<std::string, std::string> expected;
    for (const LinuxName& name : Names()) {
        dir.Write(name.bytes, name.label);
        expected[name.bytes] = name.label;
    }
    // Look-alikes are different files.
    ASSERT_EQ(expected.size(), Names().size());
    EXPECT_EQ(Listed(dir), expected);

    for (const LinuxName& name : Names()) {
        SCOPED_TRACE(name.label);
        const CString bytes = CString::FromBytes(name.bytes);
        FileFinder finder;
        WIN32_FIND_DATAA record;
        ASSERT_TRUE(FindInDirectory(finder, dir.Text(), bytes, record));
        EXPECT_EQ(record.cFileName.Bytes(), name.bytes);

        ASSERT_TRUE(MoveInDirectory(dir.Text(), bytes, "moved").ok());
        EXPECT_EQ(dir.Read("moved"), name.label);
        EXPECT_FALSE(dir.Exists(name.bytes));
        ASSERT_TRUE(MoveInDirectory(dir.Text(), "moved", bytes).ok());
        EXPECT_EQ(dir.Read(name.bytes), name.label);
    }
    EXPECT_EQ(Listed(dir), expected);
}

TEST(EveryName, LookAlikesNeverTakeEachOthersPlace)
{
    TempDirectory dir;
    dir.Write(Utf8(u8"a〜b.txt"), "wave dash");
    dir.Write(Utf8(u8"caf\u00E9.txt"), "NFC");
    // Each is renamed onto its look-alike's name, which is free: a different file.
    ASSERT_TRUE(MoveInDirectory(dir.Text(), CString(u8"a〜b.txt"), CString(u8"a～b.txt")).ok());
    ASSERT_TRUE(MoveInDirectory(dir.Text(), CString(u8"caf\u00E9.txt"), CString(u8"cafe\u0301.txt")).ok());
    EXPECT_FALSE(dir.Exists(Utf8(u8"a〜b.txt")));
    EXPECT_EQ(dir.Read(Utf8(u8"a～b.txt")), "wave dash");
    EXPECT_FALSE(dir.Exists(Utf8(u8"caf\u00E9.txt")));
    EXPECT_EQ(dir.Read(Utf8(u8"cafe\u0301.txt")), "NFC");
    // And onto a look-alike that exists, it is refused.
    dir.Write(Utf8(u8"a〜b.txt"), "second");
    EXPECT_EQ(MoveInDirectory(dir.Text(), CString(u8"a〜b.txt"), CString(u8"a～b.txt")).error, MoveError::NameTaken);
}

TEST(EveryName, ANameHoldingABackslashIsListedButNeverResolved)
{
    TempDirectory dir;
    dir.Write("a\\b.txt", "backslash");
    ASSERT_EQ(mkdir(dir.Path("a").c_str(), 0755), 0);
    dir.Write("a/b.txt", "another file");

    const std::map<std::string, std::string> listed = Listed(dir);
    EXPECT_EQ(listed.count("a\\b.txt"), 1u);

    FileFinder finder;
    WIN32_FIND_DATAA record;
    EXPECT_FALSE(FindInDirectory(finder, dir.Text(), "a\\b.txt", record));
    EXPECT_EQ(MoveInDirectory(dir.Text(), "a\\b.txt", "c.txt").error, MoveError::Unmappable);
    EXPECT_EQ(MoveInDirectory(dir.Text(), "a\\b.txt", "a\\b.txt").error, MoveError::Unmappable);
    dir.Write("d.txt", "d");
    EXPECT_EQ(MoveInDirectory(dir.Text(), "d.txt", "a\\c.txt").error, MoveError::Unmappable);
    EXPECT_EQ(dir.Read("a\\b.txt"), "backslash");
    EXPECT_EQ(dir.Read("a/b.txt"), "another file");
    EXPECT_EQ(dir.Read("d.txt"), "d");
    EXPECT_FALSE(dir.Exists("c.txt"));
    EXPECT_FALSE(dir.Exists("a/c.txt"));
}

}  // namespace
