#pragma once
// Code page 932, character by character, for the two jobs it still has:
// reading names that old Windows archives left in Shift_JIS bytes, and the
// sort order Japanese users know.
//
// A CP932 code is one byte (ASCII, half-width katakana) or a lead byte and a
// trail byte, written here as the 16-bit value 0xLLTT.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace cp932 {

bool IsLeadByte(unsigned char byte);

// How many bytes the character at the start of text takes: a lead byte takes
// the byte after it along, whatever that byte is (1 at the end of text).
std::size_t CharacterLength(std::string_view text);
// The code of a character's one or two bytes.
std::uint16_t CodeOf(std::string_view character);

// The character a code stands for; nullopt for a byte or pair that is none
// (0x80, 0xA0, 0xFD-0xFF, a lead byte with an invalid trail byte).
std::optional<char32_t> Decode(std::uint16_t code);

// The code of a character that CP932 holds exactly: the code decodes to it
// and it encodes to the code. nullopt for characters CP932 lacks (emoji, é,
// a combining mark) and for those it maps only one way (U+301C and U+00A5
// encode to codes that decode to U+FF5E and U+005C). Of the NEC and IBM
// duplicates only the code the character encodes to counts (U+7E8A: 0xFA5C,
// not 0xED40).
std::optional<std::uint16_t> ExactCode(char32_t character);

// The code a character sorts by: its exact code, or for the seven characters
// that CP932 maps elsewhere than JIS X 0208 does (〜 ‖ − ¢ £ ¬ —), their JIS
// X 0208 code in Shift_JIS form, so that "夏〜" sorts beside "夏～".
std::optional<std::uint16_t> SortCode(char32_t character);

}  // namespace cp932
