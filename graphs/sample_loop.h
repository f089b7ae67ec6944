// The samples of a curve: the x values at which a graph or area window evaluates its function.
//
// x starts at −w / (2s) and grows by the running sum x += (1/q) / s while x ≤ w / (2s): q
// samples per pixel column over the client's width w at s pixels per unit. The loop is bounded
// so that no setting can keep a paint from ending: at most max_samples_per_column samples are
// taken per pixel column, and never more than the loop takes in exact arithmetic plus one, so a
// step too small to move x (or a range that overflows) ends the loop instead of hanging it.
#pragma once

#include "expr/evaluation_pool.h"
#include "graphs/graph_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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

// The client pixels of a curve: where the graph is w x h pixels at s pixels per unit.
struct CurveMapping {
    int w, h;
    double s;
};

// The x that k steps of the loop's running sum reach from x, to the bit, without taking the k
// steps one by one where it need not: within one binade the sum adds the same multiple of the
// binade's spacing at every step, so many steps are taken as one product.
double advance_samples(const SampleLoop& loop, double x, long long k);

// The samples of a loop in order, a batch at a time: the x of for_each_sample, made by the same
// running sum. fill, on the thread that hands out the batches, writes only each batch's first x
// and the most samples it may hold, and finds the next batch's first x with advance_samples;
// complete_samples, where the batch is evaluated, writes the rest.
class SampleCursor {
public:
    explicit SampleCursor(const SampleLoop& loop) : loop_(loop), x_(loop.first) {}
    // Starts the next batch; false when no samples are left.
    bool fill(SampleBatch& batch) {
        if (taken_ >= loop_.bound || !(x_ <= loop_.last)) return false;
        const long long n = std::min<long long>(loop_.bound - taken_, SampleBatch::capacity);
        batch.x[0] = x_;
        batch.n = std::size_t(n);
        x_ = advance_samples(loop_, x_, n);
        taken_ += n;
        return true;
    }

private:
    SampleLoop loop_;
    double x_;
    long long taken_ = 0;
};

// Writes the x after a batch's first by the running sum, up to the most samples that fill
// allowed and while x stays within the loop, and sets the batch's n to the samples taken.
void complete_samples(const SampleLoop& loop, SampleBatch& batch);

// What the pool's threads read of a curve: its loop and, for pixels, its mapping.
struct CurveWork {
    SampleLoop loop;
    CurveMapping mapping;
};

inline void complete_curve_samples(const void* work, SampleBatch& batch) {
    complete_samples(static_cast<const CurveWork*>(work)->loop, batch);
}

// Calls value(x, f) for every sample x at which function k evaluates, with f = f(x, 0), in the
// order of the samples; a sample whose evaluation fails, or gives no number (inf * 0 with no
// error), is skipped without a word: there is no value to draw. The samples are evaluated in
// batches, on the evaluation pool's threads when there are many (evaluation_pool.h); value is
// always called on the calling thread, which alone draws.
template <typename Value>
void for_each_curve_value(std::int16_t k, const SampleLoop& loop, Value&& value) {
    SampleCursor cursor(loop);
    const CurveWork work{loop, {}};
    evaluate_in_batches(
        k, 0.0, double(loop.bound), [&](SampleBatch& batch) { return cursor.fill(batch); },
        [&](const SampleBatch& batch) {
            for (std::size_t i = 0; i < batch.n; ++i)
                if (batch.codes[i] == 0 && !std::isnan(batch.values[i]))
                    value(batch.x[i], batch.values[i]);
        },
        {complete_curve_samples, nullptr, &work});
}

// The after step of a curve's batches: the pixel of every sample that evaluates to a number
// (graph_to_pixel of x and the value) whose row is within reach, in order, as runs into
// batch.after: x, y and how many samples in a row have that pixel, after_count runs of three.
// Most samples of a high quality share their pixel with the one before, so the calling thread
// receives a run where it would have received hundreds of pixels.
inline void map_curve_pixels(const void* work, SampleBatch& batch) {
    const CurveMapping m = static_cast<const CurveWork*>(work)->mapping;
    std::int32_t* run = batch.after;
    std::size_t n = 0;
    for (std::size_t i = 0; i < batch.n; ++i) {
        if (batch.codes[i] != 0 || std::isnan(batch.values[i])) continue;
        const PixelPoint p = graph_to_pixel(batch.x[i], batch.values[i], m.w, m.h, m.s);
        if (!row_in_reach(p.y, m.h)) continue;
        if (n > 0 && run[0] == p.x && run[1] == p.y) {
            ++run[2];
            continue;
        }
        if (n > 0) run += 3;
        run[0] = p.x;
        run[1] = p.y;
        run[2] = 1;
        ++n;
    }
    batch.after_count = n;
}

// Calls pixels(p, count) for the samples of for_each_curve_value whose row is within reach
// (row_in_reach), in the order of the samples, with p = graph_to_pixel(x, f, w, h, s): count
// samples in a row have pixel p (runs split where batches end, so the next run may have the
// same pixel). The pixels are worked out where the batch is evaluated, on the pool's threads for
// a large curve, so that the calling thread, which alone draws, only receives them.
template <typename Pixels>
void for_each_curve_pixel_run(std::int16_t k, const SampleLoop& loop, int w, int h, double s,
                              Pixels&& pixels) {
    SampleCursor cursor(loop);
    const CurveWork work{loop, {w, h, s}};
    evaluate_in_batches(
        k, 0.0, double(loop.bound), [&](SampleBatch& batch) { return cursor.fill(batch); },
        [&](const SampleBatch& batch) {
            for (std::size_t j = 0; j < batch.after_count; ++j) {
                const std::int32_t* run = batch.after + 3 * j;
                pixels(PixelPoint{run[0], run[1]}, run[2]);
            }
        },
        {complete_curve_samples, map_curve_pixels, &work});
}
