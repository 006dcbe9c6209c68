#pragma once
// EUC-JP, character by character: the encoding of Japanese names on older
// Unix systems, read when a name is neither UTF-8 nor CP932.
//
// A character is one ASCII byte, two bytes of JIS X 0208 (0xA1-0xFE each),
// 0x8E and a half-width katakana byte, or 0x8F and two bytes of JIS X 0212.
// glibc also reads the bytes 0x80-0x9F alone as C1 controls; no Japanese
// name holds them, and a Latin-1 name such as "caf\x85" is not EUC-JP, so
// here they are no character.

#include <cstddef>
#include <optional>
#include <string_view>

namespace eucjp {

// How many bytes the character at the start of text takes, by its first byte
// (1 for a byte that starts none); never more than text holds.
std::size_t CharacterLength(std::string_view text);

// The character those bytes stand for; nullopt when they are none.
std::optional<char32_t> Decode(std::string_view character);

}  // namespace eucjp
