/*
 * Tests how raw name bytes become the text a person sees and how such names sort. DisplayUtf8 and
 * ShownForm decode bytes given as UTF-8, Shift_JIS (CP932), EUC-JP or Latin-1 into UTF-8.
 * MarkedDisplayUtf8 also makes invisible, control and direction-changing characters visible, and
 * TextFromControl maps what a field holds back to the member it shows. SortKey builds CP932-based
 * keys with ASCII letters folded; the FileList rows check the resulting order, and Cp932FormLength
 * counts a text's bytes in that form.
 */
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
    // Where a name is valid UTF-8 apart from a stray byte, its characters are kept and only that
    // byte becomes U+FFFD, rather than the whole name being read in another encoding. Likewise
    // "a\xE3\x81" is not taken as a kanji but gives "a" and one U+FFFD for each leftover byte.
    const Row rows[] = {
        {"ASCII", "a.txt", "a.txt"},
        {"UTF-8 as it is", Utf8(u8"a〜b ライブ♡ 🍣 cafe\u0301"), Utf8(u8"a〜b ライブ♡ 🍣 cafe\u0301")},
        {"Shift_JIS bytes decoded", "\x83\x5C\x83\x74\x83\x67.txt", Utf8(u8"ソフト.txt")},
        {"a Shift_JIS name in a UTF-8 folder", Utf8(u8"/写真/") + "\x95\x5C.xls", Utf8(u8"/写真/表.xls")},
        {"a byte no encoding reads", "a\x81", Utf8(u8"a\uFFFD")},
        {"UTF-8 with a stray byte keeps its characters", Utf8(u8"写真") + "\x83", Utf8(u8"写真\uFFFD")},
        {"UTF-8 cut inside a character, not a rare kanji", "a\xE3\x81", Utf8(u8"a\uFFFD\uFFFD")},
        {"neither UTF-8 nor CP932: one U+FFFD per undecodable byte", "\xE3\x81\xFF", Utf8(u8"\uFFFD\uFFFD\uFFFD")},
        {"EUC-JP bytes decoded", "\xC5\xEC\xB5\xFE.txt", Utf8(u8"東京.txt")},
        {"EUC-JP half-width katakana and JIS X 0212", "\x8E\xB1\x8F\xB0\xA1\xC5\xEC", Utf8(u8"ｱ丂東")},
        {"EUC-JP wave dash is U+301C", "\xC5\xEC\xA1\xC1", Utf8(u8"東〜")},
        {"Latin-1 decoded", "caf\xE9.txt", Utf8(u8"café.txt")},
        {"EUC-JP あ rather than half-width ､｢", "\xA4\xA2", Utf8(u8"あ")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(DisplayUtf8(row.bytes), row.shown);
        // The std::string and CString entry points must give the same text for the same bytes.
        EXPECT_EQ(ShownForm(CString::FromBytes(row.bytes)).Bytes(), row.shown);
    }
}

// One row per kind of character that draws nothing or moves others; the
// marks are for showing only, so the form a person types stays as it was.
TEST(TextForms, MarksWhatDrawsNothingOrMovesOthers)
{
    struct Row {
        const char* label;
        std::string bytes;
        std::string marked;
    };
    // Tab, line feed, escape and DEL become their control pictures. Other invisible or reordering
    // characters become ⟨U+…⟩ with their code point. A right-to-left run gets U+200E after it, so
    // a following number or extension keeps its place.
    const Row rows[] = {
        {"ASCII as it is", "a b.txt", "a b.txt"},
        {"Japanese as it is", Utf8(u8"夏休み 01.jpg"), Utf8(u8"夏休み 01.jpg")},
        {"tab: its control picture", "a\tb.txt", Utf8(u8"a␉b.txt")},
        {"line feed: its control picture", "a\nb.txt", Utf8(u8"a␊b.txt")},
        {"escape and DEL", "\x1B\x7F", Utf8(u8"␛␡")},
        {"C1 control NEL", Utf8(u8"a\u0085b"), Utf8(u8"a⟨U+0085⟩b")},
        {"right-to-left override", Utf8(u8"photo\u202Egpj.exe"), Utf8(u8"photo⟨U+202E⟩gpj.exe")},
        {"isolates", Utf8(u8"\u2067abc\u2069.txt"), Utf8(u8"⟨U+2067⟩abc⟨U+2069⟩.txt")},
        {"left-to-right and Arabic letter marks", Utf8(u8"\u200E\u061C"), Utf8(u8"⟨U+200E⟩⟨U+061C⟩")},
        {"zero-width space", Utf8(u8"a\u200Bb.txt"), Utf8(u8"a⟨U+200B⟩b.txt")},
        {"byte-order mark at the start", Utf8(u8"\uFEFFabc.txt"), Utf8(u8"⟨U+FEFF⟩abc.txt")},
        {"soft hyphen", Utf8(u8"a\u00ADb"), Utf8(u8"a⟨U+00AD⟩b")},
        {"line and paragraph separators", Utf8(u8"x\u2028evil\u2029.txt"), Utf8(u8"x⟨U+2028⟩evil⟨U+2029⟩.txt")},
        {"a tag character beyond the BMP", Utf8(u8"a\U000E0041"), Utf8(u8"a⟨U+E0041⟩")},
        {"a U+FFFD in the name is not an undecodable byte", Utf8(u8"a\uFFFDb"), Utf8(u8"a⟨U+FFFD⟩b")},
        {"an undecodable byte: U+FFFD", "a\x81", Utf8(u8"a\uFFFD")},
        {"a control in a Shift_JIS name", "\x83\x5C\t", Utf8(u8"ソ␉")},
        {"Hebrew: a mark after it keeps the number in its place", Utf8(u8"שלום 2.txt"), Utf8(u8"שלום\u200E 2.txt")},
        {"Hebrew words keep their phrase", Utf8(u8"פרק שלום.txt"), Utf8(u8"פרק שלום\u200E.txt")},
        {"Arabic at the end", Utf8(u8"a مرحبا"), Utf8(u8"a مرحبا\u200E")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(MarkedDisplayUtf8(row.bytes), row.marked);
        // The plain display form never carries ⟨ marks; marking happens only in MarkedDisplayUtf8.
        EXPECT_EQ(DisplayUtf8(row.bytes).find(Utf8(u8"⟨")), std::string::npos);
        const CString member = CString::FromBytes(row.bytes);
        // A field that shows the marked form and still holds it unchanged gives back the member's
        // own bytes, not the marked text.
        EXPECT_EQ(TextFromControl(member, row.marked, TextShown::Marked), member);
    }
}

// The names that passed for others: every one of a group shows apart.
TEST(TextForms, LookAlikeNamesShowApart)
{
    struct Group {
        const char* label;
        std::vector<std::string> names;
    };
    const Group groups[] = {
        {"an override hiding .exe", {Utf8(u8"photo\u202Egpj.exe"), "photoexe.jpg", "photogpj.exe"}},
        {"zero-width space", {Utf8(u8"a\u200Bb.txt"), "ab.txt"}},
        {"isolates", {Utf8(u8"\u2067abc\u2069.txt"), "abc.txt"}},
        {"tab, line feed, U+FFFD, an undecodable byte",
         {"a\tb.txt", "a\nb.txt", Utf8(u8"a\uFFFDb.txt"), "a\xFF" "b.txt"}},
        {"a line separator hiding the rest", {Utf8(u8"x\u2028evil.txt"), "x", "xevil.txt"}},
        {"a number after Hebrew", {Utf8(u8"שלום 2.txt"), Utf8(u8"2 שלום.txt")}},
        {"a byte-order mark", {Utf8(u8"\uFEFFabc.txt"), "abc.txt"}},
    };
    for (const Group& group : groups) {
        SCOPED_TRACE(group.label);
        // Every pair i < j in a group is compared, so each name must differ from all the others
        // once marked; the failure message names the pair.
        for (size_t i = 0; i < group.names.size(); ++i) {
            for (size_t j = i + 1; j < group.names.size(); ++j)
                EXPECT_NE(MarkedDisplayUtf8(group.names[i]), MarkedDisplayUtf8(group.names[j])) << i << " " << j;
        }
    }
}

// A field shows one form; the other form of the same member is an edit.
TEST(TextForms, AFieldGivesBackItsMemberOnlyInTheFormItShows)
{
    const CString member(u8"a\u200Bb.txt");
    EXPECT_EQ(TextFromControl(member, Utf8(u8"a\u200Bb.txt")), member);
    EXPECT_EQ(TextFromControl(member, Utf8(u8"a⟨U+200B⟩b.txt"), TextShown::Marked), member);
    // The same text in the other kind of field is taken as typed, so a literal ⟨U+200B⟩ typed into
    // a plain field stays those characters, and a raw U+200B in a marked field stays that
    // character.
    EXPECT_EQ(TextFromControl(member, Utf8(u8"a⟨U+200B⟩b.txt")).Bytes(), Utf8(u8"a⟨U+200B⟩b.txt"));
    EXPECT_EQ(TextFromControl(member, Utf8(u8"a\u200Bb.txt"), TextShown::Marked).Bytes(), Utf8(u8"a\u200Bb.txt"));
}

TEST(TextForms, ReplacementCharacterAsACharacter)
{
    struct Row {
        const char* label;
        std::string text;
        bool holds;
    };
    const Row rows[] = {
        {"re-entered caf\xE9", Utf8(u8"caf\uFFFD.txt"), true},
        {"re-entered EUC-JP that did not read", Utf8(u8"\uFFFD\uFFFD.txt"), true},
        {"an undecodable byte is no U+FFFD", "caf\xE9.txt", false},
        {"U+FFFD next to an undecodable byte", "\xFF" + Utf8(u8"\uFFFD"), true},
        {"plain", Utf8(u8"夏.写真"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Only an encoded U+FFFD counts. A byte that fails to decode and is shown as U+FFFD does
        // not, so "caf\xE9.txt" is false while a re-entered café holding U+FFFD is true.
        EXPECT_EQ(HoldsReplacementCharacter(row.text), row.holds);
    }
}

// Fills a FileList and reads its entries back by index, which gives the order in which the list
// keeps them.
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
    // Ties stay in the order they were added: A and a fold equal and A came first, and b came
    // before B. Characters without a CP932 form order by code point, é U+00E9 before ♡ U+2661
    // before 🍣 U+1F363, and an undecodable byte comes after them all.
    const Row rows[] = {
        {"A and a together, in the order they came", {"b", "A", "a", "B"}, {"A", "a", "b", "B"}},
        {"by CP932 bytes: ASCII, kana, kanji in JIS order, half-width katakana (0xB1) after 0x8A",
         {Utf8(u8"漢"), Utf8(u8"か"), Utf8(u8"ｱ"), Utf8(u8"カ"), "z", Utf8(u8"亜")},
         {"z", Utf8(u8"か"), Utf8(u8"カ"), Utf8(u8"亜"), Utf8(u8"漢"), Utf8(u8"ｱ")}},
        {"U+301C sorts as JIS's wave dash, beside CP932's tilde U+FF5E, ties in the order they came",
         {Utf8(u8"夏〜"), Utf8(u8"夏漢"), Utf8(u8"夏～"), Utf8(u8"夏")},
         {Utf8(u8"夏"), Utf8(u8"夏〜"), Utf8(u8"夏～"), Utf8(u8"夏漢")}},
        {"characters without a CP932 form by code point, then undecodable bytes",
         {"\x81", Utf8(u8"🍣"), Utf8(u8"♡"), Utf8(u8"é")},
         {Utf8(u8"é"), Utf8(u8"♡"), Utf8(u8"🍣"), "\x81"}},
        {"EUC-JP bytes sort as their characters (東 0x938C after 亜 0x889F)",
         {"\xC5\xEC\xB5\xFE", Utf8(u8"亜"), Utf8(u8"あ")}, {Utf8(u8"あ"), Utf8(u8"亜"), "\xC5\xEC\xB5\xFE"}},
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

// CP932 maps these seven elsewhere than JIS X 0208 does; each sorts by its
// JIS code, where the CP932 character it stands beside sorts.
TEST(TextForms, JisCharactersSortByTheirJisCode)
{
    struct Row {
        const char* label;
        const char8_t* character;
        const char8_t* cp932Twin;
        std::string key;
    };
    const Row rows[] = {
        {"wave dash U+301C", u8"〜", u8"～", "\x81\x60"},
        {"double vertical line U+2016", u8"\u2016", u8"\u2225", "\x81\x61"},
        {"minus sign U+2212", u8"\u2212", u8"\uFF0D", "\x81\x7C"},
        {"cent sign U+00A2", u8"¢", u8"￠", "\x81\x91"},
        {"pound sign U+00A3", u8"£", u8"￡", "\x81\x92"},
        {"not sign U+00AC", u8"¬", u8"￢", "\x81\xCA"},
        {"em dash U+2014", u8"\u2014", u8"\u2015", "\x81\x5C"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // The JIS character and the CP932 one beside it must give identical key bytes, so the pair
        // sorts as one.
        EXPECT_EQ(SortKey(Utf8(row.character)), row.key);
        EXPECT_EQ(SortKey(Utf8(row.cp932Twin)), row.key);
    }
}

// std::string::compare promises only a sign, so its result is reduced to -1, 0 or 1 before
// comparing.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

TEST(TextForms, KeysFoldAsciiLettersOnly)
{
    struct Row {
        const char* label;
        std::string a;
        std::string b;
        int sign;
    };
    // Folding is to lower case, so "_" (0x5F) sorts before "A", which folds to 'a' (0x61), and "Z"
    // sorts after "_". Only single-byte ASCII letters fold, so a trail byte 0x41 inside a
    // double-byte character and full-width letters are left as they are.
    const Row rows[] = {
        {"case differs", "Photo.JPG", "photo.jpg", 0},
        {"letters across case", "a", "B", -1},
        {"letters across case, reversed", "B", "a", 1},
        {"shorter prefix first", "ab", "ABC", -1},
        {"both empty", "", "", 0},
        {"folds to lower case: _ before A", "_", "A", -1},
        {"folds to lower case: z after _", "Z", "_", 1},
        {"trail byte 0x41 not folded (ア vs ヂ)", "\x83\x41", "\x83\x61", -1},
        {"letter after a double-byte character folds", Utf8(u8"アA"), Utf8(u8"アa"), 0},
        {"Shift_JIS and UTF-8 ソ are equal", "\x83\x5C", Utf8(u8"ソ"), 0},
        {"bytes compare unsigned", Utf8(u8"亜"), "a", 1},
        {"half-width katakana after ASCII", Utf8(u8"ｱ"), "z", 1},
        {"full-width letters do not fold", Utf8(u8"Ａ"), Utf8(u8"ａ"), -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Sign(SortKey(row.a).compare(SortKey(row.b))), row.sign);
        // Swapping the operands must flip the sign, which checks that the keys give a consistent
        // order.
        EXPECT_EQ(Sign(SortKey(row.b).compare(SortKey(row.a))), -row.sign);
    }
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
        // Counts bytes as CP932 would store the text: "写真.jpg" is 2 + 2 + 4 = 8 bytes where UTF-8
        // needs 10. A character with no CP932 form and an undecodable byte each count two, and a
        // NUL counts one.
        EXPECT_EQ(Cp932FormLength(row.text), row.length);
    }
}

}  // namespace
