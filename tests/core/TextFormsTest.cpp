#include "TextForms.h"

#include "FileList.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextForms, WhatAPersonSees)
{
    struct Row {
        const char* label;
        std::string bytes;
        std::string shown;
    };
    const Row rows[] = {
        {"ASCII", "a.txt", "a.txt"},
        {"UTF-8 as it is", Utf8(u8"a〜b ライブ♡ 🍣 cafe\u0301"), Utf8(u8"a〜b ライブ♡ 🍣 cafe\u0301")},
        {"Shift_JIS bytes decoded", "\x83\x5C\x83\x74\x83\x67.txt", Utf8(u8"ソフト.txt")},
        {"a Shift_JIS name in a UTF-8 folder", Utf8(u8"/写真/") + "\x95\x5C.xls", Utf8(u8"/写真/表.xls")},
        {"a lone 0xFF byte", "a\xFF" "b", Utf8(u8"a\uFFFDb")},
        {"UTF-8 with a stray byte keeps its characters", Utf8(u8"写真") + "\x83", Utf8(u8"写真\uFFFD")},
        {"bytes that decode as CP932 read so, even cut UTF-8", "a\xE3\x81", Utf8(u8"a縺")},
        {"neither UTF-8 nor CP932: one U+FFFD per undecodable byte", "\xE3\x81\xFF", Utf8(u8"\uFFFD\uFFFD\uFFFD")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(DisplayUtf8(row.bytes), row.shown);
        EXPECT_EQ(ShownForm(CString::FromBytes(row.bytes)).Bytes(), row.shown);
    }
}

std::vector<std::string> Sorted(const std::vector<std::string>& names)
{
    FileList list;
    for (const std::string& name : names)
        list.AddString(CString::FromBytes(name));
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); ++i)
        entries.push_back(list.GetText(i).Bytes());
    return entries;
}

TEST(TextForms, SortOrder)
{
    struct Row {
        const char* label;
        std::vector<std::string> added;
        std::vector<std::string> sorted;
    };
    const Row rows[] = {
        {"A and a together, in the order they came", {"b", "A", "a", "B"}, {"A", "a", "b", "B"}},
        {"by CP932 bytes: ASCII, kana, kanji in JIS order, half-width katakana (0xB1) after 0x8A",
         {Utf8(u8"漢"), Utf8(u8"か"), Utf8(u8"ｱ"), Utf8(u8"カ"), "z", Utf8(u8"亜")},
         {"z", Utf8(u8"か"), Utf8(u8"カ"), Utf8(u8"亜"), Utf8(u8"漢"), Utf8(u8"ｱ")}},
        {"U+FF5E is CP932's tilde, U+301C comes after every CP932 character",
         {Utf8(u8"a〜"), Utf8(u8"a漢"), Utf8(u8"a～")}, {Utf8(u8"a～"), Utf8(u8"a漢"), Utf8(u8"a〜")}},
        {"characters without a CP932 form by code point, then undecodable bytes",
         {"\xFF", Utf8(u8"🍣"), Utf8(u8"〜"), Utf8(u8"♡"), Utf8(u8"é")},
         {Utf8(u8"é"), Utf8(u8"♡"), Utf8(u8"〜"), Utf8(u8"🍣"), "\xFF"}},
        {"Shift_JIS bytes sort as their characters, ties stay in order",
         {Utf8(u8"ソフト"), "\x83\x5C\x83\x74\x83\x67", Utf8(u8"ア")},
         {Utf8(u8"ア"), Utf8(u8"ソフト"), "\x83\x5C\x83\x74\x83\x67"}},
        {"a trail byte 0x41 does not fold (ア before ヂ)", {Utf8(u8"ヂ"), Utf8(u8"ア")}, {Utf8(u8"ア"), Utf8(u8"ヂ")}},
        {"a shorter text first", {"ab", "a"}, {"a", "ab"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Sorted(row.added), row.sorted);
    }
}

TEST(TextForms, KeysAndComparisonsAgree)
{
    const std::vector<std::string> names = {
        "a", "A", "ab", Utf8(u8"ソ"), "\x83\x5C", Utf8(u8"〜"), Utf8(u8"🍣"), "\xFF", "\x83", "",
    };
    for (const std::string& a : names) {
        for (const std::string& b : names) {
            SCOPED_TRACE(a + " / " + b);
            const CString x = CString::FromBytes(a);
            const CString y = CString::FromBytes(b);
            const int order = x.CompareNoCase(y);
            EXPECT_EQ(order < 0, SortKey(a) < SortKey(b));
            EXPECT_EQ(order == 0, SortKey(a) == SortKey(b));
            EXPECT_EQ(x.BeginsWithNoCase(y), SortKey(a).starts_with(SortKey(b)));
        }
    }
    EXPECT_TRUE(CString(u8"ソフト.txt").BeginsWithNoCase(CString::FromBytes("\x83\x5C")));
    EXPECT_TRUE(CString("ABC.TXT").BeginsWithNoCase(CString("abc")));
    EXPECT_FALSE(CString("abc").BeginsWithNoCase(CString("abc.txt")));
}

TEST(TextForms, Cp932FormLength)
{
    struct Row {
        const char* label;
        std::string text;
        size_t length;
    };
    const Row rows[] = {
        {"ASCII and NULs", std::string("/d\0a\0\0", 6), 6},
        {"kanji: two bytes, not UTF-8's three", Utf8(u8"写真.jpg"), 8},
        {"half-width katakana: one byte", Utf8(u8"ｿﾗ"), 2},
        {"no CP932 form: two bytes each", Utf8(u8"〜♡🍣é"), 8},
        {"NFD e: the letter and its mark", Utf8(u8"e\u0301"), 3},
        {"Shift_JIS bytes as they are", "\x83\x5C\x83\x74", 4},
        {"an undecodable byte: two", "\xFF", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Cp932FormLength(row.text), row.length);
    }
}

}  // namespace
