#pragma once
// Where a text's separators are: "\" and "/" as characters (CharacterWalk),
// so the trail byte 0x5C of "ソ" or "表" in a Shift_JIS name is none.

#include <string_view>

// The byte position of the last separator, or -1. "a\\b/c" -> 3.
int LastSeparator(std::string_view bytes);

// Whether the last character is a separator; "" -> false.
bool EndsWithSeparator(std::string_view bytes);
