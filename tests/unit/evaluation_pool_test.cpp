// The curve's samples evaluated on the pool's threads against one thread: the same samples, in
// the same order, with the same values bit for bit, and the evaluator's globals left the same,
// for runs large enough to go to the pool and for ones that stay on the calling thread; a run
// that throws, and one whose slot changes under it; and the threads the pool starts.
#include "expr/evaluation_pool.h"
#include "expr/evaluator.h"
#include "expr/function_store.h"
#include "graphs/sample_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <pthread.h>
#include <sys/resource.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

struct Sample {
    double x, f;
    bool operator==(const Sample& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};

struct CurveRun {
    std::vector<Sample> samples;
    double x, y, result;
    std::int16_t code;
    bool operator==(const CurveRun& o) const {
        return samples == o.samples && std::memcmp(&x, &o.x, sizeof x) == 0 &&
               std::memcmp(&y, &o.y, sizeof y) == 0 &&
               std::memcmp(&result, &o.result, sizeof result) == 0 && code == o.code;
    }
};

CurveRun curve(std::int16_t k, const SampleLoop& loop, bool pooled) {
    use_evaluation_pool(pooled);
    eval_x = eval_y = 0;
    eval_result = -1;
    EvalError = 7;
    CurveRun run;
    for_each_curve_value(k, loop, [&](double x, double f) { run.samples.push_back({x, f}); });
    run.x = eval_x;
    run.y = eval_y;
    run.result = eval_result;
    run.code = EvalError;
    use_evaluation_pool(true);
    return run;
}

// True when the system starts a thread for the program.
bool system_starts_threads() {
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

TEST(EvaluationPool, GivesTheSamplesOfOneThread) {
    const char* const texts[] = {
        "10*sin(x)+x/4",                   // every sample defined
        "ln(x)+1/(x-0.5)",                 // failing for half the samples, and at one
        "sqr(-x)*y",                       // failing for the other half
        "(x-1)**(1/3)+tan(x)*cos(x)/x",    // powers and poles
        "1/0",                             // failing everywhere
    };
    const SampleLoop loops[] = {
        sample_loop(1920, 16, 1000), // far above the pool's threshold
        sample_loop(777, 3.3, 999),  // batches of awkward sizes
        sample_loop(200, 50, 5),     // below it: stays on the calling thread
    };
    for (const char* text : texts) {
        copy_text(function_slots[1], text);
        for (const SampleLoop& loop : loops) {
            const CurveRun one = curve(1, loop, false);
            const CurveRun pooled = curve(1, loop, true);
            EXPECT_EQ(pooled.samples.size(), one.samples.size()) << text;
            EXPECT_TRUE(pooled == one) << text;
        }
    }
    // A target without threads (the browser build) has a pool of none, and curves all the same.
    if (system_starts_threads())
        EXPECT_GE(evaluation_pool_size(), 1);
    else
        EXPECT_EQ(evaluation_pool_size(), 0);
}

// The pixels of a curve, worked out on the pool's threads, are the ones the drawing made of
// each sample's value on one thread, in the same order.
TEST(EvaluationPool, GivesThePixelsOfOneThread) {
    const char* const texts[] = {"10*sin(x)+x/4", "1/x+tan(x)*30", "sqr(x)*2**x", "0/0*x"};
    const int w = 1920, h = 1080;
    for (const char* text : texts) {
        copy_text(function_slots[0], text);
        for (double s : {16.0, 0.37, 900.0}) {
            const SampleLoop loop = sample_loop(w, s, 1000);
            use_evaluation_pool(false);
            std::vector<PixelPoint> one;
            for_each_curve_value(0, loop, [&](double x, double f) {
                const PixelPoint p = graph_to_pixel(x, f, w, h, s);
                if (row_in_reach(p.y, h)) one.push_back(p);
            });
            use_evaluation_pool(true);
            std::vector<PixelPoint> pooled; // a pixel a sample, as the runs stand for them
            for_each_curve_pixel_run(0, loop, w, h, s, [&](PixelPoint p, std::int32_t count) {
                pooled.insert(pooled.end(), std::size_t(count), p);
            });
            ASSERT_EQ(pooled.size(), one.size()) << text << " at scale " << s;
            for (std::size_t i = 0; i < one.size(); ++i) {
                ASSERT_EQ(pooled[i].x, one[i].x) << text << " pixel " << i;
                ASSERT_EQ(pooled[i].y, one[i].y) << text << " pixel " << i;
            }
        }
    }
}

// A run started while another is under way (a paint within a paint) is evaluated on the
// calling thread and gives what it gives alone.
TEST(EvaluationPool, ARunWithinARunStaysOnTheCallingThread) {
    copy_text(function_slots[0], "x*x");
    copy_text(function_slots[1], "sin(x)");
    const SampleLoop loop = sample_loop(1920, 16, 1000);
    const CurveRun inner_alone = curve(1, sample_loop(100, 16, 1000), false);
    std::size_t outer_samples = 0;
    bool inner_same = true;
    for_each_curve_value(0, loop, [&](double, double) {
        if (outer_samples++ == 100000) inner_same = curve(1, sample_loop(100, 16, 1000), true) == inner_alone;
    });
    EXPECT_TRUE(inner_same);
    EXPECT_EQ(outer_samples, curve(0, loop, false).samples.size());
}

// Where a run's callbacks throw, at their fourth call or so: on the calling thread (fill, use)
// or where a batch is evaluated (the after step, on a worker or the calling thread).
enum class Thrower { fill, use, after };

// What the after step of a throwing run reads: it counts its calls in a counter that outlives
// the run, takes a millisecond a batch so that workers are busy when the run's frame unwinds,
// and throws at its fourth call when it is the thrower.
struct Probe {
    SampleLoop loop;
    std::atomic<int>* after_calls;
    Thrower where;
};

void probe_points(const void* probe, SampleBatch& batch) {
    complete_samples(static_cast<const Probe*>(probe)->loop, batch);
}

void probe_after(const void* context, SampleBatch&) {
    const Probe& probe = *static_cast<const Probe*>(context);
    const int call = probe.after_calls->fetch_add(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (probe.where == Thrower::after && call == 3) throw std::runtime_error("after");
}

void throwing_run(Thrower where, std::atomic<int>& after_calls) {
    const Probe probe{sample_loop(1920, 16, 1000), &after_calls, where};
    SampleCursor cursor(probe.loop);
    int filled = 0, used = 0;
    evaluate_in_batches(
        0, 0.0, double(probe.loop.bound),
        [&](SampleBatch& batch) {
            if (where == Thrower::fill && ++filled == 60) throw std::runtime_error("fill");
            return cursor.fill(batch);
        },
        [&](const SampleBatch&) {
            if (where == Thrower::use && ++used == 4) throw std::runtime_error("use");
        },
        {probe_points, probe_after, &probe});
}

// A run that ends by an exception, from either side, reaches its caller only when no worker is
// still at its work (nothing counts on after the return), and the pool is sound afterwards.
TEST(EvaluationPoolUnwinding, NoWorkerOutlivesTheFrameOfARunThatThrows) {
    copy_text(function_slots[0], "10*sin(x)+x/4");
    const SampleLoop large = sample_loop(1920, 16, 1000);
    const CurveRun one = curve(0, large, false);
    for (Thrower where : {Thrower::fill, Thrower::use, Thrower::after}) {
        std::atomic<int> after_calls{0};
        EXPECT_THROW(throwing_run(where, after_calls), std::runtime_error) << int(where);
        const int at_return = after_calls.load();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_EQ(after_calls.load(), at_return) << "thrown by " << int(where);
        EXPECT_TRUE(curve(0, large, true) == one) << "after a throw by " << int(where);
    }
}

// A run evaluates the program its slot held when it started: a text changed and evaluated during
// the run (which compiles the slot's program anew) leaves the rest of the run as it was, on the
// pool and on the calling thread alike.
TEST(EvaluationPoolUnwinding, ARunKeepsItsProgramWhenTheSlotChanges) {
    const SampleLoop large = sample_loop(1920, 16, 1000);
    for (bool pooled : {true, false}) {
        copy_text(function_slots[0], "10*sin(x)+x/4");
        const CurveRun unchanged = curve(0, large, pooled);
        use_evaluation_pool(pooled);
        std::vector<Sample> samples;
        for_each_curve_value(0, large, [&](double x, double f) {
            if (samples.size() == 20000) {
                copy_text(function_slots[0], "x*x-1/x");
                eval_x = 2;
                evaluate_function(0);
            }
            samples.push_back({x, f});
        });
        use_evaluation_pool(true);
        EXPECT_TRUE(samples == unchanged.samples) << (pooled ? "pooled" : "one thread");
    }
}

// The tests below need processes of their own and the system's limits on threads: POSIX faults,
// which a target without processes (the browser build) cannot give.
#if GTEST_HAS_DEATH_TEST

// The threads of this process that the pool started, by the name it gives them (a sanitizer's
// own threads are not counted).
int pool_threads_of_this_process() {
    int n = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        n += name == evaluation_pool_thread_name;
    }
    return n;
}

// Runs a small paint, a large one, another large one and a small one, and ends the process
// with 0 when only the first large run started threads, as many as the pool has, counting the
// threads that the pool named.
[[noreturn]] void run_and_count_threads() {
    copy_text(function_slots[0], "10*sin(x)+x/4");
    const SampleLoop small = sample_loop(200, 50, 5);
    const SampleLoop large = sample_loop(1920, 16, 1000);
    const int at_start = pool_threads_of_this_process();
    curve(0, small, true);
    const int after_small = pool_threads_of_this_process();
    curve(0, large, true);
    const int after_large = pool_threads_of_this_process();
    curve(0, large, true);
    curve(0, small, true);
    const int at_end = pool_threads_of_this_process();
    const int pool = evaluation_pool_size();
    std::fprintf(stderr, "threads: %d, %d after a small run, %d after a large one, %d at the end; "
                         "a pool of %d\n",
                 at_start, after_small, after_large, at_end, pool);
    const bool once =
        after_small == at_start && after_large == at_start + pool && at_end == after_large;
    std::exit(once ? 0 : 1);
}

// In a process of its own: a small paint starts no thread, the first large one starts the
// pool's threads, and later runs, large or small, start none.
TEST(EvaluationPoolDeathTest, StartsOnceAtTheFirstLargeRunAndNotForASmallOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run_and_count_threads(), ::testing::ExitedWithCode(0), "");
}

// Ends the process with 0 when large runs, with no thread to be had (every new thread asks for
// more address space than the process may take), give the samples of one thread on the calling
// thread, and the pool reports no worker.
[[noreturn]] void run_without_threads() {
    copy_text(function_slots[0], "10*sin(x)+x/4");
    const SampleLoop large = sample_loop(1920, 16, 1000);
    const CurveRun one = curve(0, large, false);
    pthread_attr_t huge_stacks;
    pthread_attr_init(&huge_stacks);
    pthread_attr_setstacksize(&huge_stacks, std::size_t(1) << 40);
    pthread_setattr_default_np(&huge_stacks);
    long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    const rlimit room{rlim_t(pages) * 4096 + (rlim_t(1) << 30), RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &room);
    const bool same = curve(0, large, true) == one && curve(0, large, true) == one;
    std::fprintf(stderr, "same samples: %d; a pool of %d\n", int(same), evaluation_pool_size());
    std::exit(same && evaluation_pool_size() == 0 ? 0 : 1);
}

// In a process of its own: when the system refuses the pool's threads, curves are still drawn,
// on the calling thread alone.
TEST(EvaluationPoolDeathTest, WithoutThreadsTheCallingThreadEvaluatesAlone) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run_without_threads(), ::testing::ExitedWithCode(0), "");
}

#endif // GTEST_HAS_DEATH_TEST

} // namespace
