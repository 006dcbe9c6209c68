/*
 * Checks CString as a string of bytes. Construction keeps bytes exactly as given, and the
 * part-taking methods clamp out-of-range counts instead of failing. Delete reports the new length,
 * ReverseFind steps by whole characters, and Format has no size limit. The last test checks which
 * FolderLean a derived string carries.
 */
#include "CString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CString, HoldsBytesUnchanged)
{
    EXPECT_EQ(CString(u8"ソ〜").Bytes(), "\xE3\x82\xBD\xE3\x80\x9C");
    EXPECT_EQ(CString("\x83\x5C").Bytes(), "\x83\x5C");
    // FromBytes takes the length from the std::string, so the zero in the middle counts: the
    // length is 3, not 1.
    EXPECT_EQ(CString::FromBytes(std::string("a\0b", 3)).GetLength(), 3);
}

TEST(CString, PartsClampOutOfRangeCounts)
{
    const CString abc("abc");
    struct Row {
        const char* label;
        CString result;
        const char* expected;
    };
    // Every count is clamped into the text: Left(9) gives all of "abc", Mid(-2) starts at 0, and
    // Mid(5, 2) starts past the end and gives "". Mid(2, 0x7FFFFFFF) must still stop at the end
    // and give "c", even though start plus count is near the int maximum.
    const Row rows[] = {
        {"Left within", abc.Left(2), "ab"},
        {"Left negative", abc.Left(-1), ""},
        {"Left beyond the end", abc.Left(9), "abc"},
        {"Right within", abc.Right(2), "bc"},
        {"Right negative", abc.Right(-3), ""},
        {"Right beyond the end", abc.Right(9), "abc"},
        {"Mid from within", abc.Mid(1), "bc"},
        {"Mid from negative", abc.Mid(-2), "abc"},
        {"Mid from the end", abc.Mid(3), ""},
        {"Mid from beyond the end", abc.Mid(7), ""},
        {"Mid with count", abc.Mid(1, 1), "b"},
        {"Mid with count beyond the end", abc.Mid(1, 9), "bc"},
        {"Mid with negative count", abc.Mid(1, -1), ""},
        {"Mid from negative with count", abc.Mid(-1, 2), "ab"},
        {"Mid from beyond with count", abc.Mid(5, 2), ""},
        {"Mid with huge count", abc.Mid(2, 0x7FFFFFFF), "c"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.result.Bytes(), row.expected);
    }
}

TEST(CString, DeleteClampsAndReturnsTheNewLength)
{
    struct Row {
        const char* label;
        int index;
        int count;
        const char* expected;
    };
    const Row rows[] = {
        {"one byte", 1, 1, "acde"},
        {"default count", 0, 1, "bcde"},
        {"count beyond the end", 3, 9, "abc"},
        {"negative index starts at 0", -2, 2, "cde"},
        {"negative count deletes nothing", 1, -1, "abcde"},
        {"index at the end", 5, 1, "abcde"},
        {"index beyond the end", 9, 1, "abcde"},
        {"huge count", 1, 0x7FFFFFFF, "a"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        CString text("abcde");
        // Each row deletes from a fresh "abcde"; for example, index 3 with count 9 keeps "abc".
        // The returned value must equal GetLength afterwards, including the rows that delete
        // nothing.
        int length = text.Delete(row.index, row.count);
        EXPECT_EQ(text.Bytes(), row.expected);
        EXPECT_EQ(length, text.GetLength());
    }
}

TEST(CString, ReverseFindFindsCharactersNotBytes)
{
    struct Row {
        const char* label;
        CString text;
        char ch;
        int expected;
    };
    // ReverseFind returns the byte index of the last whole character that matches. In
    // "C:\\\x8E\xCA\\\x83\x5C" the final 0x5C is the trail byte of ソ and is skipped, so the result
    // is byte 5. A lead byte with nothing after it counts as a character of its own, giving 1 in
    // "a\x83".
    const Row rows[] = {
        {"trail byte of a Shift_JIS ソ is no backslash", CString("\x83\x5C"), '\\', -1},
        {"backslash after a Shift_JIS ソ", CString("\x83\x5C\\"), '\\', 2},
        {"Shift_JIS folder ending in ソ", CString("C:\\\x8E\xCA\\\x83\x5C"), '\\', 5},
        {"trail byte A of a Shift_JIS ア", CString("\x83\x41"), 'A', -1},
        {"backslash after UTF-8 ソ", CString(u8"ソ\\"), '\\', 3},
        {"last of several dots", CString("a.b.c"), '.', 3},
        {"not there", CString("abc"), '.', -1},
        {"empty", CString(""), '.', -1},
        {"an undecodable byte is a character of its own", CString("a\x83"), '\x83', 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.text.ReverseFind(row.ch), row.expected);
    }
}

TEST(CString, FormatHasNoLengthLimit)
{
    std::string longName(5000, 'x');
    CString text;
    // A 5000-byte argument must come through whole, and the non-ASCII bytes in the format string
    // must pass through unchanged after the conversion.
    text.Format("%s-%03d.\xE8\xA1\xA8", longName.c_str(), 7);
    EXPECT_EQ(text.Bytes(), longName + "-007.\xE8\xA1\xA8");

    // The argument may be the string's own bytes.
    CString self("ab");
    // The expected "abab" shows that the old bytes are still readable while Format builds the new
    // text.
    self.Format("%s%s", self.GetString(), self.GetString());
    EXPECT_EQ(self.Bytes(), "abab");
}

}  // namespace

namespace {

// A name's parts and the texts made from it read its legacy bytes as the
// name does: the extension of "ﾌｧｲﾙ.ﾃｷｽﾄ" in a Shift_JIS folder is ﾃｷｽﾄ.
TEST(CString, PartsAndJoinsKeepTheLean)
{
    // The rows check that Left, Right, Mid and + carry the Cp932 lean of the legacy name. In a + b
    // the left operand's lean is kept, and a plain literal has FolderLean::None.
    const CString name = CString::FromBytes("\xCC\xA7\xB2\xD9.\xC3\xB7\xBD\xC4", FolderLean::Cp932);
    struct Row {
        const char* label;
        CString text;
        FolderLean lean;
    };
    const Row rows[] = {
        {"Left", name.Left(4), FolderLean::Cp932},
        {"Right", name.Right(4), FolderLean::Cp932},
        {"Mid", name.Mid(5), FolderLean::Cp932},
        {"a typed name and the old extension", CString(u8"夏") + name.Mid(4), FolderLean::Cp932},
        {"the lean of the head wins", CString::FromBytes("a", FolderLean::EucJp) + name, FolderLean::EucJp},
        {"a literal", CString("a"), FolderLean::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.text.Lean(), row.lean);
    }
    // Equality compares bytes only: the same bytes with no lean still equal the Cp932 name.
    EXPECT_EQ(name, CString::FromBytes(name.Bytes()));
}

}  // namespace
