/*
 * Decodes EUC-JP one character at a time from tables that are built on first use by asking glibc's
 * iconv about every possible code. CharacterLength splits text by its lead byte, and Decode then
 * looks the bytes up: ASCII directly, 0x8E pairs in halfWidth, row pairs in jis0208, 0x8F triples
 * in jis0212. Entries that iconv cannot decode hold kNone, which Found turns into nullopt.
 */
#include "EucJp.h"

#include <iconv.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace eucjp {
namespace {

constexpr char32_t kNone = 0xFFFFFFFF;
constexpr unsigned kFirst = 0xA1;
constexpr unsigned kRowLength = 94;  // 0xA1..0xFE
constexpr unsigned char kHalfWidthLead = 0x8E;
constexpr unsigned char kSupplementLead = 0x8F;

const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);

bool InRow(unsigned char byte)
{
    return byte >= kFirst && byte <= 0xFE;
}

std::size_t Index(unsigned char high, unsigned char low)
{
    // Row and cell both count from 0xA1, so 0xA1A1 is index 0 and 0xFEFE is 93 × 94 + 93 = 8835,
    // the last of 94 × 94 entries.
    return (high - kFirst) * kRowLength + (low - kFirst);
}

char32_t DecodeOne(iconv_t decoder, const std::string& bytes)
{
    iconv(decoder, nullptr, nullptr, nullptr, nullptr);  // a failed call can leave it mid-sequence
    std::array<char, 8> out{};
    char* source = const_cast<char*>(bytes.data());
    size_t sourceLeft = bytes.size();
    char* target = out.data();
    size_t targetLeft = out.size();
    // Input that iconv leaves partly unread counts as a failure, just as an error does.
    if (iconv(decoder, &source, &sourceLeft, &target, &targetLeft) == static_cast<size_t>(-1) || sourceLeft != 0)
        return kNone;
    // Only one UTF-32LE unit, four bytes, is a character; a code giving none or two is kNone.
    if (target - out.data() != 4)
        return kNone;
    char32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(out[static_cast<size_t>(i)]);
    return value;
}

// The whole encoding read once from glibc's table, for the same reason as
// CP932's: one iconv call per character would make a large folder slow.
struct Tables {
    std::vector<char32_t> jis0208 = std::vector<char32_t>(kRowLength * kRowLength, kNone);
    std::vector<char32_t> jis0212 = std::vector<char32_t>(kRowLength * kRowLength, kNone);
    std::array<char32_t, 0x100> halfWidth{};

    Tables()
    {
        halfWidth.fill(kNone);
        const iconv_t decoder = iconv_open("UTF-32LE", "EUC-JP");
        // Without a decoder every table stays kNone, and Decode answers nullopt for all non-ASCII
        // input.
        if (decoder == kNoDescriptor)
            return;
        for (unsigned high = kFirst; high <= 0xFE; ++high) {
            for (unsigned low = kFirst; low <= 0xFE; ++low) {
                const auto h = static_cast<char>(high);
                const auto l = static_cast<char>(low);
                const std::size_t index = Index(static_cast<unsigned char>(high), static_cast<unsigned char>(low));
                jis0208[index] = DecodeOne(decoder, {h, l});
                jis0212[index] = DecodeOne(decoder, {static_cast<char>(kSupplementLead), h, l});
            }
            // Only the second bytes 0xA1-0xFE are filled; the other halfWidth entries stay kNone,
            // and Decode indexes the table by that byte directly.
            halfWidth[high] = DecodeOne(decoder, {static_cast<char>(kHalfWidthLead), static_cast<char>(high)});
        }
        iconv_close(decoder);
    }
};

const Tables& TheTables()
{
    static const std::unique_ptr<const Tables> tables = std::make_unique<const Tables>();
    return *tables;
}

std::optional<char32_t> Found(char32_t character)
{
    if (character == kNone)
        return std::nullopt;
    return character;
}

}  // namespace

std::size_t CharacterLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto first = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (first == kSupplementLead)
        length = 3;
    else if (first == kHalfWidthLead || InRow(first))
        length = 2;
    // A lead byte too near the end counts as one byte ("\x8F\xA1" gives 1), so a caller never
    // steps past the text.
    return length <= text.size() ? length : 1;
}

std::optional<char32_t> Decode(std::string_view character)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    switch (character.size()) {
    case 1:
        // A lone byte from 0x80 up, a cut-off lead byte among them, is no character.
        return byte(0) < 0x80 ? std::optional<char32_t>(byte(0)) : std::nullopt;
    case 2:
        if (byte(0) == kHalfWidthLead)
            return Found(TheTables().halfWidth[byte(1)]);
        if (!InRow(byte(0)) || !InRow(byte(1)))
            return std::nullopt;
        return Found(TheTables().jis0208[Index(byte(0), byte(1))]);
    case 3:
        if (byte(0) != kSupplementLead || !InRow(byte(1)) || !InRow(byte(2)))
            return std::nullopt;
        return Found(TheTables().jis0212[Index(byte(1), byte(2))]);
    }
    // Any other length, 0 or more than 3, is no character.
    return std::nullopt;
}

}  // namespace eucjp
