/*
 * Checks LastSeparator, the byte index of the last '/' or '\\' or -1 if there is none, and
 * EndsWithSeparator against paths where a 0x5C byte may be a Shift_JIS trail byte rather than a
 * backslash.
 */
#include "Separators.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Separators, LastSeparatorIsACharacterNeverATrailByte)
{
    struct Row {
        const char* label;
        std::string bytes;
        int last;
        bool endsWithOne;
    };
    const Row rows[] = {
        {"empty", "", -1, false},
        {"none", "photos", -1, false},
        {"both kinds, the last one counts", "a\\b/c", 3, false},
        {"ends in a slash", "/home/me/", 8, true},
        {"ends in a backslash", "C:\\photos\\", 9, true},
        {"ソ in Shift_JIS, trail byte 0x5C", "\x83\x5C", -1, false},
        {"ソ in Shift_JIS, then a backslash", "\x83\x5C\\", 2, true},
        {"a UTF-8 folder, then 表 in Shift_JIS", "\xE5\x86\x99\xE7\x9C\x9F/\x95\x5C", 6, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // In "\x83\x5C\\" the first 0x5C belongs to the two-byte character, so the answer is the
        // final byte at index 2.
        EXPECT_EQ(LastSeparator(row.bytes), row.last);
        EXPECT_EQ(EndsWithSeparator(row.bytes), row.endsWithOne);
    }
}

}  // namespace
