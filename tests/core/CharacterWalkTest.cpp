// The rules that walk a text character by character, over the names a Linux
// desktop really has: the last "." (ReverseFind), the last separator (the
// one-file split of the file picker) and the trailing-separator test (the
// scan's search base).

#include "CharacterWalk.h"
#include "DirectoryText.h"
#include "LinuxNames.h"
#include "OpenFileResult.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CharacterWalk, RulesOnEveryKindOfName)
{
    // Each name is wrapped as "d\\" + name + ".e", so the expected positions follow from its byte
    // length: the dot is at 2 + size and the backslash at 1. These positions hold only if no byte
    // inside the name is taken for a dot or a separator.
    for (const LinuxName& row : LinuxNames()) {
        SCOPED_TRACE(row.label);
        const int nameStart = 2;
        const CString path = CString::FromBytes("d\\" + row.bytes + ".e");
        EXPECT_EQ(path.ReverseFind('.'), nameStart + static_cast<int>(row.bytes.size()));
        EXPECT_EQ(path.ReverseFind('\\'), 1);

        CString directory;
        CString name;
        // Splits at the last separator character, which must give the directory "d" and the whole
        // name with ".e" for every sample.
        SplitPickedPath(path, directory, name);
        EXPECT_EQ(directory.Bytes(), "d");
        EXPECT_EQ(name.Bytes(), row.bytes + ".e");

        const CString folder = CString::FromBytes("d/" + row.bytes);
        // "\" unless it would become the trail byte of the last character
        // ("写真\x83" would read as CP932), then "/"; either way the base ends
        // in a separator character, so its own base is itself.
        const std::string base = SearchBase(folder).Bytes();
        EXPECT_TRUE(base == folder.Bytes() + "\\" || base == folder.Bytes() + "/") << base;
        // Passing the base back in must return it unchanged, so SearchBase has to recognise the
        // separator it appended itself.
        EXPECT_EQ(SearchBase(CString::FromBytes(base)).Bytes(), base);
    }
}

TEST(CharacterWalk, NeverSplitsACharacter)
{
    for (const LinuxName& row : LinuxNames()) {
        SCOPED_TRACE(row.label);
        const std::string text = "x/" + row.bytes + "\\" + row.bytes;
        std::string rebuilt;
        // Each Character must be a view into the text itself and start exactly where the previous
        // one ended. The pieces must rebuild the text with no byte dropped, repeated or split
        // across characters.
        CharacterWalk walk(text);
        Character character;
        while (walk.Next(character)) {
            EXPECT_EQ(character.bytes.data(), text.data() + rebuilt.size());
            rebuilt += character.bytes;
        }
        EXPECT_EQ(rebuilt, text);
    }
}

TEST(CharacterWalk, ReadsEachRunOnItsOwn)
{
    struct Row {
        const char* label;
        std::string text;
        std::vector<std::string> characters;
    };
    // Different runs in one text are decoded separately: a UTF-8 folder followed by a Shift_JIS
    // name gives UTF-8 characters, then the two-byte ソ. Bytes that decode in no encoding come out
    // one per character. A C1 byte after the EUC-JP pair breaks the run, so even that pair comes
    // out as single bytes.
    const Row rows[] = {
        {"UTF-8", Utf8(u8"ソ\\a"), {Utf8(u8"ソ"), "\\", "a"}},
        {"Shift_JIS: 0x5C is a trail byte", "\x83\x5C\\a", {"\x83\x5C", "\\", "a"}},
        {"a UTF-8 folder and a Shift_JIS name", Utf8(u8"写真") + "/\x83\x5C",
         {Utf8(u8"写"), Utf8(u8"真"), "/", "\x83\x5C"}},
        {"neither: undecodable bytes stand alone", "\x83\\" + Utf8(u8"あ") + "\xFF",
         {"\x83", "\\", Utf8(u8"あ"), "\xFF"}},
        {"a lead byte at the end", "a\x83", {"a", "\x83"}},
        {"EUC-JP: two bytes a kanji", "\xC5\xEC\xB5\xFE.t", {"\xC5\xEC", "\xB5\xFE", ".", "t"}},
        {"EUC-JP: half-width kana after 0x8E, JIS X 0212 after 0x8F", "\x8E\xB1\x8F\xB0\xA1\xC5\xEC",
         {"\x8E\xB1", "\x8F\xB0\xA1", "\xC5\xEC"}},
        {"a C1 byte is no EUC-JP character", "\xC5\xEC\x85", {"\xC5", "\xEC", "\x85"}},
        {"empty", "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        std::vector<std::string> characters;
        CharacterWalk walk(row.text);
        Character character;
        while (walk.Next(character))
            characters.emplace_back(character.bytes);
        EXPECT_EQ(characters, row.characters);
    }
}

// Shift_JIS names read as Shift_JIS, the others as what they are, where the
// bytes would also decode otherwise.
TEST(CharacterWalk, ShiftJisNamesStayShiftJis)
{
    struct Row {
        const char* label;
        std::string text;
        Encoding encoding;
    };
    // Only characters whose first byte is 0x80 or above are checked, because ASCII reads the same
    // in every encoding. Each row gives the encoding the walk must pick where the bytes would also
    // decode another way.
    const Row rows[] = {
        {"ソフト", "\x83\x5C\x83\x74\x83\x67", Encoding::Cp932},
        {"表", "\x95\x5C", Encoding::Cp932},
        {"写真", "\x8E\xCA\x90\x5E", Encoding::Cp932},
        {"half-width ｶﾞｲﾄﾞ, which EUC-JP cannot read", "\xB6\xDE\xB2\xC4\xDE", Encoding::Cp932},
        {"EUC-JP 東京, no CP932", "\xC5\xEC\xB5\xFE", Encoding::EucJp},
        {"EUC-JP あ, not half-width ､｢", "\xA4\xA2", Encoding::EucJp},
        {"Latin-1 é between letters, not a kanji", "caf\xE9s", Encoding::Cp1252},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        CharacterWalk walk(row.text);
        Character character;
        while (walk.Next(character)) {
            if (static_cast<unsigned char>(character.bytes[0]) >= 0x80)
                EXPECT_EQ(character.encoding, row.encoding);
        }
    }
    // Every sample whose label contains "Shift_JIS" must walk wholly as Cp932. The loop checks
    // every character, so even the ASCII ones must report Cp932.
    for (const LinuxName& name : LinuxNames()) {
        SCOPED_TRACE(name.label);
        const std::string label = name.label;
        if (label.find("Shift_JIS") == std::string::npos)
            continue;
        CharacterWalk walk(name.bytes);
        Character character;
        while (walk.Next(character))
            EXPECT_EQ(character.encoding, Encoding::Cp932);
    }
}

TEST(CharacterWalk, BackslashAndSlashAreTheOnlySeparators)
{
    struct Row {
        const char* label;
        std::string folder;
        std::string base;
    };
    // A backslash that already follows ソ or an undecodable byte counts as a separator, so nothing
    // is added. A text cut inside a Shift_JIS character gets "/", while the complete EUC-JP 東京
    // still gets "\\".
    const Row rows[] = {
        {"empty means the root", "", "\\"},
        {"ends in a backslash", "C:\\photos\\", "C:\\photos\\"},
        {"ends in a slash", "/home/me/", "/home/me/"},
        {"a Shift_JIS folder ending in ソ", "/x/\x83\x5C", "/x/\x83\x5C\\"},
        {"a backslash after a Shift_JIS ソ", "\x83\x5C\\", "\x83\x5C\\"},
        {"a backslash after an undecodable byte", "\x83\xFF\\", "\x83\xFF\\"},
        {"EUC-JP ending in a byte CP932 leads with: a slash, not a trail byte", "/x/\xB8\xF5", "/x/\xB8\xF5/"},
        {"cut inside a Shift_JIS character: a slash", "/x/a\x83", "/x/a\x83/"},
        {"EUC-JP 東京 takes a backslash", "/x/\xC5\xEC\xB5\xFE", "/x/\xC5\xEC\xB5\xFE\\"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(SearchBase(CString::FromBytes(row.folder)).Bytes(), row.base);
    }
}

}  // namespace
