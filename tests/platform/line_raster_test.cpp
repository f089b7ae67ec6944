// The line rasteriser alone: which pixels a line covers and that far points cost nothing.
#include "platform/core/line_raster.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using pixels = std::vector<std::pair<int, int>>;

pixels line(int x0, int y0, int x1, int y1, int w = 100, int h = 100) {
    pixels out;
    raster_line(x0, y0, x1, y1, w, h, [&](int x, int y) { out.emplace_back(x, y); });
    return out;
}

struct line_case {
    int x0, y0, x1, y1;
    pixels expected;
};

TEST(LineRaster, LeavesOutTheEndPointInEveryDirection) {
    const line_case cases[] = {
        {2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {6, 5, 2, 5, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        {3, 1, 3, 4, {{3, 1}, {3, 2}, {3, 3}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {4, 4, 4, 4, {}},
    };
    for (const line_case& c : cases)
        EXPECT_EQ(line(c.x0, c.y0, c.x1, c.y1), c.expected)
            << "(" << c.x0 << "," << c.y0 << ")-(" << c.x1 << "," << c.y1 << ")";
}

TEST(LineRaster, ClipsToTheTargetWithoutChangingThePixelsInside) {
    // The inside part of a clipped line is exactly the inside part of the whole line.
    // Shifting the line into a large target shows the whole line; clipping keeps its inside.
    pixels inside;
    for (auto [x, y] : line(0, 0, 200, 90, 1000, 1000)) {
        if (x >= 50 && y >= 20 && x < 150 && y < 120) inside.emplace_back(x - 50, y - 20);
    }
    ASSERT_FALSE(inside.empty());
    EXPECT_EQ(line(-50, -20, 150, 70), inside);
}

TEST(LineRaster, HugeCoordinatesAreClippedNotWalked) {
    pixels column = line(10, 50, 10, 2000000000, 100, 100);
    ASSERT_EQ(column.size(), 50u); // rows 50 to 99 only
    EXPECT_EQ(column.front(), std::make_pair(10, 50));
    EXPECT_EQ(column.back(), std::make_pair(10, 99));
    EXPECT_EQ(line(-2000000000, -2000000000, 2000000000, 2000000000, 10, 10).size(), 10u);
}

} // namespace
