// The rows of the RK-4 table, written on a thread of their own while the next steps are worked
// out.
//
// Each step of a solution needs the one before, and its evaluations belong to the thread that
// owns the evaluator, so the steps stay on the calling thread. A row's text and its writing
// need only the row's numbers: they go to a second thread a block of rows at a time, into the
// same file in the same order, so the file gets the bytes it would get if each row were written
// the moment its step is done. A table shorter than a block stays on the calling thread.
#pragma once

#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

struct Rk4Step {
    double k1, k2, k3, k4;
};

// Row n: the point (x, y) and the increments of the step that leaves it.
struct Rk4Row {
    int n;
    double x, y;
    Rk4Step s;
};

// The reason of the last failed call on this thread, EIO when the library left none.
int failure_reason();

class Rk4RowWriter {
public:
    // Writes into file, which stays open and must outlive finish; rows is how many rows the
    // table has at most.
    Rk4RowWriter(std::FILE* file, double rows);
    ~Rk4RowWriter();
    Rk4RowWriter(const Rk4RowWriter&) = delete;
    Rk4RowWriter& operator=(const Rk4RowWriter&) = delete;

    // Takes the next row; false once a write is known to have failed (nothing after it is
    // written, so the caller may stop).
    bool add(const Rk4Row& row);
    // Writes every row taken and waits for the writing; the reason of the first failed write,
    // or 0. Then rows_written says how many rows are in the file.
    int finish();
    int rows_written() const { return written_; }

private:
    static constexpr int block_rows = 2048;
    struct Block {
        Rk4Row rows[block_rows];
        int count = 0;
    };

    bool hand_over();
    void work();
    int write_block(const Block& block);

    std::FILE* file_;
    std::unique_ptr<Block[]> blocks_{new Block[2]};
    int filling_ = 0;  // the block the calling thread fills
    int written_ = 0;  // by the thread that writes; read after finish
    std::mutex mutex_; // guards the three below
    std::condition_variable changed_;
    const Block* handed_ = nullptr; // being written; null once written
    bool done_ = false;
    int error_ = 0;
    bool finished_ = false;
    std::thread thread_; // not started for a short table, or when no thread can be started
};
