// Fuzz target "point_sets": any point sets through interpolation, the five fits and the
// best-fit measure.
//
// The input is a header of three bytes, then the points as doubles, x then y, 16 bytes a point
// (any bit pattern: huge, tiny, infinite, NaN, signed zeros):
//   byte 0  the number of points n, 0 .. 255 (fewer when the input runs out of points)
//   byte 1  shapes: 1 every x equal to the first, 2 point n - 1 takes the x of point byte 2,
//           4 the work table's last index is the input's next double instead of n - 1
//   byte 2  the point whose x the last point repeats
// Every method either refuses with a message (and leaves result_text empty) or leaves a formula
// of at most 259 characters that check_syntax accepts and that evaluates safely at the points;
// an interpolation's formula passes through the points within the check's tolerance.
// The fits leave the work table as it was; the best-fit measure fits exactly the models whose
// measure is the smallest one.
#include "expr/eval_error.h"
#include "expr/function_store.h"
#include "expr/grammar.h"
#include "fuzz/evaluation_oracle.h"
#include "fuzz/fuzz_check.h"
#include "methods/best_fit.h"
#include "methods/data_points.h"
#include "methods/fit_comparison.h"
#include "methods/interpolation.h"
#include "methods/least_squares.h"
#include "methods/method_tables.h"
#include "methods/result_check.h"
#include "methods/result_texts.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

struct Input {
    const std::uint8_t* data;
    std::size_t size;

    bool take(void* out, std::size_t n) {
        if (size < n) return false;
        std::memcpy(out, data, n);
        data += n;
        size -= n;
        return true;
    }
};

enum Shape : std::uint8_t { all_x_equal = 1, repeated_x = 2, raw_last = 4 };

// The points as the input gives them; the work table is filled from here before each method.
PointTable points;
int point_number = 0;

void read_points(Input& in) {
    std::uint8_t header[3] = {};
    in.take(header, sizeof header);
    int wanted = header[0];
    point_number = 0;
    while (point_number < wanted && point_number < point_table_size &&
           in.take(&points.x[point_number], sizeof(double)) &&
           in.take(&points.y[point_number], sizeof(double)))
        ++point_number;
    for (int i = 1; i < point_number && (header[1] & all_x_equal); ++i) points.x[i] = points.x[0];
    if ((header[1] & repeated_x) && point_number > 1)
        points.x[point_number - 1] = points.x[header[2] % point_number];
    points.last = point_number - 1;
    if (header[1] & raw_last) in.take(&points.last, sizeof(double));
}

void check_outcome(const MethodOutcome& outcome, const char* method) {
    if (!outcome.done) {
        fuzz_require(outcome.message != nullptr && outcome.message->text != nullptr &&
                         outcome.message->text[0] != '\0' && outcome.message->caption != nullptr,
                     "%s refused without a message", method);
        fuzz_require(result_text[0] == '\0', "%s refused but left a text", method);
        return;
    }
    std::size_t length = strnlen(result_text, text_capacity);
    fuzz_require(length < text_capacity, "%s: result_text not terminated", method);
    check_syntax(result_text);
    if (EvalError != 0) print_text("result_text", result_text, length);
    fuzz_require(EvalError == 0, "%s: result_text is not a formula (code %d)", method, EvalError);
    // The result becomes a function: it must evaluate safely where the points are.
    copy_text(function_slots[0], result_text);
    Point at[4] = {};
    int count = point_number < 4 ? point_number : 4;
    for (int i = 0; i < count; ++i) at[i] = {points.x[i], points.y[i]};
    check_function_slot(0, at, static_cast<std::size_t>(count));
}

void check_interpolation() {
    point_table = points;
    MethodOutcome outcome = interpolate_points(points.y[0]);
    check_outcome(outcome, "interpolation");
    if (!outcome.done) return;
    fuzz_require(strnlen(newton_text, newton_text_capacity) < newton_text_capacity,
                 "newton_text not terminated");
    int degree = std::atoi(degree_text);
    fuzz_require(degree >= 1 && degree < point_count(), "degree %s out of range", degree_text);
    // The polynomial offered passes through the points as the evaluator reads it.
    const int n = point_count();
    const PointMiss miss = largest_miss(result_text, points.x, points.y, n);
    fuzz_require(miss.evaluated && miss.miss <= miss_tolerance(points.y, n),
                 "interpolation: the polynomial misses a point by %g", miss.miss);
}

using Fit = MethodOutcome (*)(int);
struct NamedFit {
    const char* name;
    Fit fit;
};
constexpr NamedFit fits[] = {
    {"straight line", fit_straight_line}, {"rational", fit_rational}, {"parabola", fit_parabola},
    {"exponential", fit_exponential},     {"power", fit_power},
};

void check_fit(const NamedFit& f) {
    point_table = points;
    const MethodOutcome outcome = f.fit(point_number);
    check_outcome(outcome, f.name);
    fuzz_require(!outcome.done || last_result_check.passed, "%s: offered a text that missed",
                 f.name);
    fuzz_require(std::memcmp(&point_table, &points, sizeof points) == 0,
                 "%s changed the work table", f.name);
}

void check_best_fit() {
    point_table = points;
    BestFitChoice choice = choose_best_fit(point_number);
    fuzz_require(std::memcmp(&point_table, &points, sizeof points) == 0,
                 "the best-fit measure changed the work table");
    double smallest = unmeasured;
    for (double v : choice.measure) {
        fuzz_require(v == unmeasured || v >= 0, "a measure of %g", v);
        if (v < smallest) smallest = v;
    }
    fuzz_require(choice.message_count >= 0 && choice.message_count <= 5, "%d messages",
                 choice.message_count);
    for (int i = 0; i < choice.message_count; ++i)
        fuzz_require(choice.messages[i] != nullptr && choice.messages[i]->text[0] != '\0',
                     "best fit: message %d has no text", i);
    // The steps name the models in the order straight line, rational, parabola, power,
    // exponential; a model is fitted exactly when its measure is the smallest one.
    constexpr BestFitModel order[] = {BestFitModel::straight_line, BestFitModel::rational,
                                      BestFitModel::parabola, BestFitModel::power,
                                      BestFitModel::exponential};
    constexpr int fit_of[] = {0, 1, 2, 4, 3}; // the row of fits[] for each step
    for (int s = 0; s < 5; ++s) {
        double v = choice.measure[static_cast<int>(order[s])];
        bool expected = v != unmeasured && v == smallest;
        fuzz_require(choice.steps[s].fit == expected, "best fit: step %d fit %d, measure %g", s,
                     choice.steps[s].fit, v);
        if (choice.steps[s].fit) check_fit(fits[fit_of[s]]);
    }
}

// The Show windows' records of the same points: the comparison leaves the work table and
// result_text alone, its rows agree with the fits run on their own, and the tables are written
// with one header row.
void check_shown_records() {
    point_table = points;
    copy_text(result_text, "kept");
    static FitComparison comparison;
    compare_fits(comparison, point_number, 0, 0);
    fuzz_require(std::strcmp(result_text, "kept") == 0, "the comparison changed result_text");
    fuzz_require(std::memcmp(&point_table, &points, sizeof points) == 0,
                 "the comparison changed the work table");
    for (int k = 0; k < compared_models; ++k)
        fuzz_require(strnlen(comparison.models[k].formula, text_capacity) < text_capacity,
                     "comparison row %d: formula not terminated", k);
    const ShownTable fits_table = fit_comparison_table(comparison);
    fuzz_require(
        fits_table.cells.rfind("model\tformula\tmeasure\tSSE\tR2\tlargest miss\tchosen\n", 0) == 0,
        "the comparison's header row");
    point_table = points;
    static InterpolationDetails details;
    if (!interpolate_points(points.y[0], &details).done) return;
    fuzz_require(details.orders >= details.degree && details.degree >= 1,
                 "details: degree %d of %d orders", details.degree, details.orders);
    const ShownTable differences = divided_differences_table(details, 0);
    fuzz_require(differences.cells.rfind("x\ty\torder 1", 0) == 0, "the differences' header");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    read_points(in);
    check_interpolation();
    for (const NamedFit& f : fits) check_fit(f);
    check_best_fit();
    check_shown_records();
    return 0;
}
