// The evaluation pool: a ring of batches that the calling thread fills and consumes in order and
// that the worker threads, and the calling thread while it waits, evaluate in between.
//
// Every hand-over goes through one mutex: a batch's points are written before it is published
// under the lock, its values and codes before it is marked done under the lock, so each side
// reads only what the lock has handed it. A batch is thousands of evaluations, so the lock costs
// nothing that shows.
//
// Waking a sleeping thread costs the waker several microseconds, about what the calling thread
// spends making a batch's points. So the calling thread wakes every worker once, when a run has
// filled the ring, and later one only when every worker sleeps; a worker that takes a job and
// leaves more behind wakes the next one.
#include "expr/evaluation_pool.h"

#include "expr/batch_evaluation.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr int most_workers = 8;
// Batches in the ring: enough that every worker has one while the calling thread consumes.
constexpr std::size_t ring_size = 4 * most_workers;

bool pool_wanted = true;
bool run_under_way = false; // on the calling thread only

struct RingBatch {
    SampleBatch batch;
    bool done = false;
};

class Pool {
public:
    // As many workers as the system will start: with fewer, or none, the calling thread does
    // the rest of the work itself.
    explicit Pool(int workers) : ring_(new RingBatch[ring_size]) {
        try {
            for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // no more threads to be had: the ones started are the pool
        }
    }
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        work_ready_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    int size() const { return int(threads_.size()); }

    void run(const FormulaProgram& program, double one_y, const BatchRun& run);

private:
    void work();
    void evaluate(std::unique_lock<std::mutex>& lock, std::size_t job);
    bool publish(const BatchRun& run);

    std::unique_ptr<RingBatch[]> ring_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable work_ready_, batch_done_;
    // Jobs are numbered from the start of a run; job j lives in ring_[j % ring_size].
    std::size_t published_ = 0, taken_ = 0;
    int sleeping_ = 0; // workers waiting for a job
    const FormulaProgram* program_ = nullptr;
    double one_y_ = 0;
    const BatchRun* run_ = nullptr;
    bool stopping_ = false;
};

// Takes the job under the lock, evaluates it without, and marks it done under it again.
void Pool::evaluate(std::unique_lock<std::mutex>& lock, std::size_t job) {
    RingBatch& r = ring_[job % ring_size];
    const FormulaProgram& program = *program_;
    const double one_y = one_y_;
    const BatchRun& run = *run_;
    lock.unlock();
    run_program_batch(program, {r.batch.x, nullptr, one_y, r.batch.n}, r.batch.values,
                      r.batch.codes);
    if (run.after) run.after(run.after_context, r.batch);
    lock.lock();
    r.done = true;
    batch_done_.notify_all();
}

void Pool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++sleeping_;
        work_ready_.wait(lock, [this] { return stopping_ || taken_ < published_; });
        --sleeping_;
        if (stopping_) return;
        const std::size_t job = taken_++;
        if (taken_ < published_ && sleeping_ > 0) work_ready_.notify_one();
        evaluate(lock, job);
    }
}

// Fills the next job's batch (outside the lock: no worker touches a batch not yet published)
// and publishes it; false when the run has no more points.
bool Pool::publish(const BatchRun& run) {
    std::size_t job;
    {
        std::lock_guard lock(mutex_);
        job = published_;
    }
    RingBatch& r = ring_[job % ring_size];
    if (!run.fill(run.context, r.batch)) return false;
    bool wake;
    {
        std::lock_guard lock(mutex_);
        r.done = false;
        ++published_;
        wake = sleeping_ == size();
    }
    if (wake) work_ready_.notify_one();
    return true;
}

void Pool::run(const FormulaProgram& program, double one_y, const BatchRun& run) {
    {
        std::lock_guard lock(mutex_);
        program_ = &program;
        one_y_ = one_y;
        run_ = &run;
        published_ = taken_ = 0;
    }
    bool more = true;
    while (more && published_ < ring_size) more = publish(run);
    work_ready_.notify_all();
    for (std::size_t next = 0; next < published_; ++next) {
        RingBatch& r = ring_[next % ring_size];
        {
            std::unique_lock lock(mutex_);
            while (!r.done) {
                if (taken_ < published_)
                    evaluate(lock, taken_++);
                else
                    batch_done_.wait(lock);
            }
        }
        const BatchPoints points{r.batch.x, nullptr, one_y, r.batch.n};
        settle_batch(points, r.batch.values, r.batch.codes);
        run.use(run.context, r.batch);
        if (more) more = publish(run); // into the batch just consumed
    }
}

Pool& pool() {
    static Pool the_pool(std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, most_workers));
    return the_pool;
}

// One batch at a time on the calling thread.
void run_here(std::int16_t k, double one_y, const BatchRun& run) {
    SampleBatch batch;
    while (run.fill(run.context, batch)) {
        evaluate_function_batch(k, {batch.x, nullptr, one_y, batch.n}, batch.values, batch.codes);
        if (run.after) run.after(run.after_context, batch);
        run.use(run.context, batch);
    }
}

} // namespace

void evaluate_batches(std::int16_t k, double one_y, double points, const BatchRun& run) {
    const FormulaProgram* program = slot_batch_program(k);
    const bool large = program != nullptr && points * program->step_count > pool_threshold;
    if (!large || !pool_wanted || run_under_way) {
        run_here(k, one_y, run);
        return;
    }
    run_under_way = true;
    pool().run(*program, one_y, run);
    run_under_way = false;
}

int evaluation_pool_size() {
    return pool().size();
}

void use_evaluation_pool(bool on) {
    pool_wanted = on;
}
