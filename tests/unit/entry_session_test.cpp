#include "methods/entry_session.h"

#include "methods/data_points.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> xs(int k) {
    return {entry_points[k].x, entry_points[k].x + saved_last(entry_points[k]) + 1};
}

void give_points(int k, std::vector<double> x) {
    for (std::size_t i = 0; i < x.size(); ++i) entry_points[k].x[i] = entry_points[k].y[i] = x[i];
    entry_points[k].last = double(x.size()) - 1;
}

class EntrySessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        set_data_point_start_values();
        forget_point_entry();
        give_points(0, {5, 6});
        give_points(1, {7});
    }
    // f1's entry of the points 0, 1, 2 replaces its set as the points come in.
    static void enter_for_f1() {
        begin_point_entry(0);
        give_points(0, {0, 1, 2});
    }
};

// Where the entered points and the earlier ones end up after each fate of one result dialog.
TEST_F(EntrySessionTest, EachFateLeavesEveryFunctionThePointsOfItsText) {
    struct Case {
        ResultTaken taken;
        std::vector<double> f1, f2;
    };
    const Case cases[] = {
        {ResultTaken::current, {0, 1, 2}, {7}},
        {ResultTaken::other, {5, 6}, {0, 1, 2}},
        {ResultTaken::none, {5, 6}, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.taken));
        SetUp();
        enter_for_f1();
        EXPECT_EQ(settle_entry_points(c.taken, 0), c.taken != ResultTaken::current)
            << "a set changed";
        EXPECT_EQ(xs(0), c.f1);
        EXPECT_EQ(xs(1), c.f2);
    }
}

// The best-fit choice can show one dialog per tied model: the entered points stay known after
// an earlier dialog gave f1 back its own, and the last OK decides what f1's text goes with.
TEST_F(EntrySessionTest, SeveralResultDialogsOfOneEntrySettleInTurn) {
    enter_for_f1();
    settle_entry_points(ResultTaken::other, 0);
    settle_entry_points(ResultTaken::current, 0);
    EXPECT_EQ(xs(0), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(xs(1), (std::vector<double>{0, 1, 2}));
    EXPECT_FALSE(settle_entry_points(ResultTaken::none, 0)) << "f1's text now goes with them";
    EXPECT_EQ(xs(0), (std::vector<double>{0, 1, 2}));
}

// Without an entry of its own (none begun, or one for the other function), Into copies the
// current set as before and the other fates touch nothing.
TEST_F(EntrySessionTest, WithoutAnEntryForTheCurrentFunctionOnlyIntoCopies) {
    for (bool other_entry : {false, true}) {
        SCOPED_TRACE(other_entry);
        SetUp();
        if (other_entry) begin_point_entry(1);
        EXPECT_FALSE(settle_entry_points(ResultTaken::none, 0));
        EXPECT_FALSE(settle_entry_points(ResultTaken::current, 0));
        EXPECT_EQ(xs(0), (std::vector<double>{5, 6}));
        settle_entry_points(ResultTaken::other, 0);
        EXPECT_EQ(xs(1), (std::vector<double>{5, 6}));
    }
}

} // namespace
