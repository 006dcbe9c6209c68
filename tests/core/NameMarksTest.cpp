// What is drawn over a name beside its characters, and that twins (names
// that would otherwise look the same) are drawn differently.

#include "NameMarks.h"

#include "Encoded.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Splits well-formed UTF-8 into one string per code point, taking the length from the lead byte:
// below 0x80 one byte, below 0xE0 two, below 0xF0 three, otherwise four; 夏 begins with 0xE5 and so
// takes three.
std::vector<std::string> CodePointsOf(const std::string& utf8)
{
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.push_back(utf8.substr(i, length));
        i += length;
    }
    return characters;
}

// The name as drawn, written out: a label in the place of its character,
// [label] for a code in its box, ⟦…⟧ around letters marked as built from
// pieces (⟦…⟧! when stacked), and the tag after the name.
std::string Drawn(const ShownName& shown)
{
    const std::vector<std::string> characters = CodePointsOf(shown.text);
    std::string drawn;
    std::size_t next = 0;
    // Marks are taken in order. Their first and count fields index code points, not bytes, so each
    // mark must start at or after the end of the one before it.
    for (const NameMark& mark : shown.marks) {
        // Copies the unmarked characters before this mark as they are.
        for (; next < mark.first; ++next)
            drawn += characters[next];
        std::string covered;
        for (std::size_t i = mark.first; i < mark.first + mark.count; ++i)
            covered += characters[i];
        switch (mark.kind) {
        case MarkKind::Picture:
        // A picture or edge-space mark is drawn by its label alone, in place of every character it
        // covers.
        case MarkKind::EdgeSpace:
            drawn += mark.label;
            break;
        case MarkKind::Code:
            drawn += "[" + mark.label + "]";
            break;
        // Decomposed and stacked marks keep the covered characters, so the drawing shows which
        // letters were built from pieces.
        case MarkKind::Decomposed:
            drawn += "⟦" + covered + "⟧";
            break;
        case MarkKind::Stacked:
            drawn += "⟦" + covered + "⟧!";
            break;
        }
        // Skips past the covered characters; the loop after the marks copies whatever follows the
        // last one.
        next = mark.first + mark.count;
    }
    for (; next < characters.size(); ++next)
        drawn += characters[next];
    // A tag is written only when ShowName set one, so in these rows UTF-8 names end without
    // brackets.
    if (!shown.tag.empty())
        drawn += " [" + shown.tag + "]";
    return drawn;
}

TEST(NameMarks, DrawsWhatWouldOtherwiseNotShow)
{
    struct Row {
        const char* label;
        std::string bytes;
        std::string drawn;
    };
    // Each row gives raw name bytes and the expected drawing. A U+FFFD of the name's own is marked
    // as a code, but one that replaces an undecodable byte is not, and the twin test below needs
    // these two to differ.
    const Row rows[] = {
        {"a plain name", "a b.txt", "a b.txt"},
        {"Japanese", Utf8(u8"夏休み　01.jpg"), Utf8(u8"夏休み　01.jpg")},
        {"a tab", "a\tb", Utf8(u8"a␉b")},
        {"a right-to-left override", Utf8(u8"photo\u202Egpj.exe"), "photo[U+202E]gpj.exe"},
        {"a zero-width space", Utf8(u8"a\u200Bb"), "a[U+200B]b"},
        {"a U+FFFD of the name's own", Utf8(u8"a\uFFFD"), "a[U+FFFD]"},
        {"an undecodable byte: U+FFFD, unmarked", "a\x81", Utf8(u8"a\uFFFD")},
        {"a trailing space", "end ", Utf8(u8"end␣")},
        {"a leading space", " end", Utf8(u8"␣end")},
        {"spaces only", "   ", Utf8(u8"␣␣␣")},
        {"a no-break space anywhere", Utf8(u8"a\u00A0b"), "a[U+00A0]b"},
        {"an ideographic space at the end", Utf8(u8"夏\u3000"), Utf8(u8"夏[U+3000]")},
        {"decomposed が, as a Mac writes it", Utf8(u8"か\u3099.txt"), Utf8(u8"⟦か\u3099⟧.txt")},
        {"composed が", Utf8(u8"が.txt"), Utf8(u8"が.txt")},
        {"decomposed é", Utf8(u8"cafe\u0301"), Utf8(u8"caf⟦e\u0301⟧")},
        {"decomposed ế, two accents that compose", Utf8(u8"e\u0302\u0301"), Utf8(u8"⟦e\u0302\u0301⟧")},
        {"decomposed Hangul 한", Utf8(u8"\u1112\u1161\u11AB"), Utf8(u8"⟦\u1112\u1161\u11AB⟧")},
        {"stacked marks", Utf8(u8"Z\u0351\u0352\u0357"), Utf8(u8"⟦Z\u0351\u0352\u0357⟧!")},
        {"Shift_JIS", Encoded(u8"ソフト.txt", "CP932"), Utf8(u8"ソフト.txt [SJIS]")},
        {"EUC-JP", Encoded(u8"ソフト.txt", "EUC-JP"), Utf8(u8"ソフト.txt [EUC]")},
        {"Latin-1", Encoded(u8"Français", "CP1252"), Utf8(u8"Français [Latin-1]")},
        {"a control in a Shift_JIS name", Encoded(u8"ソ", "CP932") + "\t", Utf8(u8"ソ␉ [SJIS]")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Drawing the result turns any mismatch of marks, labels or tag into a readable string
        // difference.
        EXPECT_EQ(Drawn(ShowName(row.bytes)), row.drawn);
    }
}

// Each pair shows the same characters, or the same nothing, without marks.
TEST(NameMarks, TwinsAreDrawnApart)
{
    struct Row {
        const char* label;
        std::string one;
        std::string other;
    };
    const Row rows[] = {
        {"が composed and decomposed", Utf8(u8"が"), Utf8(u8"か\u3099")},
        {"é composed and decomposed", Utf8(u8"caf\u00E9"), Utf8(u8"cafe\u0301")},
        {"ソフト in UTF-8 and in Shift_JIS", Utf8(u8"ソフト"), Encoded(u8"ソフト", "CP932")},
        {"ソフト in Shift_JIS and in EUC-JP", Encoded(u8"ソフト", "CP932"), Encoded(u8"ソフト", "EUC-JP")},
        {"Français in UTF-8 and in Latin-1", Utf8(u8"Français"), Encoded(u8"Français", "CP1252")},
        {"a trailing space", "end", "end "},
        {"three spaces and four", "   ", "    "},
        {"a leading space", "a", " a"},
        {"a space and a no-break space", "a b", Utf8(u8"a\u00A0b")},
        {"a trailing space and a trailing ideographic space", "a ", Utf8(u8"a\u3000")},
        {"a zero-width space", "ab", Utf8(u8"a\u200Bb")},
        {"an undecodable byte and U+FFFD", "a\x81", Utf8(u8"a\uFFFD")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Each pair must differ once drawn. For example, end stays end, but end with a trailing
        // space becomes end␣.
        EXPECT_NE(Drawn(ShowName(row.one)), Drawn(ShowName(row.other)));
    }
}

}  // namespace
