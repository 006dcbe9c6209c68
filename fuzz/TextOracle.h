#pragma once
// Independent answers to "what is a character here" for the fuzz targets to
// check the program's code against. Written apart from CharacterWalk and
// asking glibc's iconv directly, so that a fault in either shows.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oracle {

// The code points of well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF), or nullopt.
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text);
inline bool IsValidUtf8(std::string_view text) { return DecodeUtf8(text).has_value(); }
bool IsAscii(std::string_view text);

// The character CP932 gives one or two bytes, or nullopt.
std::optional<char32_t> DecodeCp932(std::string_view character);

enum class Reading { Utf8, Cp932, EucJp, Cp1252, Mixed };
// A run between two "/": valid UTF-8; else, of the legacy encodings the run
// converts from wholly, the one the program judges most plausible as a name
// (that judgement has tests of its own), or none. Aborts when the program
// takes an encoding the run does not convert from.
Reading ReadingOf(std::string_view run);

struct Character {
    std::size_t start;
    std::size_t length;
};
// The text's characters, each run read as ReadingOf says (a mixed run as
// well-formed UTF-8 sequences and single bytes), "/" a character of its own.
std::vector<Character> Characters(std::string_view text);

bool IsCharacterStart(std::string_view text, std::size_t position);
// Whether two texts split into characters at the same places (a changed byte
// can change how a run reads: "\x82" "A" is no CP932 pair, "\x82" "a" is "Ｂ").
bool SplitAlike(std::string_view a, std::string_view b);
// Whether some character of the text is the single byte ch.
bool HasCharacter(std::string_view text, char ch);
// The text with every ASCII capital that is a character of its own in lower
// case; a capital that is a CP932 trail byte ("ア" is 0x83 0x41) stays.
std::string FoldedAscii(std::string_view text);
// The text in UTF-8 with each run decoded as it reads (CP932, EUC-JP and
// Windows-1252 through iconv); nullopt when some run reads in none of them,
// that is, holds an undecodable byte.
std::optional<std::string> DecodedUtf8(std::string_view text);
// The last character is a single-byte "\" or "/".
bool EndsWithSeparatorCharacter(std::string_view text);

}  // namespace oracle
