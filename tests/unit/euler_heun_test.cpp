// Euler's and Heun's methods beside RK-4: y' = y worked by hand, the same grid as the solution,
// and the line that compares the three at xn.
#include "methods/euler_heun.h"

#include "solution_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(EulerHeun, YPrimeEqualsYWorkedByHand) {
    const struct {
        double tol;
        std::vector<double> euler, heun;
    } cases[] = {
        // h = 1: Euler 1 + 1 = 2; Heun k1 = 1, k2 = f(1, 2) = 2, 1 + (1 + 2) / 2 = 2.5
        {1000, {1, 2}, {1, 2.5}},
        // h = 0.5: Euler 1.5, 2.25; Heun 1.625, then k1 = 1.625, k2 = 2.4375: 2.640625
        {0.1, {1, 1.5, 2.25}, {1, 1.625, 2.640625}},
    };
    for (const auto& c : cases) {
        const Rk4Solution s = solved("y", 1, 0, 1, c.tol);
        const Companions m = euler_and_heun("y", s);
        EXPECT_TRUE(m.euler.complete);
        EXPECT_TRUE(m.heun.complete);
        EXPECT_EQ(m.euler.y, c.euler);
        EXPECT_EQ(m.heun.y, c.heun);
        EXPECT_EQ(m.euler.x, s.x) << "the solution's grid";
    }
    // 32 steps: (1 + h)^32 and (1 + h + h^2/2)^32 within rounding
    const Rk4Solution s = solved("y", 1, 0, 1, 1e-6);
    const Companions m = euler_and_heun("y", s);
    EXPECT_NEAR(m.euler.y.back(), std::pow(1 + 1.0 / 32, 32), 1e-13);
    EXPECT_NEAR(m.heun.y.back(), std::pow(1 + 1.0 / 32 + 1.0 / 2048, 32), 1e-13);
}

TEST(EulerHeun, EachLineGivesTheValueAtXnAndItsDifferenceFromRk4) {
    const Rk4Solution s = solved("y", 1, 0, 1, 1000);
    // RK-4's one step: 1 + (1 + 3 + 3.5 + 2.75) / 6 = 2.7083333333
    const std::vector<std::string> lines = companions_lines(euler_and_heun("y", s), s);
    EXPECT_EQ(lines, (std::vector<std::string>{"Euler: y(1) = 2, Euler - RK-4 = -0.7083333333",
                                               "Heun: y(1) = 2.5, Heun - RK-4 = -0.2083333333"}));
    // 1/x from -1 in steps of 0.5 has no value at x = 0: Euler evaluates there from x = 0,
    // Heun already from x = -0.5; RK-4 too stops at its first row
    const Rk4Solution pole = solved("1/x", 1, -1, 1, 0.2);
    EXPECT_EQ(companions_lines(euler_and_heun("1/x", pole), pole),
              (std::vector<std::string>{"Euler: stopped at x = 0, where f has no value",
                                        "Heun: stopped at x = -0.5, where f has no value"}));
    // in steps of 0.5, RK-4 evaluates at x = 0.75, where 1/(x-0.75) fails; Euler and Heun
    // evaluate at 0, 0.5 and 1 only
    const Rk4Solution cut = solved("1/(x-0.75)", 0, 0, 1, 0.1);
    const std::vector<std::string> cut_lines =
        companions_lines(euler_and_heun("1/(x-0.75)", cut), cut);
    ASSERT_EQ(cut_lines.size(), 2u);
    EXPECT_NE(cut_lines[0].find("(RK-4 stopped before xn)"), std::string::npos) << cut_lines[0];
}

} // namespace
