#include "Cp932.h"

#include <iconv.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace cp932 {
namespace {

// "CP932", not "SHIFT_JIS": glibc's SHIFT_JIS is a different table (0x5C is
// the yen sign there, and the NEC and IBM rows are missing).
constexpr const char* kCodePage = "CP932";
constexpr const char* kUtf32 = "UTF-32LE";
constexpr char32_t kNone = 0xFFFFFFFF;
constexpr std::int32_t kNoCode = -1;

const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);

// The whole text converted, or nothing when any of it does not convert.
std::optional<std::string> Convert(iconv_t descriptor, std::string_view in)
{
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);  // a failed call can leave it mid-sequence
    std::array<char, 16> out{};
    char* source = const_cast<char*>(in.data());
    size_t sourceLeft = in.size();
    char* target = out.data();
    size_t targetLeft = out.size();
    if (iconv(descriptor, &source, &sourceLeft, &target, &targetLeft) == static_cast<size_t>(-1))
        return std::nullopt;
    return std::string(out.data(), static_cast<size_t>(target - out.data()));
}

std::string BytesOf(std::uint16_t code)
{
    if (code < 0x100)
        return std::string(1, static_cast<char>(code));
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

char32_t FromUtf32(const std::string& bytes)
{
    if (bytes.size() != 4)
        return kNone;
    char32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
    return value;
}

std::string ToUtf32(char32_t character)
{
    std::string bytes(4, '\0');
    for (size_t i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((character >> (8 * i)) & 0xFF);
    return bytes;
}

// Both directions of the whole code page, read once from glibc's table: a
// name is walked character by character, and one iconv call per character
// would make sorting 100,000 Japanese names slow.
struct Tables {
    std::array<char32_t, 0x10000> decoded;
    std::array<std::int32_t, 0x10000> exact;  // by BMP character; CP932 holds nothing above it

    Tables()
    {
        decoded.fill(kNone);
        exact.fill(kNoCode);
        const iconv_t decoder = iconv_open(kUtf32, kCodePage);
        const iconv_t encoder = iconv_open(kCodePage, kUtf32);
        if (decoder != kNoDescriptor && encoder != kNoDescriptor)
            Fill(decoder, encoder);
        if (decoder != kNoDescriptor)
            iconv_close(decoder);
        if (encoder != kNoDescriptor)
            iconv_close(encoder);
    }

    void Fill(iconv_t decoder, iconv_t encoder)
    {
        for (unsigned byte = 0; byte < 0x100; ++byte) {
            if (IsLeadByte(static_cast<unsigned char>(byte))) {
                for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
                    Add(decoder, encoder, static_cast<std::uint16_t>(byte << 8 | trail));
                continue;
            }
            Add(decoder, encoder, static_cast<std::uint16_t>(byte));
        }
    }

    void Add(iconv_t decoder, iconv_t encoder, std::uint16_t code)
    {
        const std::optional<std::string> utf32 = Convert(decoder, BytesOf(code));
        if (!utf32)
            return;
        const char32_t character = FromUtf32(*utf32);
        if (character == kNone)
            return;
        decoded[code] = character;
        if (character >= 0x10000)
            return;
        // The way back decides: U+FF5E and U+301C both meet 0x8160, but only
        // U+FF5E comes back from it.
        const std::optional<std::string> back = Convert(encoder, ToUtf32(character));
        if (back && *back == BytesOf(code))
            exact[character] = code;
    }
};

const Tables& TheTables()
{
    static const std::unique_ptr<const Tables> tables = std::make_unique<const Tables>();
    return *tables;
}

}  // namespace

bool IsLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::size_t CharacterLength(std::string_view text)
{
    return IsLeadByte(static_cast<unsigned char>(text[0])) && text.size() >= 2 ? 2 : 1;
}

std::uint16_t CodeOf(std::string_view character)
{
    std::uint16_t code = 0;
    for (char byte : character)
        code = static_cast<std::uint16_t>(code << 8 | static_cast<unsigned char>(byte));
    return code;
}

std::optional<char32_t> Decode(std::uint16_t code)
{
    const char32_t character = TheTables().decoded[code];
    if (character == kNone)
        return std::nullopt;
    return character;
}

std::optional<std::uint16_t> ExactCode(char32_t character)
{
    if (character >= 0x10000)
        return std::nullopt;
    const std::int32_t code = TheTables().exact[character];
    if (code == kNoCode)
        return std::nullopt;
    return static_cast<std::uint16_t>(code);
}

std::optional<std::uint16_t> SortCode(char32_t character)
{
    if (const std::optional<std::uint16_t> code = ExactCode(character))
        return code;
    struct JisCode {
        char32_t character;
        std::uint16_t code;
    };
    // What Japanese input methods and older Unix tables give for these
    // characters; CP932 has them only as ～ ∥ － ￠ ￡ ￢ ―.
    static constexpr JisCode kJisCodes[] = {
        {U'\u301C', 0x8160}, {U'\u2016', 0x8161}, {U'\u2212', 0x817C}, {U'\u00A2', 0x8191},
        {U'\u00A3', 0x8192}, {U'\u00AC', 0x81CA}, {U'\u2014', 0x815C},
    };
    for (const JisCode& jis : kJisCodes) {
        if (jis.character == character)
            return jis.code;
    }
    return std::nullopt;
}

}  // namespace cp932
