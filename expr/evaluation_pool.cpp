// The evaluation pool: a ring of batches that the calling thread starts and consumes in order and
// that the worker threads, and the calling thread while it waits, evaluate in between.
//
// Jobs are numbered from the pool's start, never from a run's, so a number is never taken twice;
// job j lives in ring_[j % ring_size]. The hand-overs are atomic counters and flags: a batch is
// started (fill) before published_ passes its job with release order, and a worker reads it only
// after it has claimed that job by raising taken_; a batch is evaluated before its done flag is
// set with release order, and the calling thread reads it only after it has seen that flag. A
// slot is started again only after the calling thread has consumed the job before it there. The
// mutex and its condition variables serve sleeping only: a worker with nothing to take, and the
// calling thread waiting for the next batch in order with nothing to take either. Each side
// announces its sleep in an atomic before it checks, under the mutex, for what it waits for, and
// the other side reads that announcement after it has published, so no wake-up is lost.
//
// Waking a sleeping thread costs the waker several microseconds. So the calling thread wakes
// every worker once, when a run has filled the ring, and later one only when every worker
// sleeps or jobs wait untaken; a worker that takes a job and leaves more behind wakes the next
// one. Correctness never rests on a wake-up: the calling thread evaluates what no one has taken.
#include "expr/evaluation_pool.h"

#include "expr/batch_evaluation.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __linux__
#include <pthread.h>
#endif

namespace {

constexpr int most_workers = 16;
// Batches in the ring: enough that every worker has one or two while the calling thread
// consumes.
constexpr std::size_t ring_size = 3 * most_workers;
constexpr std::size_t no_job = ~std::size_t{0};

bool pool_wanted = true;
std::atomic<int> workers_wanted{most_workers};
bool run_under_way = false; // on the calling thread only

// A worker's place to sleep: each has its own, so that a wake-up goes to a worker that may
// take the job.
struct Sleeper {
    std::condition_variable wake;
    bool asleep = false; // under the pool's mutex
};

struct RingBatch {
    SampleBatch batch;
    std::size_t first_success = 0; // what settle_within returned
    std::exception_ptr failure;    // what the work on the batch threw, if it threw
    std::atomic<bool> done{false};
};

#ifndef NDEBUG
// The bytes of a program, folded (FNV-1a): a run checks that its copy stayed as it was made.
std::uint64_t fingerprint(const FormulaProgram& program) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&program);
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < sizeof program; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}
#endif

class Pool {
public:
    // As many workers as the system will start: with fewer, or none, the calling thread does
    // the rest of the work itself.
    explicit Pool(int workers)
        : ring_(new RingBatch[ring_size]), sleepers_(new Sleeper[std::size_t(workers)]),
          program_(new FormulaProgram) {
        try {
            for (int i = 0; i < workers; ++i) threads_.emplace_back([this, i] { work(i); });
        } catch (const std::system_error&) {
            // no more threads to be had: the ones started are the pool
        }
    }
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        for (int i = 0; i < size(); ++i) sleepers_[i].wake.notify_one();
        for (std::thread& t : threads_) t.join();
    }
    int size() const { return int(threads_.size()); }

    void run(const FormulaProgram& program, double one_y, const BatchRun& run);

private:
    class Drain;

    RingBatch& slot(std::size_t job) { return ring_[job % ring_size]; }
    int active() const { return std::min(size(), workers_wanted.load()); }
    void work(int index);
    bool take(std::size_t& job);
    void evaluate(std::size_t job);
    bool publish(const BatchRun& run, bool wake);
    void wake_a_worker();
    void wake_sleepers(int how_many);
    void wait_for(std::size_t job);

    std::unique_ptr<RingBatch[]> ring_;
    std::vector<std::thread> threads_;
    const std::unique_ptr<Sleeper[]> sleepers_;
    // The run, as the calling thread set it before publishing the run's first job.
    const std::unique_ptr<FormulaProgram> program_;
    double one_y_ = 0;
    const BatchRun* run_ = nullptr;
    std::atomic<std::size_t> published_{0}, taken_{0};
    std::atomic<int> sleeping_{0};             // workers asleep or about to be
    std::atomic<std::size_t> awaited_{no_job}; // the job the calling thread sleeps on
    std::mutex mutex_;
    std::condition_variable batch_done_;
    bool stopping_ = false; // under mutex_
};

// Claims the next published job; false when there is none.
bool Pool::take(std::size_t& job) {
    job = taken_.load();
    while (job < published_.load())
        if (taken_.compare_exchange_weak(job, job + 1)) return true;
    return false;
}

// Runs the work of one claimed job and marks it done; whatever that work throws is kept for the
// calling thread, which rethrows it when it reaches the job.
void Pool::evaluate(std::size_t job) {
    RingBatch& r = slot(job);
    const BatchWork& work = run_->work;
    SampleBatch& b = r.batch;
    try {
        if (work.points) work.points(work.context, b);
        run_program_batch(*program_, {b.x, nullptr, one_y_, b.n}, b.values, b.codes);
        if (work.after) work.after(work.context, b);
        r.first_success = program_->batch_may_fail ? settle_within(b.values, b.codes, b.n) : 0;
    } catch (...) {
        r.failure = std::current_exception();
    }
    r.done.store(true);
    if (awaited_.load() == job) {
        std::lock_guard lock(mutex_);
        batch_done_.notify_one();
    }
}

// A worker beyond the number wanted (use_evaluation_pool_workers) only sleeps.
void Pool::work(int index) {
#ifdef __linux__
    pthread_setname_np(pthread_self(), evaluation_pool_thread_name);
#endif
    Sleeper& me = sleepers_[index];
    const auto wanted = [&] { return index < workers_wanted.load(); };
    for (;;) {
        std::size_t job;
        if (wanted() && take(job)) {
            if (taken_.load() < published_.load() && sleeping_.load() > size() - active())
                wake_sleepers(1);
            evaluate(job);
            continue;
        }
        std::unique_lock lock(mutex_);
        me.asleep = true;
        sleeping_.fetch_add(1);
        me.wake.wait(lock, [&] {
            return stopping_ || (wanted() && taken_.load() < published_.load());
        });
        sleeping_.fetch_sub(1);
        me.asleep = false;
        if (stopping_) return;
    }
}

// Wakes up to how_many of the wanted workers that sleep.
void Pool::wake_sleepers(int how_many) {
    std::lock_guard lock(mutex_);
    for (int i = 0; i < active() && how_many > 0; ++i) {
        if (!sleepers_[i].asleep) continue;
        sleepers_[i].wake.notify_one();
        --how_many;
    }
}

// A worker awake takes the job before it sleeps, so one is woken when all the wanted workers
// sleep, or when jobs wait untaken while some of them sleep (those that ran out of jobs while
// the calling thread was busy would otherwise stay asleep, leaving the run to one or two).
void Pool::wake_a_worker() {
    const int asleep = sleeping_.load() - (size() - active());
    if (asleep <= 0) return;
    if (asleep == active() || published_.load() - taken_.load() >= 2) wake_sleepers(1);
}

// Starts the next job's batch (no worker touches a batch not yet published) and publishes it,
// waking a worker if asked to and all sleep; false when the run has no more points.
bool Pool::publish(const BatchRun& run, bool wake) {
    const std::size_t job = published_.load();
    RingBatch& r = slot(job);
    if (!run.fill(run.context, r.batch)) return false;
    r.done.store(false, std::memory_order_relaxed);
    r.failure = nullptr;
    published_.store(job + 1);
    if (wake) wake_a_worker();
    return true;
}

// Until the job is done, evaluates jobs that no one has taken, then sleeps.
void Pool::wait_for(std::size_t job) {
    RingBatch& r = slot(job);
    while (!r.done.load()) {
        std::size_t other;
        if (take(other)) {
            evaluate(other);
            continue;
        }
        std::unique_lock lock(mutex_);
        awaited_.store(job);
        batch_done_.wait(lock, [&r] { return r.done.load(); });
        awaited_.store(no_job);
    }
}

// Ends a run however it ends: the jobs published but not taken are taken back unevaluated, the
// ones taken are waited for, so that no worker reads the run's callbacks, context or batches
// after the run's frame is gone.
class Pool::Drain {
public:
    Drain(Pool& pool, const std::size_t& next) : pool_(pool), next_(next) {}
    Drain(const Drain&) = delete;
    Drain& operator=(const Drain&) = delete;
    ~Drain() {
        const std::size_t taken = pool_.taken_.exchange(pool_.published_.load());
        for (std::size_t job = next_; job < taken; ++job) pool_.wait_for(job);
        pool_.run_ = nullptr;
    }

private:
    Pool& pool_;
    const std::size_t& next_; // the first job the run has not consumed
};

void Pool::run(const FormulaProgram& program, double one_y, const BatchRun& run) {
    const std::size_t first = published_.load();
    assert(taken_.load() == first); // no job of an earlier run is under way
    *program_ = program;
    one_y_ = one_y;
    run_ = &run;
#ifndef NDEBUG
    const std::uint64_t copied = fingerprint(*program_);
#endif
    std::size_t next = first;
    {
        const Drain drain(*this, next);
        bool more = true;
        while (more && published_.load() - first < ring_size) more = publish(run, false);
        wake_sleepers(size());
        for (; next < published_.load(); ++next) {
            wait_for(next);
            RingBatch& r = slot(next);
            if (r.failure) std::rethrow_exception(r.failure);
            const BatchPoints points{r.batch.x, nullptr, one_y, r.batch.n};
            settle_carry(points, r.batch.values, r.batch.codes, r.first_success);
            run.use(run.context, r.batch);
            if (more) more = publish(run, true); // into the batch just consumed
        }
    }
    assert(fingerprint(*program_) == copied); // the workers' program stayed as it was copied
}

Pool& pool() {
    static Pool the_pool(std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, most_workers));
    return the_pool;
}

// One batch at a time on the calling thread, with the program the slot held at the start, as
// the pool's run keeps it (a slot evaluated one point at a time has none).
void run_here(std::int16_t k, const FormulaProgram* slot_program, double one_y,
              const BatchRun& run) {
    std::optional<FormulaProgram> program;
    if (slot_program) program.emplace(*slot_program);
    SampleBatch batch;
    const BatchWork& work = run.work;
    while (run.fill(run.context, batch)) {
        if (work.points) work.points(work.context, batch);
        const BatchPoints points{batch.x, nullptr, one_y, batch.n};
        if (program) {
            run_program_batch(*program, points, batch.values, batch.codes);
            if (work.after) work.after(work.context, batch);
            settle_batch(points, batch.values, batch.codes);
        } else {
            evaluate_function_batch(k, points, batch.values, batch.codes);
            if (work.after) work.after(work.context, batch);
        }
        run.use(run.context, batch);
    }
}

// Marks a run under way for as long as its frame lasts, however it ends.
class RunUnderWay {
public:
    RunUnderWay() { run_under_way = true; }
    ~RunUnderWay() { run_under_way = false; }
    RunUnderWay(const RunUnderWay&) = delete;
    RunUnderWay& operator=(const RunUnderWay&) = delete;
};

} // namespace

void evaluate_batches(std::int16_t k, double one_y, double points, const BatchRun& run) {
    const FormulaProgram* program = slot_batch_program(k);
    const bool large = program != nullptr && points * program->step_count > pool_threshold;
    if (!large || !pool_wanted || run_under_way) {
        run_here(k, program, one_y, run);
        return;
    }
    const RunUnderWay under_way;
    pool().run(*program, one_y, run);
}

int evaluation_pool_size() {
    return pool().size();
}

void use_evaluation_pool(bool on) {
    pool_wanted = on;
}

void use_evaluation_pool_workers(int workers) {
    workers_wanted = std::clamp(workers, 0, most_workers);
}
