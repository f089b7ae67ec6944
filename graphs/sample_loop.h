// The samples of a curve: the x values at which a graph or area window evaluates its function.
//
// x starts at −w / (2s) and grows by the running sum x += (1/q) / s while x ≤ w / (2s): q
// samples per pixel column over the client's width w at s pixels per unit. The loop is bounded
// so that no setting can keep a paint from ending: at most max_samples_per_column samples are
// taken per pixel column, and never more than the loop takes in exact arithmetic plus one, so a
// step too small to move x (or a range that overflows) ends the loop instead of hanging it.
#pragma once

#include "expr/evaluator.h"

#include <cmath>
#include <cstdint>

// The most samples per pixel column a paint takes; a higher quality draws like this one.
inline constexpr double max_samples_per_column = 1000.0;

struct SampleLoop {
    double first;    // −w / (2s)
    double last;     // w / (2s): the loop runs while x ≤ last
    double step;     // (1/q) / s with q held to max_samples_per_column
    long long bound; // the most samples the loop takes; 0 when nothing can be drawn
};

// The loop of a client w pixels wide at scale s and quality q.
SampleLoop sample_loop(int w, double s, double q);

// Calls sample(x) for every x of the loop, in order.
template <typename Sample>
void for_each_sample(const SampleLoop& loop, Sample&& sample) {
    double x = loop.first;
    for (long long i = 0; i < loop.bound && x <= loop.last; ++i) {
        sample(x);
        x += loop.step;
    }
}

// Calls value(x, f) for every sample x at which function k evaluates, with f = f(x, 0); a
// sample whose evaluation fails, or gives no number (inf * 0 with no error), is skipped without
// a word: there is no value to draw.
template <typename Value>
void for_each_curve_value(std::int16_t k, const SampleLoop& loop, Value&& value) {
    for_each_sample(loop, [&](double x) {
        const Evaluation f = evaluate_at(k, x, 0.0);
        if (f.code == 0 && !std::isnan(f.value)) value(x, f.value);
    });
}
