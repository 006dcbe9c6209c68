#include "NameTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// A name is found by its bytes alone, and keeps the number it came with.
TEST(NameTable, FindsANameByItsBytes)
{
    NameTable table;
    const struct {
        const char* label;
        std::string_view name;
        std::uint32_t value;
        bool added;
        std::uint32_t held;
    } rows[] = {
        {"a name", "a.jpg", 1, true, 1},
        {"the same name again", "a.jpg", 2, false, 1},
        {"another case", "A.JPG", 3, true, 3},
        {"a longer name", "a.jpg.bak", 4, true, 4},
        {"the empty name", "", 5, true, 5},
        {"a name holding a NUL", "a.jpg\0x"sv, 6, true, 6},
        {"UTF-8", "写真.jpg", 7, true, 7},
        {"the same bytes in Shift_JIS", "\x8e\xca\x90\x5e.jpg", 8, true, 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(table.Insert(row.name, row.value), std::make_pair(row.held, row.added));
        EXPECT_EQ(table.Find(row.name), row.held);
    }
    EXPECT_EQ(table.Size(), 7u);
    EXPECT_EQ(table.Find("a.jp"), std::nullopt);
    EXPECT_EQ(table.Find("a.jpg\0"sv), std::nullopt);
}

// Far more names than the table was made for: each still found, with its
// number, and nothing else.
TEST(NameTable, HoldsEveryNameAsItGrows)
{
    NameTable table(4);
    constexpr std::uint32_t kNames = 20'000;
    for (std::uint32_t i = 0; i < kNames; ++i)
        ASSERT_TRUE(table.Insert("写真" + std::to_string(i) + ".jpg", i).second) << i;
    EXPECT_EQ(table.Size(), kNames);
    for (std::uint32_t i = 0; i < kNames; ++i)
        ASSERT_EQ(table.Find("写真" + std::to_string(i) + ".jpg"), i) << i;
    EXPECT_EQ(table.Find("写真" + std::to_string(kNames) + ".jpg"), std::nullopt);
}

}  // namespace
