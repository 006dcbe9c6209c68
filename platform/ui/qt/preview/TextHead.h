#pragma once
// The head of a text file, read as names are read: UTF-8, else Shift_JIS,
// else U+FFFD for each byte that reads as neither.

#include <QString>

#include <cstddef>
#include <string>

// At most this many bytes of a file are read for its head.
inline constexpr std::size_t kTextHeadBytes = 4096;

// What a person sees of head, the first bytes of a longer text: a character
// cut at the end is dropped rather than shown as a broken byte.
QString ShownTextHead(std::string head, bool cut);
