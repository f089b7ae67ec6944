// The batch evaluation against evaluate_function one point at a time: for chosen and generated
// texts over hostile points (signed zeros, infinities, NaNs of both signs, domain errors) in
// batches of awkward sizes, every point's value and code must be those of the one-point
// evaluation, bit for bit, and the evaluator's globals afterwards what the points one by one
// leave.
#include "expr/batch_evaluation.h"
#include "expr/evaluator.h"
#include "expr/function_store.h"
#include "tests/unit/formula_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double marker = -12345.0;

bool same_bits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Globals {
    double x, y, result;
    std::int16_t code;

    static Globals now() { return {eval_x, eval_y, eval_result, EvalError}; }
    bool operator==(const Globals& o) const {
        return same_bits(x, o.x) && same_bits(y, o.y) && same_bits(result, o.result) &&
               code == o.code;
    }
};

void start_from_marker() {
    eval_x = 77;
    eval_y = 78;
    eval_result = marker;
    EvalError = 7;
}

// Evaluates slot k at the points both ways, from the same globals, and compares.
void expect_batch_like_one_by_one(std::int16_t k, const BatchPoints& points) {
    std::vector<double> want_values(points.n), values(points.n, 999);
    std::vector<std::int16_t> want_codes(points.n), codes(points.n, 99);
    start_from_marker();
    for (std::size_t i = 0; i < points.n; ++i) {
        eval_x = points.x[i];
        eval_y = points.y_at(i);
        evaluate_function(k);
        want_values[i] = eval_result;
        want_codes[i] = EvalError;
    }
    const Globals want = Globals::now();
    start_from_marker();
    evaluate_function_batch(k, points, values.data(), codes.data());
    const std::string what = '"' + std::string(function_slots[k < 0 || k > 1 ? 0 : k]) + '"';
    for (std::size_t i = 0; i < points.n; ++i) {
        ASSERT_EQ(codes[i], want_codes[i]) << what << " point " << i << " x " << points.x[i];
        ASSERT_TRUE(same_bits(values[i], want_values[i]))
            << what << " point " << i << " x " << points.x[i] << ": " << values[i] << " for "
            << want_values[i];
    }
    ASSERT_TRUE(Globals::now() == want) << what << " globals after " << points.n << " points";
}

// Batches of n points drawn from the pools, with an array of y and with one y.
class Batches {
public:
    explicit Batches(unsigned seed) : random_(seed) {}

    void expect_like_one_by_one(std::int16_t k, std::size_t n, const std::vector<double>& pool) {
        x_.resize(n);
        y_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            x_[i] = pool[pick(pool.size())];
            y_[i] = pool[pick(pool.size())];
        }
        expect_batch_like_one_by_one(k, {x_.data(), y_.data(), 0, n});
        expect_batch_like_one_by_one(k, {x_.data(), nullptr, y_.empty() ? 0 : y_[0], n});
    }

private:
    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    std::mt19937 random_;
    std::vector<double> x_, y_;
};

// Sizes around the chunk of 256 points and the pairs of the two-lane steps.
constexpr std::size_t batch_sizes[] = {1, 2, 3, 7, 255, 256, 257, 601};

TEST(BatchEvaluation, SameAsOneByOneOnChosenTexts) {
    Batches batches(11);
    for (const char* text : chosen_texts) {
        copy_text(function_slots[0], text);
        for (std::size_t n : batch_sizes) batches.expect_like_one_by_one(0, n, awkward_points);
    }
}

TEST(BatchEvaluation, SameAsOneByOneOnGeneratedTexts) {
    TextMaker maker(424242);
    Batches batches(5);
    for (int i = 0; i < 1500; ++i) {
        const std::string text = i % 3 == 2 ? maker.token_soup(1 + i % 12) : maker.formula(1 + i % 6);
        copy_text(function_slots[i % 2], text.c_str());
        batches.expect_like_one_by_one(std::int16_t(i % 2), batch_sizes[i % 8], awkward_points);
    }
}

// Each level of these texts sets a value aside while its parenthesis is computed: programs
// with many lanes run in chunks smaller than 256 points.
TEST(BatchEvaluation, SameAsOneByOneWithManyValuesSetAside) {
    auto levels = [](const std::string& open, int n, const std::string& inner) {
        std::string text;
        for (int i = 0; i < n; ++i) text += open;
        return text + inner + std::string(n, ')');
    };
    const std::string texts[] = {
        levels("x*y+(", 43, "x"),
        levels("-x+(", 51, "1/x"),
        levels("sin(x)/(", 28, "ln x"),
        levels("sqr(x-", 36, "y"),
    };
    Batches batches(3);
    for (const std::string& text : texts) {
        ASSERT_LT(text.size(), text_capacity);
        copy_text(function_slots[1], text.c_str());
        for (std::size_t n : batch_sizes) batches.expect_like_one_by_one(1, n, awkward_points);
    }
}

// Two operations in a row, the second on the first's value from either side: the batch may run
// such a pair as one loop, which must keep each operation's operand order (the NaN it passes on),
// the test of a zero divisor and the quotient by a power of two. Operands from every place: x
// and y, constants (4 a power of two), a value in flight (sin x) and one set aside.
TEST(BatchEvaluation, SameAsOneByOneForTwoOperationsInARow) {
    const char* const operands[] = {"x", "y", "2.5", "4", "sin(x)"};
    const char* const operations[] = {"+", "-", "*", "/"};
    Batches batches(17);
    int made = 0;
    for (const char* a : operands)
        for (const char* b : operands)
            for (const char* c : operands)
                for (const char* first : operations)
                    for (const char* second : operations) {
                        const std::string pair = std::string("(") + a + first + b + ")";
                        for (const std::string& text :
                             {pair + second + c, std::string(c) + second + pair}) {
                            copy_text(function_slots[0], text.c_str());
                            batches.expect_like_one_by_one(0, made++ % 2 ? 7 : 257, awkward_points);
                        }
                    }
}

TEST(BatchEvaluation, FollowsTheSlotAndIndexesOutsideIt) {
    Batches batches(9);
    copy_text(function_slots[0], "x+1");
    batches.expect_like_one_by_one(0, 5, few_points);
    copy_text(function_slots[0], "1/x"); // a changed text takes effect at the next batch
    batches.expect_like_one_by_one(0, 5, few_points);
    for (std::int16_t k : {-1, 2}) batches.expect_like_one_by_one(k, 3, few_points);
}

TEST(BatchEvaluation, AnEmptyBatchChangesNothing) {
    copy_text(function_slots[0], "x");
    start_from_marker();
    const Globals before = Globals::now();
    evaluate_function_batch(0, {nullptr, nullptr, 0, 0}, nullptr, nullptr);
    EXPECT_TRUE(Globals::now() == before);
}

} // namespace

namespace {

// A loop of evaluate_function that ends at its first error, as the methods' loops do.
TEST(BatchEvaluation, UntilErrorStopsWhereALoopOfOnePointStops) {
    std::vector<double> xs(301), values(301), want_values(301);
    std::vector<std::int16_t> codes(301), want_codes(301);
    std::mt19937 random(17);
    for (const char* text : chosen_texts) {
        copy_text(function_slots[0], text);
        for (std::size_t n : batch_sizes) {
            if (n > xs.size()) continue;
            // mostly points where every formula is defined, now and then an awkward one
            for (std::size_t i = 0; i < n; ++i)
                xs[i] = random() % 50 == 0 ? awkward_points[random() % awkward_points.size()]
                                           : 0.5 + double(i);
            start_from_marker();
            std::size_t want_count = 0;
            while (want_count < n) {
                eval_x = xs[want_count];
                eval_y = 2;
                evaluate_function(0);
                want_values[want_count] = eval_result;
                want_codes[want_count++] = EvalError;
                if (EvalError != 0) break;
            }
            const Globals want = Globals::now();
            start_from_marker();
            const std::size_t count = evaluate_function_batch_until_error(
                0, {xs.data(), nullptr, 2, n}, values.data(), codes.data());
            ASSERT_EQ(count, want_count) << text;
            for (std::size_t i = 0; i < count; ++i) {
                ASSERT_EQ(codes[i], want_codes[i]) << text << " point " << i;
                ASSERT_TRUE(same_bits(values[i], want_values[i])) << text << " point " << i;
            }
            ASSERT_TRUE(Globals::now() == want) << text;
        }
    }
}

} // namespace
