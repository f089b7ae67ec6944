/*
 * Checks the globals that hold data points: a saved set for each function in entry_points, and one
 * work table, point_table, which serves both. Storing a point writes to the work table and, for
 * the first hundred, to the chosen function's set; loading copies a set back into the table. In
 * both, last is the index of the final point, so -1 means empty. The fixture sets the start values
 * before each test because globals outlive it.
 */
#include "methods/data_points.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class DataPoints : public ::testing::Test {
protected:
    void SetUp() override { set_data_point_start_values(); }
};

TEST_F(DataPoints, StartWithNoSavedPoints) {
    EXPECT_EQ(entry_points[0].last, -1.0);
    EXPECT_EQ(entry_points[1].last, -1.0);
    EXPECT_EQ(points_from_keyboard, 1);
    EXPECT_EQ(view_entry_points, 0);
}

// A new start forgets how the functions were derived: the summary and a dragged point must not
// take a method from before it.
TEST_F(DataPoints, StartForgetsHowTheFunctionsWereDerived) {
    derivation_kind[0] = derived_interpolation;
    derivation_kind[1] = derived_straight_line;
    set_data_point_start_values();
    EXPECT_EQ(derivation_kind[0], derived_none);
    EXPECT_EQ(derivation_kind[1], derived_none);
}

TEST_F(DataPoints, TypedPointsBeyondTheHundredthReachOnlyTheWorkTable) {
    for (int i = 0; i < 150; ++i) store_entry_point(i, i * 0.5, -i, 1);
    EXPECT_EQ(entry_points[1].last, 99.0);
    EXPECT_EQ(entry_points[1].x[99], 49.5);
    EXPECT_EQ(point_table.x[149], 74.5);
    EXPECT_EQ(point_table.y[149], -149.0);
    EXPECT_EQ(entry_points[0].last, -1.0) << "the other function's set was touched";
    // Point 149 was never in the saved set, so taking it back must not shorten that set.
    take_back_entry_point(149, 1);
    EXPECT_EQ(entry_points[1].last, 99.0);
}

TEST_F(DataPoints, ARepeatedXIsFoundAndTakenBack) {
    store_entry_point(0, 1.0, 5.0, 0);
    store_entry_point(1, 2.0, 6.0, 0);
    EXPECT_FALSE(repeats_an_x(1));
    store_entry_point(2, 1.0, 7.0, 0);
    EXPECT_TRUE(repeats_an_x(2));
    take_back_entry_point(2, 0);
    EXPECT_EQ(entry_points[0].last, 1.0);
    store_entry_point(2, 3.0, 7.0, 0); // asked again for the same point number
    EXPECT_FALSE(repeats_an_x(2));
    EXPECT_EQ(entry_points[0].last, 2.0);
}

TEST_F(DataPoints, ACopiedSetIsIndependentOfItsSource) {
    for (int i = 0; i < 3; ++i) store_entry_point(i, i, 10.0 + i, 1);
    copy_saved_points(1, 0);
    // Changing the source after the copy would show up in set 0 if the two shared storage.
    entry_points[1].y[0] = -1.0;
    entry_points[1].last = 0;
    EXPECT_EQ(entry_points[0].last, 2.0);
    EXPECT_EQ(entry_points[0].y[0], 10.0);
    EXPECT_EQ(load_saved_points(0), 10.0);
    EXPECT_EQ(point_table.last, 2.0);
    EXPECT_EQ(point_table.y[2], 12.0);
    EXPECT_EQ(point_count(), 3);
}

TEST_F(DataPoints, ThePointCountIsTheWholePartOfLastPlusOne) {
    // The count is held to 0 through 260: 2.9 gives 2 + 1 = 3, 1e9 is cut to 260, and NAN counts
    // as empty.
    const struct {
        double last;
        int count;
    } cases[] = {{2.0, 3}, {2.9, 3}, {-1.0, 0}, {259.0, 260}, {1e9, 260}, {NAN, 0}};
    for (const auto& c : cases) {
        point_table.last = c.last;
        EXPECT_EQ(point_count(), c.count) << c.last;
    }
}

} // namespace
