/*
 * Checks NativePath and NativeEntryPath, which turn the program's texts into Linux paths. The
 * texts may use "\" or "/" as separators and hold UTF-8 or Shift_JIS bytes, and a result of
 * nullopt means no path can carry the text. Row tables compare each mapping. TildeTest sets HOME
 * to a fixed folder and works from inside a temporary folder, so that the "~" expansion can be
 * checked, along with its exception for a folder named "~" in the current directory. It restores
 * HOME and the working directory afterwards.
 */
#include "PathMapping.h"
#include "Utf8.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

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
    // A run of separators of either kind collapses to one "/", and a trailing run is kept as one.
    // A 0x5C byte ending a two-byte Shift_JIS character stays in the name: "x\\" + kSo + "\\" +
    // kHyo + ".txt" maps only the two stand-alone backslashes. A NUL gives nullopt, since the OS
    // would stop reading the path there.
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

// The directory is mapped as by NativePath, and an empty one becomes "/". Within the name, "/"
// still leads into a folder ("sub//x" gives "/d/sub/x"), but a plain backslash gives nullopt
// instead of being read as a separator. The bytes of kSo + kHyo are taken as whole characters, so
// their 0x5C bytes are kept.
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


// The home folder for a leading "~", as shells and file choosers read it; a
// folder named "~" in the current directory keeps the name it always had.
class TildeTest : public testing::Test {
protected:
    // Saves HOME, or that it was unset, and the working directory, then moves into the test folder
    // so that a relative "~" is looked up there.
    void SetUp() override
    {
        const char* home = std::getenv("HOME");
        m_home = home ? std::optional<std::string>(home) : std::nullopt;
        setenv("HOME", "/home/tester", 1);
        // getcwd fails on a longer path, which stops the test here.
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        m_cwd = cwd;
        ASSERT_EQ(chdir(m_folder.Path().c_str()), 0);
    }
    // Moves back out before the temporary folder is removed, so later tests do not run in a
    // removed directory.
    void TearDown() override
    {
        EXPECT_EQ(chdir(m_cwd.c_str()), 0);
        // Unsets HOME when it was unset before, so the environment is as the test found it.
        if (m_home)
            setenv("HOME", m_home->c_str(), 1);
        else
            unsetenv("HOME");
    }

    TempDirectory m_folder;
    std::optional<std::string> m_home;
    std::string m_cwd;
};

TEST_F(TildeTest, LeadingTildeIsTheHomeFolderUnlessAFolderHasThatName)
{
    struct Row {
        const char* label;
        CString text;
        std::string expected;
    };
    // Only "~" alone or followed by a separator of either kind expands. "~other", a tilde later in
    // the text, "~~" and a tilde after a blank stay as written.
    const Row homeRows[] = {
        {"alone", "~", "/home/tester"},
        {"before a slash", "~/写真", Utf8(u8"/home/tester/写真")},
        {"before a backslash", "~\\a\\b", "/home/tester/a/b"},
        {"a listing pattern", "~\\*.*", "/home/tester/*.*"},
        {"another user's is a name", "~other/a", "~other/a"},
        {"later in the text", "a/~/b", "a/~/b"},
        {"two tildes", "~~", "~~"},
        {"after a blank", " ~", " ~"},
    };
    for (const Row& row : homeRows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(NativePath(row.text), row.expected);
    }
    // Entry paths expand the directory's "~" in the same way.
    EXPECT_EQ(NativeEntryPath(CString("~/d"), CString("x.jpg")), "/home/tester/d/x.jpg") << "renames go there too";

    // Once "~" exists in the working directory, both rows below keep "~" as a relative name
    // instead of expanding it.
    m_folder.MakeDirectory("~");
    const Row folderRows[] = {
        {"the folder named ~", "~", "~"},
        {"inside the folder named ~", "~/a", "~/a"},
    };
    for (const Row& row : folderRows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(NativePath(row.text), row.expected);
    }
}

}  // namespace
