#include "Cp1252.h"

namespace cp1252 {
namespace {

constexpr char32_t kUnassigned = 0;

// 0x80-0x9F; every other byte is the Latin-1 character of the same value.
constexpr char32_t kHigh[32] = {
    0x20AC, kUnassigned, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, kUnassigned, 0x017D, kUnassigned,
    kUnassigned, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, kUnassigned, 0x017E, 0x0178,
};

}  // namespace

std::optional<char32_t> Decode(unsigned char byte)
{
    if (byte < 0x80 || byte >= 0xA0)
        return byte;
    const char32_t character = kHigh[byte - 0x80];
    if (character == kUnassigned)
        return std::nullopt;
    return character;
}

}  // namespace cp1252
