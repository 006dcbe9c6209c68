/*
 * Checks OrderByKeys, which returns the indices of the keys in sorted order, against a reference
 * std::stable_sort. It uses a table of chosen edge cases, then 20 000 random keys. Ordered adapts
 * a vector of strings to the count-and-accessor call OrderByKeys takes, and Expected builds the
 * reference.
 */
#include "KeyOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// What the order must be: a stable sort comparing the whole keys.
std::vector<std::uint32_t> Expected(const std::vector<std::string>& keys)
{
    std::vector<std::uint32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // The < on std::string compares bytes as unsigned char, so a 0xFF byte sorts after 'z' here
    // too; stable_sort keeps equal keys in index order.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    return order;
}

std::vector<std::uint32_t> Ordered(const std::vector<std::string>& keys)
{
    // The returned views point into keys, which outlives the call.
    return OrderByKeys(static_cast<std::uint32_t>(keys.size()), [&](std::uint32_t at) { return std::string_view(keys[at]); });
}

// Builds a key from byte values, so bytes above 0x7F need no escapes in the rows.
std::string Bytes(std::initializer_list<int> bytes)
{
    std::string text;
    for (const int byte : bytes)
        text += static_cast<char>(byte);
    return text;
}

TEST(KeyOrder, SortsLikeAStableSortOfTheWholeKeys)
{
    const std::string sixteen = "0123456789abcdef";
    struct Row {
        const char* label;
        std::vector<std::string> keys;
        std::vector<std::uint32_t> order;
    };
    const Row rows[] = {
        {"none", {}, {}},
        {"one", {"a"}, {0}},
        {"equal keys keep their order", {"b", "a", "b", "a"}, {1, 3, 0, 2}},
        {"a key before the same key and more", {"ab", "a", "", "abc"}, {2, 1, 0, 3}},
        {"a zero byte after the end is more than the end", {std::string("a\0", 2), "a"}, {1, 0}},
        {"bytes compare unsigned", {Bytes({0x81, 0x40}), "z", Bytes({0xFF})}, {1, 0, 2}},
        {"apart in the seventeenth byte", {sixteen + "b", sixteen + "a", sixteen}, {2, 1, 0}},
        {"equal in sixteen, one ends there", {sixteen + "a", sixteen, sixteen + std::string(1, '\0')}, {1, 2, 0}},
        {"apart only in the thirty-third byte",
         {sixteen + sixteen + "y", sixteen + sixteen + "x", sixteen + sixteen + "x"}, {1, 2, 0}},
        {"zeros in the window and beyond it",
         {std::string(20, '\0') + "b", std::string(20, '\0'), std::string(20, '\0') + "a"}, {1, 2, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Ordered(row.keys), row.order);
        // The reference is checked against each row too, so a wrongly written row cannot pass.
        EXPECT_EQ(Expected(row.keys), row.order);
    }
}

// Keys as the list makes them: long shared beginnings, Shift_JIS bytes,
// zeros and 0xFF marks, many equal, so that every window and tie shows.
TEST(KeyOrder, AgreesWithAStableSortOnManyKeys)
{
    const std::vector<std::string> parts = {"a", "b", "0", "\x8e\xca", std::string(1, '\0'), "\xff", "0123456789"};
    // A fixed seed gives the same keys on every run; lengths of zero to seven parts give empty
    // keys and many duplicates.
    std::mt19937 random(932);
    std::uniform_int_distribution<std::size_t> part(0, parts.size() - 1);
    std::uniform_int_distribution<int> length(0, 7);
    std::vector<std::string> keys;
    for (int i = 0; i < 20000; ++i) {
        std::string key;
        for (int n = length(random); n > 0; --n)
            key += parts[part(random)];
        keys.push_back(key);
    }
    // EXPECT_TRUE on == rather than EXPECT_EQ keeps a failure from printing two vectors of 20 000
    // indices.
    EXPECT_TRUE(Ordered(keys) == Expected(keys));
}

}  // namespace
