/*
 * Checks CentredIconOrigin against a table of client and icon sizes; each expected coordinate
 * follows (client − icon + 1) / 2 with C++ integer division, which truncates toward zero.
 */
#include "IconPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(IconPlacement, CentresWithTheRoundingUpAndTruncatingDivisions)
{
    struct Row {
        const char* label;
        int clientWidth, clientHeight, iconWidth, iconHeight;
        int x, y;
    };
    const Row rows[] = {
        {"36 x 36 client, 32 x 32 icon", 36, 36, 32, 32, 2, 2},
        {"an odd difference rounds up", 37, 35, 32, 32, 3, 2},
        {"one pixel more", 33, 33, 32, 32, 1, 1},
        {"as large as the icon", 32, 32, 32, 32, 0, 0},
        {"one pixel smaller: (-1 + 1) / 2", 31, 31, 32, 32, 0, 0},
        {"two pixels smaller truncates toward zero, not down", 30, 30, 32, 32, 0, 0},
        {"three pixels smaller", 29, 29, 32, 32, -1, -1},
        {"far smaller: -11 / 2 is -5", 20, 20, 32, 32, -5, -5},
        {"wide and low, a small icon", 101, 38, 16, 16, 43, 11},
    };
    // SCOPED_TRACE names the row in any failure. For example, 30 − 32 + 1 = −1, and −1 / 2 is 0,
    // not −1; a width of 29 gives −2 / 2 = −1.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const IconOrigin origin = CentredIconOrigin(row.clientWidth, row.clientHeight, row.iconWidth, row.iconHeight);
        EXPECT_EQ(origin.x, row.x);
        EXPECT_EQ(origin.y, row.y);
    }
}

}  // namespace
