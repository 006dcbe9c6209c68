/*
 * Answers whether two code points compose under NFC. Hangul is worked out by arithmetic, and every
 * other pair by a binary search of the table from CanonicalPairs.inc, which must be sorted by
 * first and then by second character for lower_bound to find its entries.
 */
#include "Composition.h"

#include <algorithm>
#include <iterator>

namespace {

struct Pair {
    char32_t first;
    char32_t second;
    char32_t composed;
};

constexpr Pair kPairs[] = {
#include "CanonicalPairs.inc"
};

constexpr char32_t kSyllableBase = 0xAC00;
constexpr char32_t kLeadingBase = 0x1100;
constexpr char32_t kVowelBase = 0x1161;
constexpr char32_t kTrailingBase = 0x11A7;
constexpr char32_t kLeadingCount = 19;
constexpr char32_t kVowelCount = 21;
constexpr char32_t kTrailingCount = 28;
// 19 × 21 × 28 = 11172 syllables, counted from U+AC00.
constexpr char32_t kSyllableCount = kLeadingCount * kVowelCount * kTrailingCount;

// Hangul composes by rule: leading consonant + vowel, syllable without a
// final + trailing consonant.
std::optional<char32_t> ComposeHangul(char32_t first, char32_t second)
{
    if (first >= kLeadingBase && first < kLeadingBase + kLeadingCount && second >= kVowelBase &&
        second < kVowelBase + kVowelCount)
        return kSyllableBase + ((first - kLeadingBase) * kVowelCount + (second - kVowelBase)) * kTrailingCount;
    const bool syllable = first >= kSyllableBase && first < kSyllableBase + kSyllableCount;
    // A syllable index that is a multiple of 28 has no final yet, and U+11A7 itself means no
    // trailing consonant, so it is excluded: U+AC00 + U+11A8 gives U+AC01.
    if (syllable && (first - kSyllableBase) % kTrailingCount == 0 && second > kTrailingBase &&
        second < kTrailingBase + kTrailingCount)
        return first + (second - kTrailingBase);
    return std::nullopt;
}

}  // namespace

std::optional<char32_t> ComposePair(char32_t first, char32_t second)
{
    if (const std::optional<char32_t> hangul = ComposeHangul(first, second))
        return hangul;
    // The comparator reads only first and second, so composed is left 0.
    const Pair wanted{first, second, 0};
    const auto before = [](const Pair& a, const Pair& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    };
    const auto found = std::lower_bound(std::begin(kPairs), std::end(kPairs), wanted, before);
    if (found == std::end(kPairs) || found->first != first || found->second != second)
        return std::nullopt;
    return found->composed;
}

bool IsGenericCombiningMark(char32_t codePoint)
{
    return (codePoint >= 0x0300 && codePoint <= 0x036F) || (codePoint >= 0x1AB0 && codePoint <= 0x1AFF) ||
           (codePoint >= 0x1DC0 && codePoint <= 0x1DFF) || (codePoint >= 0x20D0 && codePoint <= 0x20FF) ||
           (codePoint >= 0xFE20 && codePoint <= 0xFE2F);
}
