// The area window's two passes: every shading line first, then the curve pixels that no later
// line of their column covers, leave the pixels of one pass (a line, then the pixel, sample by
// sample).
#include "graphs/area_cover.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr int rows = 40, axis = 20;
enum Paint : char { background, red, blue };

void line(std::vector<Paint>& column, int to) {
    for (int r = axis; r != to; r += to > axis ? 1 : -1)
        if (r >= 0 && r < rows) column[r] = red;
}

void pixel(std::vector<Paint>& column, int row) {
    if (row >= 0 && row < rows) column[row] = blue;
}

std::vector<Paint> one_pass(const std::vector<ColumnSample>& samples) {
    std::vector<Paint> column(rows, background);
    for (const ColumnSample& s : samples) {
        if (s.line) line(column, s.row);
        if (s.pixel) pixel(column, s.row);
    }
    return column;
}

std::vector<Paint> two_passes(const std::vector<ColumnSample>& samples) {
    std::vector<Paint> column(rows, background);
    for (const ColumnSample& s : samples)
        if (s.line) line(column, s.row);
    std::vector<bool> uncovered;
    mark_uncovered(samples, axis, uncovered);
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (uncovered[i]) pixel(column, samples[i].row);
    return column;
}

TEST(AreaCover, TwoPassesDrawTheOnePassPixels) {
    const std::vector<std::vector<ColumnSample>> cases = {
        {{10, true, true}, {5, true, true}},                    // rising: the line covers the first
        {{5, true, true}, {10, true, true}},                    // falling back: both stay
        {{30, true, true}, {35, true, true}, {20, true, true}}, // below the axis, then on it
        {{10, true, false}, {5, true, true}},                   // the first outside the bounds
        {{10, true, true}, {-5, false, true}},                  // a line beyond the client's edge
        {{20, true, true}, {19, true, true}, {21, true, true}},
    };
    for (const auto& c : cases) EXPECT_EQ(two_passes(c), one_pass(c));
    std::mt19937 random(22);
    std::uniform_int_distribution<int> row(-10, rows + 10), flag(0, 1), count(1, 12);
    for (int n = 0; n < 2000; ++n) {
        std::vector<ColumnSample> samples(std::size_t(count(random)));
        for (ColumnSample& s : samples) {
            s.row = row(random);
            s.pixel = flag(random) && s.row > -rows && s.row < rows;
            s.line = flag(random);
        }
        ASSERT_EQ(two_passes(samples), one_pass(samples)) << n;
    }
}

} // namespace
