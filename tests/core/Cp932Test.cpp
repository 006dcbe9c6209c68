/*
 * Checks the cp932 tables. Decode maps a one- or two-byte code to a character, or to nothing.
 * ExactCode maps a character back only to the code Decode turns into that same character.
 * IsLeadByte tells which bytes begin a two-byte code.
 */
#include "Cp932.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

TEST(Cp932, DecodesCodesAndFindsExactForms)
{
    struct Row {
        const char* label;
        std::uint16_t code;
        std::optional<char32_t> decoded;
    };
    // A code is a single byte below 0x100, or the lead byte times 256 plus the trail byte, so
    // 0x835C is lead 0x83 with trail 0x5C. Both 0xED40 and 0xFA5C decode to 纊, and a trail byte
    // below 0x40 gives nothing.
    const Row decodeRows[] = {
        {"ASCII", 0x41, U'A'},
        {"0x5C is the backslash", 0x5C, U'\\'},
        {"half-width katakana", 0xB1, U'ｱ'},
        {"ソ, trail byte 0x5C", 0x835C, U'ソ'},
        {"表, trail byte 0x5C", 0x955C, U'表'},
        {"0x8160 is the full-width tilde", 0x8160, U'～'},
        {"NEC row", 0x8740, U'①'},
        {"IBM duplicate in the NEC rows", 0xED40, U'纊'},
        {"IBM row", 0xFA5C, U'纊'},
        {"0x80 is no character", 0x80, std::nullopt},
        {"0xA0 is no character", 0xA0, std::nullopt},
        {"0xFF is no character", 0xFF, std::nullopt},
        {"a pair outside the table", 0x8540, std::nullopt},
        {"a lead byte with a trail byte below 0x40", 0x8320, std::nullopt},
    };
    for (const Row& row : decodeRows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(cp932::Decode(row.code), row.decoded);
    }

    struct ExactRow {
        const char* label;
        char32_t character;
        std::optional<std::uint16_t> code;
    };
    // A character that some mapping sends to a code decoding to something else, such as the wave
    // dash or the yen sign, has no exact code. Of 纊's two codes only 0xFA5C is returned.
    const ExactRow exactRows[] = {
        {"ASCII", U'a', 0x61},
        {"ソ", U'ソ', 0x835C},
        {"full-width tilde", U'～', 0x8160},
        {"wave dash encodes only one way", U'〜', std::nullopt},
        {"yen sign encodes only one way", U'¥', std::nullopt},
        {"of two codes the one it encodes to", U'纊', 0xFA5C},
        {"circled one", U'①', 0x8740},
        {"髙", U'髙', 0xFBFC},
        {"white heart", U'♡', std::nullopt},
        {"e with acute", U'é', std::nullopt},
        {"combining voiced mark", U'\u3099', std::nullopt},
        {"beyond the BMP", U'𠮷', std::nullopt},
    };
    for (const ExactRow& row : exactRows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(cp932::ExactCode(row.character), row.code);
    }
}

TEST(Cp932, LeadByteRanges)
{
    struct Row {
        const char* label;
        unsigned char byte;
        bool lead;
    };
    // The rows sit on the edges of the lead ranges: 0x81, 0x9F, 0xE0 and 0xFC lead, while 0x80,
    // 0xA0, 0xDF, 0xFD, 0xFF and 0x5C do not.
    const Row rows[] = {
        {"0x80", 0x80, false}, {"0x81", 0x81, true},  {"0x9F", 0x9F, true},
        {"0xA0", 0xA0, false}, {"0xDF", 0xDF, false}, {"0xE0", 0xE0, true},
        {"0xFC", 0xFC, true},  {"0xFD", 0xFD, false}, {"0xFF", 0xFF, false},
        {"backslash", 0x5C, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(cp932::IsLeadByte(row.byte), row.lead);
    }
}

}  // namespace
