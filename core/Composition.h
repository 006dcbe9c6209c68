#pragma once
// Canonical composition, one pair at a time: what NFC makes of a character
// followed by another ("か" + U+3099 -> "が", "e" + U+0301 -> "é", a Hangul
// leading consonant and vowel -> their syllable). A name written on a Mac
// holds such pairs where one from elsewhere holds the composed character.

#include <optional>

// The character the pair composes to; nullopt when NFC keeps them apart.
std::optional<char32_t> ComposePair(char32_t first, char32_t second);

// A combining mark of the blocks any script may stack (U+0300-036F,
// U+1AB0-1AFF, U+1DC0-1DFF, U+20D0-20FF, U+FE20-FE2F).
bool IsGenericCombiningMark(char32_t codePoint);
