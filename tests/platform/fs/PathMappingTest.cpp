#include "PathMapping.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// "ソ" and "表" in Shift_JIS both end in 0x5C, the byte of "\".
const std::string kSo = "\x83\x5C";
const std::string kHyo = "\x95\x5C";

TEST(NativePathTest, MapsProgramTextsToLinuxPaths)
{
    struct Row {
        const char* label;
        CString text;
        std::optional<std::string> expected;
    };
    const Row rows[] = {
        {"empty stays empty", "", ""},
        {"backslash alone is the root", "\\", "/"},
        {"slash alone is the root", "/", "/"},
        {"leading separator is the root", "\\tmp\\x", "/tmp/x"},
        {"run of backslashes is one", "a\\\\b", "a/b"},
        {"mixed run is one", "a/\\//b", "a/b"},
        {"both separators in one path", "a/b\\c", "a/b/c"},
        {"trailing separator kept once", "dir\\\\", "dir/"},
        {"relative stays relative", "sub\\file.txt", "sub/file.txt"},
        {"wildcards are ordinary", "a*\\?b", "a*/?b"},
        {"UTF-8 unchanged", CString(u8"写真\\〜♡🍣"), Utf8(u8"写真/〜♡🍣")},
        {"Shift_JIS folders keep their bytes; trail byte 0x5C does not split",
         CString::FromBytes("x\\" + kSo + "\\" + kHyo + ".txt"), "x/" + kSo + "/" + kHyo + ".txt"},
        {"Shift_JIS trail byte 0x5C at the end is no separator", CString::FromBytes("dir\\" + kSo), "dir/" + kSo},
        {"undecodable bytes kept", CString::FromBytes("dir\\a\x81\xFF"), "dir/a\x81\xFF"},
        {"NUL would cut the path", CString::FromBytes(std::string("a\0b", 3)), std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(NativePath(row.text), row.expected);
    }
}

TEST(NativePathTest, EntryPathsNeverReadABackslashInANameAsASeparator)
{
    struct Row {
        const char* label;
        CString directory;
        CString name;
        std::optional<std::string> expected;
    };
    const Row rows[] = {
        {"plain", "/d", "a.txt", "/d/a.txt"},
        {"directory ending in a separator", "/d\\", "a", "/d/a"},
        {"empty directory is the root", "", "a", "/a"},
        {"a Shift_JIS name beside a UTF-8 folder keeps its bytes", CString(u8"/写真"),
         CString::FromBytes(kSo + kHyo + ".txt"), Utf8(u8"/写真/") + kSo + kHyo + ".txt"},
        {"a slash in a typed name leads into a folder", "/d", "sub//x", "/d/sub/x"},
        {"a name holding a backslash names nothing", "/d", "a\\b", std::nullopt},
        {"nor one after a UTF-8 character", "/d", CString(u8"ソ\\"), std::nullopt},
        {"nor a backslash beside an undecodable byte", "/d", CString::FromBytes("\xFF\\"), std::nullopt},
        {"a NUL in the name", "/d", CString::FromBytes(std::string("a\0b", 3)), std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(NativeEntryPath(row.directory, row.name), row.expected);
    }
}

}  // namespace
