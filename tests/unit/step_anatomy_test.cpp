// One step of a solution taken apart: its numbers are the row the table file holds, its points
// are where the solver evaluated, and its view puts the step in the middle half.
#include "methods/step_anatomy.h"

#include "solution_fixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Row n of a table, its fields separated by tabs as the copy separates them.
std::string file_row(const std::string& table, std::size_t n) {
    std::istringstream lines(table);
    std::string line;
    for (std::size_t i = 0; i < n + 3 && std::getline(lines, line);) ++i;
    std::istringstream fields(line);
    std::string field, row;
    while (fields >> field) row += (row.empty() ? "" : "\t") + field;
    return row + "\n";
}

TEST(StepAnatomy, ItsNumbersAreTheRowOfTheTableFile) {
    const struct {
        const char* formula;
        double y0, from, to, tol;
        std::size_t step;
    } cases[] = {
        {"y", 1, 0, 1, 1e-6, 0},
        {"y", 1, 0, 1, 1e-6, 31},            // the last step, into the final point
        {"sin(x*y)+x", 0.5, 2, -1, 1e-4, 7}, // leftwards: h < 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        std::string table;
        const Rk4Solution s = solved(c.formula, c.y0, c.from, c.to, c.tol, &table);
        ASSERT_LT(c.step, anatomy_steps(s));
        const ShownTable t = step_anatomy_table(s, c.step);
        EXPECT_EQ(t.cells, "n\txn\tyn\tk1\tk2\tk3\tk4\n" + file_row(table, c.step));
    }
    std::string table;
    const Rk4Solution s = solved("y", 1, 0, 1, 1e-6, &table);
    EXPECT_EQ(anatomy_steps(s), 32u) << "33 rows, the last without a next point";
    EXPECT_EQ(file_row(table, 0),
              "0\t0.000000\t1.000000\t0.031250\t0.031738\t0.031746\t0.032242\n");
    EXPECT_EQ(step_anatomy_line(s, 0),
              "step 0 of 32: x = 0, y = 1, k1 = 0.03125, k2 = 0.031738, k3 = 0.031746, "
              "k4 = 0.032242");
}

TEST(StepAnatomy, ThePointsAreWhereTheStepEvaluatedF) {
    // y' = y with one step of h = 1 from (0, 1): k1 = 1, k2 = 1.5, k3 = 1.75, k4 = 2.75.
    const Rk4Solution s = solved("y", 1, 0, 1, 1000);
    ASSERT_EQ(anatomy_steps(s), 1u);
    const StepAnatomy a = step_anatomy(s, 0);
    const double expected[4][3] = {{0, 1, 1}, {0.5, 1.5, 1.5}, {0.5, 1.75, 1.75}, {1, 2.75, 2.75}};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(a.k[j].x, expected[j][0]) << "k" << j + 1;
        EXPECT_EQ(a.k[j].y, expected[j][1]) << "k" << j + 1;
        EXPECT_EQ(a.k[j].slope, expected[j][2]) << "k" << j + 1 << ": f = y there";
    }
    EXPECT_EQ(a.next_x, 1);
    EXPECT_DOUBLE_EQ(a.next_y, 1 + (1 + 3 + 3.5 + 2.75) / 6);
    // [0, 1] is the middle half across, and 1 .. 2.75 (the lowest and highest point) upwards
    EXPECT_EQ(a.x_low, -0.5);
    EXPECT_EQ(a.x_high, 1.5);
    EXPECT_EQ(a.y_low, 1 - 0.875);
    EXPECT_EQ(a.y_high, 2.75 + 0.875);
}

TEST(StepAnatomy, AFlatStepStillHasAView) {
    const Rk4Solution s = solved("0", 3, 0, 2, 1000);
    const StepAnatomy a = step_anatomy(s, 0);
    EXPECT_EQ(a.y_low, 1.5);
    EXPECT_EQ(a.y_high, 4.5);
    EXPECT_EQ(a.x_low, -1);
    EXPECT_EQ(a.x_high, 3);
}

} // namespace
