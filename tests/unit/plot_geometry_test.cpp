// The geometry of the methods' plots: logarithmic axes over whole decades and their numbers,
// segments clipped to a plot, and the slope field's grid.
#include "graphs/log_axis.h"
#include "graphs/slope_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(LogAxis, WholeDecadesAndTheirNumbers) {
    const struct {
        double least, most;
        int low, high;
    } ranges[] = {
        {2, 64, 0, 2},   {1e-7, 0.5, -7, 0}, {3, 3, 0, 1}, {10, 100, 1, 2},
        {0, 1, 0, 1},    {-1, 5, 0, 1},      {1, INFINITY, 0, 1},
    };
    for (const auto& r : ranges) {
        const DecadeRange d = decade_range(r.least, r.most);
        EXPECT_EQ(d.low, r.low) << r.least << " " << r.most;
        EXPECT_EQ(d.high, r.high) << r.least << " " << r.most;
    }
    EXPECT_DOUBLE_EQ(decade_fraction({0, 2}, 10), 0.5);
    EXPECT_EQ(decade_label_step({-17, 3}, 400, 20), 1) << "20 pixels a decade";
    EXPECT_EQ(decade_label_step({-17, 3}, 200, 20), 2);
    EXPECT_EQ(decade_label_step({-300, 300}, 300, 20), 50);
    const struct {
        int exponent;
        const char* text;
    } numbers[] = {{0, "1"}, {3, "1000"}, {-3, "0.001"}, {4, "1e4"}, {-12, "1e-12"}};
    for (const auto& n : numbers) {
        char text[tick_text_capacity];
        format_power_of_ten(text, n.exponent);
        EXPECT_STREQ(text, n.text);
    }
}

const PlotBox box{10, 20, 110, 70, 0, 10, -1, 1}; // 10 pixels a unit across, 25 upwards

TEST(SlopeField, SegmentsAreCutToThePlot) {
    const struct {
        PixelSegment in;
        bool kept;
        PixelSegment out;
    } cases[] = {
        {{20, 30, 40, 50}, true, {20, 30, 40, 50}},     // inside
        {{0, 45, 120, 45}, true, {10, 45, 110, 45}},    // across
        {{60, 0, 60, 100}, true, {60, 20, 60, 70}},     // up and down
        {{0, 0, 20, 40}, true, {10, 20, 20, 40}},       // in at the corner
        {{0, 0, 5, 100}, false, {}},                    // left of it
        {{200, 30, 300, 40}, false, {}},
        {{20, 30, NAN, 40}, false, {}},
    };
    for (const auto& c : cases) {
        PixelSegment s = c.in;
        ASSERT_EQ(clip_to_box(box, s), c.kept) << c.in.x0 << " " << c.in.y0;
        if (!c.kept) continue;
        EXPECT_NEAR(s.x0, c.out.x0, 1e-12);
        EXPECT_NEAR(s.y0, c.out.y0, 1e-12);
        EXPECT_NEAR(s.x1, c.out.x1, 1e-12);
        EXPECT_NEAR(s.y1, c.out.y1, 1e-12);
    }
}

TEST(SlopeField, OneSegmentACellWithTheSlopeInPixels) {
    // 100 x 50 pixels at about 25 apart: 4 cells across, 2 down; slope x/10 at the middles
    int calls = 0;
    const auto field = slope_field(box, 25, 16, [&](double x, double, double& m) {
        ++calls;
        m = x / 10;
        return x < 8; // no slope in the last column
    });
    EXPECT_EQ(calls, 8);
    ASSERT_EQ(field.size(), 6u);
    const PixelSegment& first = field.front(); // at x = 1.25, y = 0.5
    EXPECT_DOUBLE_EQ((first.x0 + first.x1) / 2, 22.5);
    EXPECT_DOUBLE_EQ((first.y0 + first.y1) / 2, 32.5);
    EXPECT_DOUBLE_EQ(std::hypot(first.x1 - first.x0, first.y1 - first.y0), 16);
    // graph slope 0.125 is 0.125 * 25 / 10 pixels down per pixel across, upwards on screen
    EXPECT_DOUBLE_EQ((first.y1 - first.y0) / (first.x1 - first.x0), -0.3125);
    const PixelSegment steep = slope_segment(box, 5, 0, INFINITY, 16);
    EXPECT_EQ(steep.x0, steep.x1) << "an infinite slope stands upright";
    EXPECT_DOUBLE_EQ(steep.y1 - steep.y0, 16);
}

} // namespace
