// The line a failed move leaves on standard error: enough to tell from a
// person's report which file, which new name and why.

#include "MoveReport.h"

#include "FileFinder.h"
#include "TempDirectory.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

// Builds a SavedUnderFreeName result with no errno and the free name the file ended under; the
// expected line then quotes that name instead of a system message.
MoveResult Saved(const char* landed)
{
    MoveResult result(MoveError::SavedUnderFreeName, 0);
    result.landedAs = CString(landed);
    return result;
}

TEST(MoveReport, OneLineWithThePathTheNewNameAndTheCause)
{
    TempDirectory dir;
    const FolderHandle folder = FolderHandle::OpenNative(dir.Path());
    ASSERT_TRUE(folder.HoldsFolder());
    // One failure, with the report line expected for it.
    struct Row {
        const char* label;
        std::string from;
        std::string to;
        MoveResult result;
        std::string line;
    };
    // The expected lines follow one pattern: the program name, the old name joined to the folder's
    // path with "/", the new name alone, a phrase for the error, then the system's message in
    // parentheses when errno is not 0. The Unmappable row has errno 0 and no parentheses. Bytes
    // that are not valid UTF-8, and the quote, backslash and newline, are written as \x escapes,
    // e.g. the quote as \x22 and the newline as \x0A, so the line stays one line.
    const Row rows[] = {
        {"a taken name", Utf8(u8"写真.jpg"), "b.jpg", {MoveError::NameTaken, EEXIST},
         "sorabun: cannot rename \"" + dir.Path() + Utf8(u8"/写真.jpg\" to \"b.jpg\": the new name is taken (File exists)")},
        {"Shift_JIS bytes stay told apart from their UTF-8 twin", "\x83\x5C.txt", Utf8(u8"ソ.txt"),
         {MoveError::NotFound, ENOENT},
         "sorabun: cannot rename \"" + dir.Path() + "/\\x83\\x5C.txt\" to \"" + Utf8(u8"ソ.txt") +
             "\": the file or its folder is gone (No such file or directory)"},
        {"a quote, a backslash and a newline in the new name", "a", "q\"b\\c\n", {MoveError::Unmappable, 0},
         "sorabun: cannot rename \"" + dir.Path() +
             "/a\" to \"q\\x22b\\x5Cc\\x0A\": a name holds \"\\\" or NUL, which no path can carry"},
        {"a refusal with the system's words", "a", "b", {MoveError::Refused, EACCES},
         "sorabun: cannot rename \"" + dir.Path() + "/a\" to \"b\": the file system refused (Permission denied)"},
        {"a change of case that ended under a free name", "a.dat", "A.dat", Saved("a (2).dat"),
         "sorabun: cannot rename \"" + dir.Path() +
             "/a.dat\" to \"A.dat\": the change of letter case failed half way; the file is under another free "
             "name: \"a (2).dat\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // FromBytes keeps the row's bytes as they are, so undecodable names reach the formatter
        // unchanged.
        EXPECT_EQ(MoveFailureLine(folder, CString::FromBytes(row.from), CString::FromBytes(row.to), row.result),
                  row.line);
    }
}

// The folder may have moved since the list was made, which refuses the
// move: the line names it by the path the person listed.
TEST(MoveReport, TheFolderIsNamedByThePathItWasListedBy)
{
    TempDirectory root;
    // The folder is opened before it is renamed, so the handle keeps the path it was opened by.
    const std::string before = root.MakeDirectory("before");
    const FolderHandle folder = FolderHandle::OpenNative(before);
    // After this rename the path "before" no longer exists, yet the expected line still names it.
    ASSERT_EQ(std::rename(before.c_str(), root.Path("after").c_str()), 0);
    EXPECT_EQ(MoveFailureLine(folder, CString("a"), CString("b"), {MoveError::FolderChanged, ENOENT}),
              "sorabun: cannot rename \"" + root.Path("before") +
                  "/a\" to \"b\": the folder's path no longer leads to the folder listed (moved, replaced or "
                  "unmounted) (No such file or directory)");
}

// The scan lists "folder/*.*" and hands on the folder it read: the line
// names it as a person would write it.
TEST(MoveReport, AListedFolderIsNamedWithOneSeparatorBeforeTheName)
{
    TempDirectory dir;
    dir.Write("a", "");
    FileFinder finder;
    WIN32_FIND_DATAA found;
    // The pattern is written as the program writes it, with "\" before "*.*"; the folder the
    // finder read is then reported with a single "/" before the name.
    ASSERT_TRUE(finder.FindFirst(dir.Text() + CString("\\*.*"), found));
    EXPECT_EQ(MoveFailureLine(finder.ListedFolder(), CString("a"), CString("b"), {MoveError::NotFound, ENOENT}),
              "sorabun: cannot rename \"" + dir.Path() +
                  "/a\" to \"b\": the file or its folder is gone (No such file or directory)");
}

TEST(MoveReport, NoFolderHeld)
{
    // A default FolderHandle holds no folder, so the line puts "(folder unknown)" where the path
    // would be.
    EXPECT_EQ(MoveFailureLine(FolderHandle(), CString("a"), CString("b"), {MoveError::Refused, EBADF}),
              "sorabun: cannot rename \"(folder unknown)/a\" to \"b\": the file system refused (Bad file descriptor)");
}

}  // namespace
