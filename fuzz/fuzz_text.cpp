// A text's own bytes, whatever they are, through everything the program
// derives from them: the character walk, the form a person sees and what a
// control gives back, the sort key and the code-page length.
//
// Input: three texts separated by NULs; the first two bytes also name a CP932
// code for the tables.

#include "CString.h"
#include "CharacterWalk.h"
#include "Cp932.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "TextForms.h"
#include "TextOracle.h"
#include "VisibleMarks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

void CheckWalk(std::string_view text)
{
    std::vector<oracle::Character> walked;
    CharacterWalk walk(text);
    Character character;
    std::size_t next = 0;
    while (walk.Next(character)) {
        const std::size_t start = static_cast<std::size_t>(character.bytes.data() - text.data());
        FUZZ_REQUIRE(start == next && !character.bytes.empty(), "the walk skips or repeats bytes");
        walked.push_back({start, character.bytes.size()});
        next = start + character.bytes.size();
    }
    FUZZ_REQUIRE(next == text.size(), "the walk stops before the end");
    const std::vector<oracle::Character> expected = oracle::Characters(text);
    FUZZ_REQUIRE(walked.size() == expected.size(), "the walk finds another number of characters");
    for (std::size_t k = 0; k < walked.size(); ++k) {
        FUZZ_REQUIRE(walked[k].start == expected[k].start && walked[k].length == expected[k].length,
                     "the walk splits the text elsewhere than its reading does");
        // A run read as UTF-8, or mixed, is never cut inside a sequence: a
        // character longer than one byte is exactly one code point.
        const std::string_view bytes = text.substr(walked[k].start, walked[k].length);
        if (walked[k].length > 1 && oracle::IsValidUtf8(bytes))
            FUZZ_REQUIRE(oracle::DecodeUtf8(bytes)->size() == 1, "a character holds two code points");
    }
}

void CheckDisplay(const std::string& text, const std::string& other)
{
    const std::string shown = DisplayUtf8(text);
    FUZZ_REQUIRE(oracle::IsValidUtf8(shown), "what is shown is not UTF-8");
    FUZZ_REQUIRE(DisplayUtf8(shown) == shown, "what is shown shows otherwise again");
    if (oracle::IsValidUtf8(text))
        FUZZ_REQUIRE(shown == text, "UTF-8 is not shown as it is");
    FUZZ_REQUIRE(ShownForm(CString::FromBytes(text)).Bytes() == shown, "the retyped form is not what is shown");

    // Through a control and back: unchanged, the bytes stay; edited, the
    // control's text is taken.
    const CString member = CString::FromBytes(text);
    FUZZ_REQUIRE(TextFromControl(member, shown) == member, "a text passing through a control unchanged loses its bytes");
    const std::string edited = DisplayUtf8(other);
    if (edited != shown)
        FUZZ_REQUIRE(TextFromControl(member, edited).Bytes() == edited, "an edited field does not give its text");

    // Where a name is only looked at: every character that draws nothing or
    // moves others has a mark, but the left-to-right marks set after
    // right-to-left letters (and U+FFFD, which stands for an undecodable
    // byte there); and the field still gives its member back.
    const std::string marked = MarkedDisplayUtf8(text);
    FUZZ_REQUIRE(oracle::IsValidUtf8(marked), "what is shown marked is not UTF-8");
    const std::vector<char32_t> markedPoints = *oracle::DecodeUtf8(marked);
    for (const char32_t codePoint : markedPoints)
        FUZZ_REQUIRE(codePoint == 0x200E || codePoint == 0xFFFD || !NeedsVisibleMark(codePoint),
                     "a character shown marked draws nothing");
    FUZZ_REQUIRE(TextFromControl(member, marked, TextShown::Marked) == member,
                 "a text passing through a read-only field unchanged loses its bytes");
    bool plain = true;
    const std::vector<char32_t> shownPoints = *oracle::DecodeUtf8(shown);
    for (const char32_t codePoint : shownPoints)
        plain = plain && !NeedsVisibleMark(codePoint) && !IsRightToLeftLetter(codePoint);
    if (plain)
        FUZZ_REQUIRE(marked == shown, "a name with nothing to mark is shown otherwise where it is looked at");
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

void CheckOrder(const std::string& a, const std::string& b, const std::string& c)
{
    const CString x = CString::FromBytes(a);
    const CString y = CString::FromBytes(b);
    const CString z = CString::FromBytes(c);
    const std::string ka = SortKey(a);
    const std::string kb = SortKey(b);
    const std::string kc = SortKey(c);
    FUZZ_REQUIRE(SortKey(std::string(a)) == ka, "the key of a text changes");
    if (oracle::SplitAlike(a, oracle::FoldedAscii(a)))
        FUZZ_REQUIRE(SortKey(oracle::FoldedAscii(a)) == ka, "letter case changes the key");
    FUZZ_REQUIRE(Sign(x.CompareNoCase(y)) == Sign(ka.compare(kb)), "CompareNoCase orders otherwise than the keys");
    FUZZ_REQUIRE(Sign(x.CompareNoCase(y)) == -Sign(y.CompareNoCase(x)), "CompareNoCase is not antisymmetric");
    FUZZ_REQUIRE((a == b) <= (ka == kb), "equal texts with different keys");
    if (x.CompareNoCase(y) <= 0 && y.CompareNoCase(z) <= 0)
        FUZZ_REQUIRE(x.CompareNoCase(z) <= 0, "CompareNoCase is not transitive");
    FUZZ_REQUIRE(x.BeginsWithNoCase(y) == ka.starts_with(kb), "the prefix search disagrees with the keys");
    if (oracle::IsValidUtf8(a) && oracle::IsValidUtf8(b))
        FUZZ_REQUIRE(CString::FromBytes(a + b).BeginsWithNoCase(x), "a text does not begin with its own beginning");
}

void CheckLength(std::string_view text)
{
    const std::size_t characters = oracle::Characters(text).size();
    const std::size_t length = Cp932FormLength(text);
    FUZZ_REQUIRE(length >= characters && length <= 2 * characters, "a character counts other than one or two bytes");
}

void CheckTables(std::string_view input)
{
    if (input.size() < 2)
        return;
    const auto high = static_cast<unsigned char>(input[0]);
    const auto low = static_cast<unsigned char>(input[1]);
    const bool pair = cp932::IsLeadByte(high);
    const std::uint16_t code = pair ? static_cast<std::uint16_t>(high << 8 | low) : high;
    const std::optional<char32_t> decoded = cp932::Decode(code);
    const std::optional<char32_t> expected = oracle::DecodeCp932(input.substr(0, pair ? 2 : 1));
    FUZZ_REQUIRE(decoded == expected, "the table decodes a code otherwise than iconv");
    if (!decoded)
        return;
    const std::optional<std::uint16_t> exact = cp932::ExactCode(*decoded);
    if (exact)
        FUZZ_REQUIRE(cp932::Decode(*exact) == decoded, "an exact code does not decode to its character");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    CheckTables(input.Rest());
    const std::string a(input.Piece());
    const std::string b(input.Piece());
    const std::string c(input.Rest());
    for (const std::string* text : {&a, &b, &c}) {
        CheckWalk(*text);
        CheckLength(*text);
    }
    CheckDisplay(a, b);
    CheckOrder(a, b, c);
    return 0;
}
