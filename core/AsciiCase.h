#pragma once
// Letter case as file systems that ignore it fold it (FAT, exFAT, NTFS as
// Linux mounts them), and as extensions are compared: ASCII letters only,
// since how they treat other letters differs.

#include <algorithm>
#include <string_view>

inline char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}
