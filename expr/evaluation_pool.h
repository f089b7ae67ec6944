// Evaluating one function at a long run of points, a batch at a time, on every core when the
// run is large.
//
// The program has one thread: the interface thread owns the windows, the drawing and every
// global, the evaluator's included. The pool's worker threads only compute: each runs the run's
// points step if it has one (a curve writes its samples' x there), run_program_batch
// (batch_evaluation.h), which reads a compiled program and an array of points and writes arrays
// of values and codes, and then the run's after step if it has one (a graph maps its values to
// pixels there), all of it arithmetic on the batch alone. Everything else stays on the thread
// that calls evaluate_in_batches: it starts each batch, checks the slot's text, settles each
// batch into the evaluator's globals and hands the batches to its consumer in their order, so
// the consumer sees exactly what one thread would have given it. While it waits for the next
// batch in order it evaluates batches itself.
//
// The program the workers read is the pool's own copy, made before the run's first batch is
// handed out and not written again before every batch handed out is finished: a slot whose text
// changes during the run (a paint within a paint) compiles its own program anew and leaves the
// copy as it was. A run that ends by an exception, thrown by its callbacks on either side, first
// takes back the batches that no worker has started and waits for the ones under way, so that
// no worker keeps a pointer into the frame it leaves.
//
// A run whose work stays under a threshold (about what one core does in a few milliseconds) does
// not touch the pool at all; neither does a run started while another is under way (a paint
// within a paint). The pool's threads are started once, at the first large run.
#pragma once

#include <cstddef>
#include <cstdint>

// The points of one batch and, once it is evaluated, their values and codes.
struct SampleBatch {
    static constexpr std::size_t capacity = 4096;
    double x[capacity];
    double values[capacity];
    std::int16_t codes[capacity];
    std::size_t n;
    // What the run's after step made of the values: up to three numbers a point, in groups
    // that the step counts in after_count.
    std::int32_t after[3 * capacity];
    std::size_t after_count;
};

// What runs where a batch is evaluated, on a worker or on the calling thread: points, before
// the evaluation, completes the points that fill started; after, once the batch is evaluated
// and before it is settled (so it reads the values of the points whose code is 0 only), works
// out what the consumer needs from them. Each may read the batch and context, and write the
// batch, and nothing else.
struct BatchWork {
    void (*points)(const void* context, SampleBatch& batch) = nullptr;
    void (*after)(const void* context, SampleBatch& batch) = nullptr;
    const void* context = nullptr;
};

// The run's callbacks: fill starts the next batch (its x, or what work.points makes them from,
// and its n) and returns false when no points are left; use receives each batch, evaluated and
// settled, in order. Both run on the calling thread.
struct BatchRun {
    bool (*fill)(void* context, SampleBatch& batch);
    void (*use)(void* context, const SampleBatch& batch);
    void* context;
    BatchWork work{};
};

// The name of the pool's threads, as the system lists them.
inline constexpr char evaluation_pool_thread_name[] = "quadrivex-pool";

// The samples times the program's steps above which a run goes to the pool: a step takes about
// 2.5 ns a sample, so this is about 4 ms of one core (a 1920-pixel curve of 10*sin(x)+x/4 at
// quality 130).
inline constexpr double pool_threshold = 1500000;

// Evaluates function k at y = one_y for the points that run.fill makes, about `points` of them
// (what decides whether the pool is used), and gives each batch to run.use in order. Values and
// codes are those of evaluate_function_batch; the globals afterwards those it leaves.
void evaluate_batches(std::int16_t k, double one_y, double points, const BatchRun& run);

// The worker threads of the pool (started on first use): up to 16, one fewer than the cores,
// and fewer, down to none, when the system refuses to start more.
int evaluation_pool_size();

// evaluate_batches with the pool turned off or on (it is on at start), for measuring the one
// against the other.
void use_evaluation_pool(bool on);
// How many of the pool's workers evaluate_batches uses (all at start; the others sleep), for
// measuring the pool of a smaller machine. Call it between runs.
void use_evaluation_pool_workers(int workers);

template <typename Fill, typename Use>
void evaluate_in_batches(std::int16_t k, double one_y, double points, Fill&& fill, Use&& use,
                         const BatchWork& work = {}) {
    struct Both {
        Fill& fill;
        Use& use;
    } both{fill, use};
    const BatchRun run{
        [](void* c, SampleBatch& b) -> bool { return static_cast<Both*>(c)->fill(b); },
        [](void* c, const SampleBatch& b) { static_cast<Both*>(c)->use(b); },
        &both,
        work,
    };
    evaluate_batches(k, one_y, points, run);
}
