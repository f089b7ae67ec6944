/*
 * Checks which approximation models are picked for a set of points, what the user is told about
 * the models that drop out, and what the fits then print. Points go into shared storage through
 * load_points, and both choose_best_fit and the fits receive only the count n, so loading has to
 * come first. The steps of the choice are then replayed through the globals ApproxKind and
 * result_text. The remaining tests pin the measures, the message texts, the limits on input and
 * the two ways to look up a model.
 */
#include "methods/approximation.h"
#include "methods/best_fit.h"
#include "methods/result_texts.h"

#include "point_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Model = BestFitModel;
using Message = BestFitMessage;

struct Shown {
    Model model;
    Message message;
};

struct Scenario {
    const char* name;
    Points points;
    std::vector<Shown> messages;
    std::vector<std::string> dialogs; // "model name: result text", in the order they open
};

// Runs the choice the way the approximation command does: messages, then each step with
// ApproxKind set, the fit, and its result dialog (recorded here).
std::vector<std::string> run_steps(const BestFitChoice& choice, int n) {
    std::vector<std::string> dialogs;
    for (const BestFitStep& step : choice.steps) {
        // Set before the fit check, so a skipped step still changes ApproxKind. The scenarios
        // expect 3 afterwards even when nothing is fitted.
        ApproxKind = step.approx_kind;
        if (!step.fit) continue;
        const ApproximationModel* model = approximation_model(ApproxKind);
        MethodOutcome outcome = model->fit(n);
        EXPECT_TRUE(outcome.done) << model->name;
        // The text is copied at once because result_text is shared, while several models may be
        // fitted in one run.
        dialogs.push_back(std::string(model->name) + ": " + result_text);
    }
    return dialogs;
}

TEST(BestFit, ShowsTheMessagesThenFitsEveryModelWithTheSmallestMeasure) {
    // Each set isolates one outcome. For y = x both the straight line and the power match, so two
    // dialogs follow, the line first. A zero x rules out the power and a zero y also the
    // exponential, as ln 0 is undefined. In "a zero y" the parabola passes through the points: at
    // x = 2, 2.5*4 - 8.5*2 + 7 = 0, and at x = 3, 22.5 - 25.5 + 7 = 4.
    const Scenario scenarios[] = {
        {"powers of two", {{1, 2, 3, 4}, {2, 4, 8, 16}}, {}, {"an exponential: 2**x"}},
        {"odd numbers",
         {{0, 1, 2, 3}, {1, 3, 5, 7}},
         {{Model::parabola, Message::division}, {Model::power, Message::domain}},
         {"a straight line: 2*x +1"}},
        {"three points of x**2 + 1",
         {{0, 1, 2}, {1, 2, 5}},
         {{Model::power, Message::domain}},
         {"a parabola: x**2 +1"}},
        {"identity",
         {{1, 2, 3}, {1, 2, 3}},
         {{Model::parabola, Message::division}},
         {"a straight line: x ", "a power: x"}},
        {"constant",
         {{1, 2, 3}, {2, 2, 2}},
         {{Model::straight_line, Message::division},
          {Model::parabola, Message::division},
          {Model::exponential, Message::division},
          {Model::power, Message::division},
          {Model::rational, Message::division}},
         {}},
        {"a zero y",
         {{1, 2, 3}, {1, 0, 4}},
         {{Model::exponential, Message::domain},
          {Model::power, Message::domain},
          {Model::rational, Message::domain}},
         {"a parabola: 2.5*x**2 -8.5*x +7"}},
        {"two points with one x",
         {{1, 1, 2}, {1, 2, 3}},
         {{Model::straight_line, Message::division},
          {Model::parabola, Message::division},
          {Model::exponential, Message::division},
          {Model::power, Message::division},
          {Model::rational, Message::division}},
         {}},
    };
    for (const auto& s : scenarios) {
        int n = load_points(s.points);
        BestFitChoice choice = choose_best_fit(n);
        // Must stop the test on a mismatch: the loop below indexes s.messages by the choice's
        // count and could run past its end.
        ASSERT_EQ(choice.message_count, static_cast<int>(s.messages.size())) << s.name;
        // Addresses are compared, so the choice has to point at the very entry best_fit_message
        // returns, not at a copy with equal text.
        for (int i = 0; i < choice.message_count; ++i)
            EXPECT_EQ(choice.messages[i],
                      &best_fit_message(s.messages[i].model, s.messages[i].message))
                << s.name << " message " << i;
        EXPECT_EQ(run_steps(choice, n), s.dialogs) << s.name;
        EXPECT_EQ(ApproxKind, 3) << s.name;
    }
}

TEST(BestFit, MeasuresAgreeWithAnIndependentComputation) {
    // V = s / mean^2 of each model's slopes, computed separately in python
    int n = load_points({{1, 2, 3, 4}, {2, 4, 8, 16}});
    BestFitChoice choice = choose_best_fit(n);
    EXPECT_NEAR(choice.measure[static_cast<int>(Model::straight_line)], 0.11454053224818185, 1e-15);
    EXPECT_NEAR(choice.measure[static_cast<int>(Model::parabola)], 0.2222222222222222, 1e-15);
    EXPECT_NEAR(choice.measure[static_cast<int>(Model::power)], 0.1976296898871905, 1e-15);
    // Doubles near 3.67 lie about 4.4e-16 apart, so 1e-15 would leave only two steps of rounding;
    // hence the wider tolerance.
    EXPECT_NEAR(choice.measure[static_cast<int>(Model::rational)], 3.665297031941819, 1e-14);
    // Each y doubles, so ln y rises by ln 2 every time and the slopes do not vary. Only rounding
    // noise can remain, which calls for an upper bound instead of a value.
    EXPECT_LT(choice.measure[static_cast<int>(Model::exponential)], 1e-15);
}

TEST(BestFit, TheMessagesHaveTheirExactTexts) {
    EXPECT_STREQ(best_fit_message(Model::straight_line, Message::division).text,
                 "Division by zero! (Approximation to a straight line)");
    EXPECT_STREQ(best_fit_message(Model::exponential, Message::domain).text,
                 "Ln function domain error! (Approximation to an exponential)");
    EXPECT_STREQ(best_fit_message(Model::power, Message::division).text,
                 "Division by zero! (Approximation to a power)");
    // This is the message expected for a zero y, and for this model it speaks of division, not of
    // Ln.
    EXPECT_STREQ(best_fit_message(Model::rational, Message::domain).text,
                 "Division by zero! (Approximation to a rational))");
    EXPECT_STREQ(best_fit_message(Model::rational, Message::domain).caption, "Error!");
}

TEST(BestFit, NumbersTooLargeToMeasureCannotWin) {
    // Neighbouring y values differ by 2e308, beyond the largest double of about 1.8e308, so the
    // differences overflow to infinity.
    int n = load_points({{0, 1, 2}, {-1e308, 1e308, -1e308}});
    BestFitChoice choice = choose_best_fit(n);
    EXPECT_EQ(choice.measure[static_cast<int>(Model::straight_line)], unmeasured);
    EXPECT_EQ(choice.messages[0], &best_fit_message(Model::straight_line, Message::too_large));
    EXPECT_FALSE(choice.steps[0].fit);
}

TEST(BestFit, ACountOutsideThreeTo260IsRefused) {
    // The nearest counts outside the accepted range. No points are loaded here, so the refusal
    // must rest on n alone.
    for (int n : {2, 261}) {
        BestFitChoice choice = choose_best_fit(n);
        ASSERT_EQ(choice.message_count, 1);
        EXPECT_STREQ(choice.messages[0]->text, "It's necessary at least 3 points and at most 260");
        for (const auto& step : choice.steps) EXPECT_FALSE(step.fit);
    }
}

TEST(Approximation, ModelsByApproxKindAndByDerivation) {
    struct Row {
        std::int16_t kind;
        const char* name;
        std::int16_t derivation;
    };
    // The two numberings do not run in parallel: the rational model is kind 5 but derivation 3, so
    // neither can be computed from the other by an offset.
    const Row rows[] = {{1, "a straight line", 2},
                        {2, "a parabola", 4},
                        {3, "an exponential", 5},
                        {4, "a power", 6},
                        {5, "a rational", 3}};
    for (const auto& r : rows) {
        const ApproximationModel* model = approximation_model(r.kind);
        ASSERT_NE(model, nullptr);
        EXPECT_STREQ(model->name, r.name);
        EXPECT_EQ(model->derivation, r.derivation);
        // Both lookups must give the same object, not merely equal contents.
        EXPECT_EQ(model_of_derivation(r.derivation), model);
    }
    EXPECT_EQ(approximation_model(0), nullptr);
    // A derivation that belongs to no approximation model gives null, so callers have to check
    // before using the result.
    EXPECT_EQ(model_of_derivation(derived_interpolation), nullptr);
}

} // namespace
