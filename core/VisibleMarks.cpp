/*
 * Classifies code points by linear scans of fixed range tables. It also builds the UTF-8 text
 * shown in place of an invisible character: a control picture for C0 controls and DEL, and a
 * bracketed hex code for everything else.
 */
#include "VisibleMarks.h"

#include <cstdio>

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Format characters (general category Cf) as of Unicode 15.
constexpr Range kFormatCharacters[] = {
    {0x00AD, 0x00AD}, {0x0600, 0x0605}, {0x061C, 0x061C}, {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891}, {0x08E2, 0x08E2}, {0x180E, 0x180E}, {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064}, {0x2066, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

constexpr Range kRightToLeftBlocks[] = {
    {0x0590, 0x08FF}, {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFE}, {0x10800, 0x10FFF}, {0x1E800, 0x1EFFF},
};

template <size_t N>
bool InAny(const Range (&ranges)[N], char32_t codePoint)
{
    for (const Range& range : ranges) {
        if (codePoint >= range.first && codePoint <= range.last)
            return true;
    }
    return false;
}

// The control pictures U+2400..U+2421 in UTF-8: E2 90 and 0x80 plus the
// picture's place (that of the control, 0x21 for DEL).
std::string ControlPicture(unsigned place)
{
    // The place is at most 0x21, so the third byte stays a valid continuation byte: place 0x09
    // gives E2 90 89.
    return {'\xE2', '\x90', static_cast<char>(0x80 + place)};
}

}  // namespace

bool NeedsVisibleMark(char32_t codePoint)
{
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F))
        return true;
    if (codePoint == 0x2028 || codePoint == 0x2029 || codePoint == 0xFFFD)
        return true;
    return InAny(kFormatCharacters, codePoint);
}

std::string VisibleMark(char32_t codePoint)
{
    if (codePoint < 0x20)
        return ControlPicture(codePoint);
    if (codePoint == 0x7F)
        return ControlPicture(0x21);
    char code[16];
    // "%04X" pads to four digits and widens when needed: U+AD gives "U+00AD" and U+E0001 gives
    // "U+E0001".
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
    return "\u27E8" + std::string(code) + "\u27E9";
}

bool IsRightToLeftLetter(char32_t codePoint)
{
    // Excluding the marked characters drops the format characters that sit inside these blocks,
    // such as U+0600..U+0605 and U+061C.
    return InAny(kRightToLeftBlocks, codePoint) && !NeedsVisibleMark(codePoint);
}
