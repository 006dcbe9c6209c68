/*
 * Splits byte texts into characters at each "/" and gives each run a reading. A run is UTF-8 when
 * it passes the strict decoder here; otherwise it takes the program's ReadRun verdict, checked
 * against glibc iconv. Each run's bytes are then divided by that reading's rules. Every query
 * below builds on Characters.
 */
#include "TextOracle.h"

#include "FuzzCheck.h"
#include "NameReading.h"

#include <iconv.h>

#include <cerrno>

#include <algorithm>
#include <string>

namespace oracle {
namespace {

// These are the CP932 lead bytes; any other byte is a character on its own.
bool IsLead(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The sequence length a first byte announces, 0 for a byte no sequence starts with.
int AnnouncedLength(unsigned char first)
{
    if (first < 0x80)
        return 1;
    // The masks only test the prefix bits, so 0xC0 and 0xC1 announce 2 and 0xF5..0xF7 announce 4.
    // Overlong and too-large values are left to DecodeUtf8's range check.
    if ((first & 0xE0) == 0xC0)
        return 2;
    if ((first & 0xF0) == 0xE0)
        return 3;
    if ((first & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// Length of the well-formed sequence at the start of text, or 0.
std::size_t SequenceAt(std::string_view text)
{
    // Takes the shortest length, 1 to 4, that decodes to exactly one code point. A stray
    // continuation byte or a cut sequence gives 0, which AddRun treats as a one-byte character.
    for (std::size_t length = 1; length <= std::min<std::size_t>(4, text.size()); ++length) {
        const std::optional<std::vector<char32_t>> points = DecodeUtf8(text.substr(0, length));
        if (points && points->size() == 1)
            return length;
    }
    return 0;
}

std::size_t Cp932Length(std::string_view text)
{
    // A lead byte as the last byte of the run counts as one byte, since no trail byte follows it.
    return IsLead(static_cast<unsigned char>(text[0])) && text.size() >= 2 ? 2 : 1;
}

// The byte length of each character glibc reads in an EUC-JP run, asking for
// one UTF-32 character at a time; nullopt when the run does not convert
// wholly.
std::optional<std::vector<std::size_t>> EucJpLengths(std::string_view run)
{
    static const iconv_t decoder = iconv_open("UTF-32LE", "EUC-JP");
    // Resetting the shared decoder's state keeps leftover input from one call out of the next.
    iconv(decoder, nullptr, nullptr, nullptr, nullptr);
    std::string in(run);
    char* source = in.data();
    size_t sourceLeft = in.size();
    std::vector<std::size_t> lengths;
    while (sourceLeft > 0) {
        // A four-byte output buffer makes iconv stop after each character with E2BIG, so the bytes
        // consumed in one round give one character's length.
        char out[4];
        char* target = out;
        size_t targetLeft = sizeof out;
        const size_t before = sourceLeft;
        const size_t result = iconv(decoder, &source, &sourceLeft, &target, &targetLeft);
        if (targetLeft != 0 || sourceLeft == before)
            return std::nullopt;  // an invalid or cut sequence
        // E2BIG is the expected stop after one character. Any other error with bytes left fails
        // the run.
        if (result == static_cast<size_t>(-1) && sourceLeft > 0 && errno != E2BIG)
            return std::nullopt;
        const std::size_t length = before - sourceLeft;
        if (length == 1 && static_cast<unsigned char>(in[in.size() - before]) >= 0x80)
            return std::nullopt;  // glibc's C1 controls do not count as EUC-JP
        lengths.push_back(length);
    }
    return lengths;
}

// A whole run converted to UTF-8 from the encoding, or nullopt.
std::optional<std::string> RunToUtf8(const char* encoding, std::string_view run)
{
    const iconv_t decoder = iconv_open("UTF-8", encoding);
    std::string in(run);
    // If this buffer ran out, iconv would return -1 and the run would count as not converting.
    std::string out(run.size() * 4 + 4, '\0');
    char* source = in.data();
    size_t sourceLeft = in.size();
    char* target = out.data();
    size_t targetLeft = out.size();
    const size_t result = iconv(decoder, &source, &sourceLeft, &target, &targetLeft);
    iconv_close(decoder);
    if (result == static_cast<size_t>(-1) || sourceLeft != 0)
        return std::nullopt;
    out.resize(out.size() - targetLeft);
    return out;
}

bool DecodesAsCp932(std::string_view run)
{
    std::size_t i = 0;
    while (i < run.size()) {
        // Uses the same lead-byte split as AddRun and asks iconv for each piece, so one invalid
        // trail byte fails the whole run.
        const std::size_t length = Cp932Length(run.substr(i));
        if (!DecodeCp932(run.substr(i, length)))
            return false;
        i += length;
    }
    return true;
}

void AddRun(std::string_view text, std::size_t start, std::size_t end, std::vector<Character>& characters)
{
    const std::string_view run = text.substr(start, end - start);
    const Reading reading = ReadingOf(run);
    if (reading == Reading::EucJp) {
        std::size_t i = start;
        // Dereferenced without a check: ReadingOf returns EucJp only after requiring EucJpLengths
        // to succeed.
        const std::vector<std::size_t> lengths = *EucJpLengths(run);
        for (const std::size_t length : lengths) {
            characters.push_back({i, length});
            i += length;
        }
        return;
    }
    std::size_t i = 0;
    while (i < run.size()) {
        std::size_t length = 1;
        // Cp1252 takes one byte per character. Utf8 and Mixed both go through SequenceAt, and a
        // mixed run falls back to single bytes where no sequence starts.
        if (reading == Reading::Cp932)
            length = Cp932Length(run.substr(i));
        else if (reading == Reading::Cp1252)
            length = 1;
        else if (const std::size_t sequence = SequenceAt(run.substr(i)); sequence > 0)
            length = sequence;
        characters.push_back({start + i, length});
        i += length;
    }
}

}  // namespace

std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text)
{
    // kSmallest[length] is the lowest code point each length may encode. C0 80 decodes to 0, which
    // is below 0x80, so it is rejected as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::vector<char32_t> points;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto first = static_cast<unsigned char>(text[i]);
        const int length = AnnouncedLength(first);
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size())
            return std::nullopt;
        // 0x7F >> length keeps the lead byte's payload bits: 5 for two bytes, 4 for three, 3 for
        // four.
        char32_t point = length == 1 ? first : first & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

std::optional<char32_t> DecodeCp932(std::string_view character)
{
    static const iconv_t decoder = iconv_open("UTF-8", "CP932");
    iconv(decoder, nullptr, nullptr, nullptr, nullptr);
    std::string in(character);
    char out[16];
    char* source = in.data();
    size_t sourceLeft = in.size();
    char* target = out;
    size_t targetLeft = sizeof out;
    if (iconv(decoder, &source, &sourceLeft, &target, &targetLeft) == static_cast<size_t>(-1) || sourceLeft != 0)
        return std::nullopt;
    // Requiring exactly one code point rejects a byte pair that iconv maps to several code points,
    // and also an empty input.
    const std::optional<std::vector<char32_t>> points = DecodeUtf8(std::string_view(out, target - out));
    if (!points || points->size() != 1)
        return std::nullopt;
    return points->front();
}

Reading ReadingOf(std::string_view run)
{
    // UTF-8 is tried first, so a valid UTF-8 run never reaches ReadRun. A Utf8 verdict from
    // ReadRun after that counts as a failure.
    if (IsValidUtf8(run))
        return Reading::Utf8;
    switch (ReadRun(run, FolderLean::None)) {
    case ::Reading::Cp932:
        FUZZ_REQUIRE(DecodesAsCp932(run), "a run is read as CP932 that does not convert from it");
        return Reading::Cp932;
    case ::Reading::EucJp:
        FUZZ_REQUIRE(EucJpLengths(run).has_value(), "a run is read as EUC-JP that does not convert from it");
        return Reading::EucJp;
    case ::Reading::Cp1252:
        FUZZ_REQUIRE(RunToUtf8("CP1252", run).has_value(), "a run is read as Windows-1252 that does not convert from it");
        return Reading::Cp1252;
    case ::Reading::Utf8:
        FUZZ_REQUIRE(false, "a run that is not UTF-8 is read as UTF-8");
        return Reading::Utf8;
    case ::Reading::Mixed:
        return Reading::Mixed;
    }
    return Reading::Mixed;
}

std::optional<std::string> DecodedUtf8(std::string_view text)
{
    std::string decoded;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = text.find('/', start);
        // With no slash, the count is npos and the run takes the rest of the text. A trailing "/"
        // gives an empty last run, which reads as UTF-8.
        const std::string_view run = text.substr(start, slash == std::string_view::npos ? slash : slash - start);
        std::optional<std::string> piece;
        switch (ReadingOf(run)) {
        case Reading::Utf8:
            piece = std::string(run);
            break;
        case Reading::Cp932:
            piece = RunToUtf8("CP932", run);
            break;
        case Reading::EucJp:
            piece = RunToUtf8("EUC-JP", run);
            break;
        case Reading::Cp1252:
            piece = RunToUtf8("CP1252", run);
            break;
        case Reading::Mixed:
            break;
        }
        // A Mixed run leaves piece empty, so one undecodable run fails the whole text.
        if (!piece)
            return std::nullopt;
        decoded += *piece;
        if (slash == std::string_view::npos)
            return decoded;
        decoded += '/';
        start = slash + 1;
    }
}

std::vector<Character> Characters(std::string_view text)
{
    std::vector<Character> characters;
    std::size_t start = 0;
    // The <= lets an empty text, or one ending in "/", still pass its empty final run to AddRun,
    // which adds nothing for it.
    while (start <= text.size()) {
        const std::size_t slash = std::min(text.find('/', start), text.size());
        AddRun(text, start, slash, characters);
        if (slash == text.size())
            break;
        characters.push_back({slash, 1});
        start = slash + 1;
    }
    return characters;
}

bool IsCharacterStart(std::string_view text, std::size_t position)
{
    for (const Character& character : Characters(text)) {
        if (character.start == position)
            return true;
    }
    return false;
}

bool SplitAlike(std::string_view a, std::string_view b)
{
    const std::vector<Character> x = Characters(a);
    const std::vector<Character> y = Characters(b);
    // The four-iterator form of std::equal makes a different number of characters a mismatch.
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const Character& p, const Character& q) {
        return p.start == q.start && p.length == q.length;
    });
}

bool HasCharacter(std::string_view text, char ch)
{
    for (const Character& character : Characters(text)) {
        // Only a one-byte character can match, so a CP932 trail byte equal to ch is not found.
        if (character.length == 1 && text[character.start] == ch)
            return true;
    }
    return false;
}

std::string FoldedAscii(std::string_view text)
{
    std::string folded(text);
    for (const Character& character : Characters(text)) {
        char& ch = folded[character.start];
        if (character.length == 1 && ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    }
    return folded;
}

bool EndsWithSeparatorCharacter(std::string_view text)
{
    const std::vector<Character> characters = Characters(text);
    // An empty text does not end in a separator. Neither does a text whose last character spans
    // several bytes, such as a CP932 pair ending in 0x5C.
    if (characters.empty() || characters.back().length != 1)
        return false;
    const char last = text[characters.back().start];
    return last == '\\' || last == '/';
}

}  // namespace oracle
