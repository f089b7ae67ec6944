// Picking an entry point under a press and dropping it: the function derived again by the
// method that produced it, the typed function kept, refusals and their messages.
#include "methods/point_drag.h"

#include "base/fixed_text.h"
#include "expr/function_store.h"
#include "methods/interpolation.h"
#include "methods/least_squares.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Function k's saved set, its text and how it was derived.
void saved(std::int16_t k, std::initializer_list<double> x, std::initializer_list<double> y,
           std::int16_t kind, const char* text) {
    // last is the highest index, not the count, so {0, 1, 1.1} gives 2. y must have as many values
    // as x, since last is taken from x alone.
    int i = 0;
    for (double v : x) entry_points[k].x[i++] = v;
    entry_points[k].last = i - 1;
    i = 0;
    for (double v : y) entry_points[k].y[i++] = v;
    derivation_kind[k] = kind;
    copy_text(function_slots[k], text);
}

TEST(PointPick, StrictToleranceAndTheLowestIndex) {
    saved(0, {0, 1, 1.1}, {0, 1, 1}, derived_straight_line, "x");
    // Four pixels at 16 pixels a unit. The result 0.25 is exact in binary, so the cases right on
    // the limit don't depend on rounding.
    const double t = 4.0 / 16;
    struct Case {
        double x, y;
        int picked;
    };
    // The tolerance holds for each axis by itself: (0.2499, -0.2499) is about 0.35 away from the
    // origin and is still picked. At x = 1.3 point 1 is 0.3 away and point 2 only 0.2, so 2 is
    // picked.
    const Case cases[] = {
        {0, 0, 0},     {0.2499, -0.2499, 0}, // just inside
        {0.25, 0, -1}, {0, -0.25, -1},       // exactly four pixels: not picked
        {1.05, 1, 1},                        // both within: the lower index
        {1.3, 1, 2},   {5, 5, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pick_entry_point(entry_points[0], c.x, c.y, t), c.picked) << c.x << "," << c.y;

    entry_points[0].last = 0; // one point is drawn but cannot be dragged
    EXPECT_EQ(pick_entry_point(entry_points[0], 0, 0, t), -1);
}

TEST(PointDrop, FitsAgainByTheSameMethodAndKeepsTheKind) {
    saved(1, {0, 1, 2}, {1, 3, 5}, derived_straight_line, "2*x +1");
    // Dropping point 2 at (2,2) leaves (0,1), (1,3) and (2,2). The means are 1 and 2, the slope is
    // 1/2 and the intercept 2 - 0.5 = 1.5.
    const DropOutcome drop = drop_entry_point(1, 2, 2, 2);
    EXPECT_TRUE(drop.moved);
    EXPECT_EQ(drop.message, nullptr);
    EXPECT_STREQ(function_slots[1], "0.5*x +1.5");
    EXPECT_EQ(derivation_kind[1], derived_straight_line);
    EXPECT_EQ(entry_points[1].y[2], 2);
    EXPECT_EQ(point_table.last, 2) << "the work table holds the moved points";
    EXPECT_EQ(point_table.y[2], 2);
}

TEST(PointDrop, InterpolatesAgainWithThePointsFirstY) {
    saved(0, {0, 1, 2}, {0, 1, 4}, derived_interpolation, "x**2");
    const DropOutcome drop = drop_entry_point(0, 0, 0, 2);
    EXPECT_TRUE(drop.moved);
    EXPECT_EQ(drop.message, nullptr);
    EXPECT_STREQ(function_slots[0], "+2*x**2 -3*x +2") << "through (0,2), (1,1) and (2,4)";
}

TEST(PointDrop, ATypedFunctionKeepsItsText) {
    saved(0, {0, 1}, {0, 1}, derived_none, "sin(x)");
    // derived_none names no method to run again, so only the point changes.
    const DropOutcome drop = drop_entry_point(0, 1, 3, 4);
    EXPECT_TRUE(drop.moved);
    EXPECT_STREQ(function_slots[0], "sin(x)");
    EXPECT_EQ(entry_points[0].x[1], 3);
}

TEST(PointDrop, AnInterpolationPointOnAnotherXIsRefusedAndStays) {
    saved(0, {0, 1, 2}, {0, 1, 4}, derived_interpolation, "x**2");
    // Point 1 already lies at x = 1, and no polynomial passes through both (1,1) and (1,7). The
    // refusal must leave the saved point and the text as they were.
    const DropOutcome drop = drop_entry_point(0, 2, 1, 7);
    EXPECT_FALSE(drop.moved);
    ASSERT_NE(drop.message, nullptr);
    EXPECT_STREQ(drop.message->text, "You can't have two points with the same x coordinate!");
    EXPECT_EQ(entry_points[0].x[2], 2);
    EXPECT_EQ(entry_points[0].y[2], 4);
    EXPECT_STREQ(function_slots[0], "x**2");
}

TEST(PointDrop, AFitMayShareAnXAndARefusalEmptiesTheSlot) {
    saved(0, {0, 1, 2}, {1, 3, 5}, derived_straight_line, "2*x +1");
    // A fit needs no distinct x for each point, so the drop that interpolation refuses is accepted
    // here.
    EXPECT_TRUE(drop_entry_point(0, 2, 1, 5).moved);
    EXPECT_STREQ(function_slots[0], "3*x +1") << "least squares over (0,1), (1,3), (1,5)";

    saved(0, {0, 1, 2}, {1, 2, 4}, derived_exponential, "2**x");
    // The exponential fit needs the logarithm of y, which -1 doesn't have. The point still moves,
    // so moved can be true together with a message.
    const DropOutcome drop = drop_entry_point(0, 1, 1, -1);
    EXPECT_TRUE(drop.moved);
    ASSERT_NE(drop.message, nullptr);
    // Compares addresses, so the outcome must point at the very message that fit_message returns,
    // not at a copy.
    EXPECT_EQ(drop.message, &fit_message(FitMessage::ln_domain));
    EXPECT_STREQ(function_slots[0], "") << "the slot holds the refused method's empty text";
    EXPECT_EQ(derivation_kind[0], derived_exponential) << "dragging again fits again";
}

// A drop derives the function under the same check as the method's command: a text that
// follows the moved points, with the decimals it needs, or the refusal and an empty slot.
TEST(PointDrop, FarPointsAreDerivedAgainUnderTheCheck) {
    saved(0, {1950, 1960, 1970, 1980, 1990, 2000, 2010}, {2.5, 3.0, 3.7, 4.4, 5.3, 6.1, 6.9},
          derived_exponential, "2**x");
    EXPECT_EQ(drop_entry_point(0, 6, 2010, 6.9).message, nullptr);
    EXPECT_STREQ(function_slots[0], "0.00000000000000656761*1.01737936170998066743**x")
        << "ten decimals would write 0*1.0173793617**x";

    derivation_kind[0] = derived_interpolation;
    const DropOutcome drop = drop_entry_point(0, 6, 2010, 7);
    EXPECT_TRUE(drop.moved);
    EXPECT_EQ(drop.message, &interpolation_message(InterpolationMessage::far_from_zero));
    EXPECT_STREQ(function_slots[0], "");
}

} // namespace
