/*
 * Checks RemoveEnclosingQuotes and SearchBase in one table, with Rule picking which one each row
 * runs. RemoveEnclosingQuotes drops one pair of quotes only when the text both starts and ends
 * with one. SearchBase gives a folder a trailing separator, and an empty folder becomes the root.
 */
#include "DirectoryText.h"

#include <gtest/gtest.h>

namespace {

enum class Rule { Unquote, SearchBase };

struct Row {
    const char* label;
    Rule rule;
    CString input;
    CString expected;
};

TEST(DirectoryText, QuotesAndSearchBase)
{
    // A lone '"' counts as both the opening and the closing quote, so it becomes empty.
    // "\"\"a\"\"" and four quotes each lose only the outer pair.
    const Row rows[] = {
        {"enclosed", Rule::Unquote, CString("\"photos\""), CString("photos")},
        {"enclosed Japanese", Rule::Unquote, CString(u8"\"C:\\写真\\ソ\""), CString(u8"C:\\写真\\ソ")},
        {"empty", Rule::Unquote, CString(""), CString("")},
        {"one quote", Rule::Unquote, CString("\""), CString("")},
        {"two quotes", Rule::Unquote, CString("\"\""), CString("")},
        {"doubled quotes lose one pair", Rule::Unquote, CString("\"\"a\"\""), CString("\"a\"")},
        {"four quotes leave two", Rule::Unquote, CString("\"\"\"\""), CString("\"\"")},
        {"quote at the start only", Rule::Unquote, CString("\"photos"), CString("\"photos")},
        {"quote at the end only", Rule::Unquote, CString("photos\""), CString("photos\"")},
        {"quotes inside", Rule::Unquote, CString("C:\\\"a\""), CString("C:\\\"a\"")},

        {"empty means the root", Rule::SearchBase, CString(""), CString("\\")},
        {"backslash alone", Rule::SearchBase, CString("\\"), CString("\\")},
        {"ends in a slash", Rule::SearchBase, CString("/home/me/"), CString("/home/me/")},
        {"ends in a backslash", Rule::SearchBase, CString("C:\\photos\\"), CString("C:\\photos\\")},
        {"no separator at the end", Rule::SearchBase, CString("C:\\photos"), CString("C:\\photos\\")},
        {"ends in the trail byte of ソ", Rule::SearchBase, CString(u8"C:\\写真\\ソ"), CString(u8"C:\\写真\\ソ\\")},
        {"only 表", Rule::SearchBase, CString(u8"表"), CString(u8"表\\")},
        {"separator after ソ", Rule::SearchBase, CString(u8"ソ\\"), CString(u8"ソ\\")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // SearchBase returns a new string, while RemoveEnclosingQuotes changes its argument in
        // place, hence the copy of the input below.
        if (row.rule == Rule::SearchBase) {
            EXPECT_EQ(SearchBase(row.input).Bytes(), row.expected.Bytes());
            continue;
        }
        CString text = row.input;
        RemoveEnclosingQuotes(text);
        EXPECT_EQ(text.Bytes(), row.expected.Bytes());
    }
}

}  // namespace
