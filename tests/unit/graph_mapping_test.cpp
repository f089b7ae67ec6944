// The arithmetic of the graph windows: the mapping between graph points and pixels, the bounds
// of the curve's sample loop, the read-out texts, and the places of two tiled graphs.
#include "graphs/graph_mapping.h"
#include "graphs/readout_format.h"
#include "graphs/sample_loop.h"
#include "graphs/tiled_places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// A graph point goes to the pixel at w / 2 plus x * s and h / 2 minus y * s, since pixel rows grow
// downwards. The offset is cut to a whole number before it joins the half: at scale 1, -0.99 gives
// offset 0 and column 200, while cutting the sum 199.01 would give 199.
TEST(GraphMapping, GraphToPixelTruncatesAndUsesIntegerHalves) {
    struct Case {
        double x, y;
        int w, h;
        double s;
        int px, py;
    };
    // At scale 16 the point (1.25, -3) has offsets 20 and -48, so it lands at 200 + 20 = 220 and
    // 150 + 48 = 198. The last case is the client's top left corner: 200 - 200 and 150 - 150.
    const Case cases[] = {
        {0, 0, 400, 300, 16, 200, 150},
        {0, 0, 401, 301, 16, 200, 150}, // integer halves of odd sizes
        {1.25, -3, 400, 300, 16, 220, 198},
        {0.99, 0.99, 400, 300, 1, 200, 150}, // toward zero, not rounded
        {-0.99, -0.99, 400, 300, 1, 200, 150},
        {-12.5, 9.375, 400, 300, 16, 0, 0},
    };
    for (const Case& c : cases) {
        const PixelPoint p = graph_to_pixel(c.x, c.y, c.w, c.h, c.s);
        EXPECT_EQ(p.x, c.px) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.py) << c.x << "," << c.y;
    }
}

TEST(GraphMapping, FarValuesAreHeldOutsideEveryClient) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Converting such doubles to int directly would be undefined behaviour, so the mapping has to
    // hold each of them, NaN included, at a definite far pixel.
    for (double v : {1e300, inf, -1e300, -inf, nan}) {
        const PixelPoint p = graph_to_pixel(v, v, 400, 300, 16);
        // The limit is measured from the client's centre, (200, 150) here, and not from its
        // corner. Either sign is accepted, as NaN has no side of its own.
        EXPECT_GE(std::abs(p.x - 200), pixel_limit) << v;
        EXPECT_GE(std::abs(150 - p.y), pixel_limit) << v;
        EXPECT_FALSE(row_in_reach(p.y, 300)) << v;
    }
}

TEST(GraphMapping, PixelToGraphUsesExactHalves) {
    EXPECT_EQ(pixel_to_graph(200, 150, 400, 300, 16).x, 0.0);
    // Unlike the way to pixels, the way back halves 401 to 200.5. Pixel 200 is then half a pixel
    // left of the centre and gives -0.5 / 16, so on an odd size graph point 0 does not come back
    // as 0.
    EXPECT_EQ(pixel_to_graph(200, 150, 401, 301, 16).x, -0.5 / 16);
    EXPECT_EQ(pixel_to_graph(200, 150, 401, 301, 16).y, 0.5 / 16);
    // This reverses the (1.25, -3) case of the first test. Exact comparison is sound because
    // dividing by 16 loses no bits.
    const GraphPoint p = pixel_to_graph(220, 198, 400, 300, 16);
    EXPECT_EQ(p.x, 1.25);
    EXPECT_EQ(p.y, -3.0);
}

// A row is in reach while it lies strictly between -h and h, so rows up to almost one client
// height above the top still count.
TEST(GraphMapping, RowTestIsStrict) {
    EXPECT_TRUE(row_in_reach(299, 300));
    EXPECT_TRUE(row_in_reach(-299, 300));
    EXPECT_FALSE(row_in_reach(300, 300));
    EXPECT_FALSE(row_in_reach(-300, 300));
}

// Counts the samples by running the loop. The caller's first and last stay untouched when the loop
// yields nothing, so they need a starting value of their own.
long long samples_of(const SampleLoop& loop, double* first = nullptr, double* last = nullptr) {
    long long n = 0;
    for_each_sample(loop, [&](double x) {
        if (n == 0 && first) *first = x;
        if (last) *last = x;
        ++n;
    });
    return n;
}

TEST(SampleLoop, StartSettingsSpanTheClientInRunningSteps) {
    // Half the width over the scale gives the ends: 200 / 16 = 12.5. Quality 5 means five samples
    // to a pixel, so the step is 0.2 / 16 = 0.0125 and the 25 units take 2000 steps, or 2001
    // samples.
    const SampleLoop loop = sample_loop(400, 16, 5);
    EXPECT_EQ(loop.first, -12.5);
    EXPECT_EQ(loop.last, 12.5);
    EXPECT_EQ(loop.step, (1.0 / 5) / 16);
    double first = 0, last = 0;
    const long long n = samples_of(loop, &first, &last);
    EXPECT_EQ(first, -12.5);
    // The step 0.0125 has no exact binary form, so the running sum may end just short of 12.5 or
    // just past it. One sample either way is accepted.
    EXPECT_NEAR(n, 2001, 1);
    EXPECT_LE(last, 12.5);
    EXPECT_GT(last + loop.step, 12.5);
    EXPECT_LT(n, loop.bound + 1) << "the bound does not cut an ordinary loop";
}

TEST(SampleLoop, NoSettingKeepsTheLoopFromEnding) {
    struct Case {
        const char* name;
        int w;
        double s, q;
        long long at_most;
    };
    // A limit of 0 demands that no sample is taken at all. With scale 1e-310 the end 200 / 1e-310
    // is beyond the double range, while scale 1e308 still leaves about 2000 steps between its tiny
    // ends. Quality 1e-300 makes a step so wide that only the first sample fits.
    const Case cases[] = {
        {"astronomic quality", 1920, 16, 1e300, 1920 * 1000 + 2},
        {"quality just past the cap", 400, 16, 1000.5, 400 * 1000 + 2},
        {"scale too small for the range", 400, 1e-310, 5, 0},
        {"astronomic scale", 400, 1e308, 5, 2002},
        {"tiny quality", 400, 16, 1e-300, 1},
        {"no width", 0, 16, 5, 0},
        {"no scale", 400, 0, 5, 0},
        {"quality not a number", 400, 16, std::nan(""), 0},
    };
    for (const Case& c : cases) {
        const long long n = samples_of(sample_loop(c.w, c.s, c.q));
        EXPECT_LE(n, c.at_most) << c.name;
    }
    // Too high a quality is lowered to the cap instead of being refused, so the curve still
    // reaches both ends of the client.
    const SampleLoop capped = sample_loop(400, 16, 1e300);
    EXPECT_EQ(capped.step, (1.0 / max_samples_per_column) / 16) << "still spans the client";
}

// The batches of a loop, started where advance_samples says and completed by complete_samples,
// hold the x of the running sum to the bit, and a jump of k steps from any sample lands on the
// sample k further on: through binades crossed near 0, ties of the spacing, huge and tiny x.
TEST(SampleLoop, BatchesAndJumpsTakeTheXOfTheRunningSum) {
    struct Case {
        int w;
        double s, q;
    };
    const Case cases[] = {
        {1920, 16, 1000}, {777, 3.3, 999}, {401, 0.37, 7},  {1920, 1e-290, 1000},
        {1920, 1e290, 1000}, {33, 1e306, 3}, {2, 3, 1000}, {1000, 1, 1e-3}, {1919, 0.1, 333.3},
        {300, 512, 382}, {590, 1.0 / 256, 393}, // steps halfway between two spacings of x
    };
    for (const Case& c : cases) {
        const SampleLoop loop = sample_loop(c.w, c.s, c.q);
        std::vector<double> serial;
        for_each_sample(loop, [&](double x) { serial.push_back(x); });
        std::vector<double> batched;
        SampleCursor cursor(loop);
        // Each filled batch must go through complete_samples before its x values are read.
        for (SampleBatch batch; cursor.fill(batch);) {
            complete_samples(loop, batch);
            batched.insert(batched.end(), batch.x, batch.x + batch.n);
        }
        ASSERT_EQ(batched.size(), serial.size()) << c.w << " " << c.s << " " << c.q;
        // Comparing bytes is stricter than ==, which takes 0.0 and -0.0 as equal. The size check
        // before it must stop the test, as memcmp reads serial.size() values from both vectors.
        EXPECT_EQ(std::memcmp(batched.data(), serial.data(), serial.size() * sizeof(double)), 0)
            << c.w << " " << c.s << " " << c.q;
        // Keeps the jumps to at most about 100000 starting samples: a loop of 1920001 samples gets
        // stride 20 and some 96000 starts.
        const std::size_t stride = 1 + serial.size() / 100000;
        for (std::size_t i = 0; i < serial.size(); i += stride) {
            for (long long k : {1LL, 7LL, 300LL, 4096LL}) {
                if (i + std::size_t(k) >= serial.size()) continue;
                const double jumped = advance_samples(loop, serial[i], k);
                ASSERT_EQ(std::memcmp(&jumped, &serial[i + std::size_t(k)], sizeof jumped), 0)
                    << c.w << " " << c.s << " " << c.q << ": " << k << " steps from sample " << i;
            }
        }
    }
}

TEST(ReadoutFormat, DecimalsChooseTheFormat) {
    struct Case {
        double x, y;
        int decimals;
        const char* text;
    };
    // Any count of decimals other than 0 and 1 in these cases writes two, as 7 does. The value
    // 1.25 is an exact tie and goes to the even digit, 1.2, and -0.25 keeps its sign as -0.
    const Case cases[] = {
        {1.25, -3, 0, "(1,-3)"},       {1.25, -3, 1, "(1.2,-3.0)"}, {1.25, -3, 2, "(1.25,-3.00)"},
        {1.25, -3, 7, "(1.25,-3.00)"}, {-0.25, 0, 0, "(-0,0)"},     {12.5, 9.375, 1, "(12.5,9.4)"},
    };
    char text[readout_text_capacity];
    for (const Case& c : cases) {
        format_readout(text, c.x, c.y, c.decimals);
        EXPECT_STREQ(text, c.text) << c.x << "," << c.y << " with " << c.decimals;
    }
}

TEST(ReadoutFormat, CoordinatesTooLongForTheTextAreWrittenShorter) {
    char text[readout_text_capacity];
    // With two decimals the text would take 15 + 13 characters and 3 for the brackets and comma,
    // 31 in all, so both coordinates change to six significant digits.
    format_readout(text, 123456789012.0, -987654321.5, 2);
    EXPECT_STREQ(text, "(1.23457e+11,-9.87654e+08)");
    format_readout(text, -1.7e308, -1.7e308, 0);
    EXPECT_STREQ(text, "(-1.7e+308,-1.7e+308)");
    format_readout(text, -1.234567e308, -1.234567e-307, 1);
    // Two signs, six digits each and three-digit exponents make 13 + 13 + 3 = 29 characters, the
    // longest the short form can get.
    EXPECT_EQ(std::strlen(text), 29u);
    format_readout(text, 1e13, 1e13, 0); // 14 digits each just fit: 31 characters do not
    EXPECT_STREQ(text, "(1e+13,1e+13)");
    format_readout(text, 1e12, 1e12, 0);
    EXPECT_STREQ(text, "(1000000000000,1000000000000)") << "29 characters stay as they are";
}

TEST(ReadoutFormat, AReadOutWidensToItsTextWithinTheScreen) {
    struct Case {
        const char* what;
        ReadoutSpan now;
        int client, text, screen;
        ReadoutSpan wider;
    };
    // Spans are left edge and width. Text 150 in client 96 lacks 54, and the expected 158 = 96 +
    // 54 + 8 adds 8 for margins. The right edge 796 stays, so left is 796 - 158 = 638. From 1900
    // that would give 1838, which is held to 1920 - 158 = 1762.
    const Case cases[] = {
        {"a text that fits keeps the window", {700, 96}, 96, 96, 1920, {700, 96}},
        {"wider by what the text and its margins lack, right edge kept", {700, 96}, 96, 150, 1920,
         {638, 158}},
        {"at the screen's left edge it grows to the right", {10, 96}, 96, 150, 1920, {0, 158}},
        {"past the right edge it moves back onto the screen", {1900, 96}, 96, 150, 1920,
         {1762, 158}},
        {"never wider than the screen", {700, 96}, 96, 5000, 800, {0, 800}},
    };
    for (const Case& c : cases) {
        const ReadoutSpan got = widened_readout(c.now, c.client, c.text, c.screen);
        EXPECT_EQ(got.left, c.wider.left) << c.what;
        EXPECT_EQ(got.width, c.wider.width) << c.what;
    }
}

TEST(TiledPlaces, HalvesOfTheScreenWithTheReadOutsAboveTheirRightEnds) {
    struct Case {
        int k, screen_w, screen_h;
        TiledPlace place;
    };
    // Each graph takes half the screen's width and height, with its top a quarter down: 767 gives
    // height 383 and top 191. The read-out starts 50 above that top and 100 left of the right end.
    const Case cases[] = {
        {0, 800, 600, {0, 150, 400, 300, 300, 100}},
        {1, 800, 600, {400, 150, 400, 300, 700, 100}},
        // an odd width: f2's read-out keys on the screen's edge, W - 100
        {0, 1025, 767, {0, 191, 512, 383, 412, 141}},
        {1, 1025, 767, {512, 191, 512, 383, 925, 141}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "f" << c.k + 1 << " on " << c.screen_w << " x " << c.screen_h);
        const TiledPlace p = tiled_place(c.k, c.screen_w, c.screen_h);
        EXPECT_EQ(p.left, c.place.left);
        EXPECT_EQ(p.top, c.place.top);
        EXPECT_EQ(p.width, c.place.width);
        EXPECT_EQ(p.height, c.place.height);
        EXPECT_EQ(p.readout_left, c.place.readout_left);
        EXPECT_EQ(p.readout_top, c.place.readout_top);
    }
}

} // namespace
