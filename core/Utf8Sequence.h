#pragma once
// Well-formed UTF-8, one sequence at a time.

#include <cstddef>
#include <string_view>

// Length of the well-formed UTF-8 sequence that starts text (no overlong
// forms, no surrogates, nothing above U+10FFFF), with its code point; 0 when
// none starts there.
std::size_t Utf8Sequence(std::string_view text, char32_t& codePoint);

bool IsValidUtf8(std::string_view text);
