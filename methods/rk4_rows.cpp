// The RK-4 table's rows: their text, and the thread that writes them.
#include "methods/rk4_rows.h"

#include "methods/table_number.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <system_error>

namespace {

constexpr char gap[] = "    ";
// The longest row: a row number, six gaps and six of the longest numbers, CR LF.
constexpr std::size_t longest_row = 16 + 6 * (sizeof gap - 1 + table_number_longest) + 2;

// One row: "%d" and six "    %lf" (table_number.h), then CR LF, into [p, last), which has room
// for the longest row; the end of the text.
char* row_text(char* p, char* last, const Rk4Row& r) {
    p = write_table_count(p, last, r.n);
    for (double v : {r.x, r.y, r.s.k1, r.s.k2, r.s.k3, r.s.k4})
        p = write_table_number(std::copy_n(gap, sizeof gap - 1, p), last, v);
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

} // namespace

int failure_reason() {
    return errno != 0 ? errno : EIO;
}

Rk4RowWriter::Rk4RowWriter(std::FILE* file, double rows) : file_(file) {
    if (!(rows > block_rows)) return;
    try {
        thread_ = std::thread([this] { work(); });
    } catch (const std::system_error&) {
        // no thread: the rows are written on the calling thread
    }
}

Rk4RowWriter::~Rk4RowWriter() {
    finish();
}

// The rows' text goes to the file in pieces of many rows. The rows written are counted apart
// from the members that the calling thread uses meanwhile.
int Rk4RowWriter::write_block(const Block& block) {
    static constexpr std::size_t piece = 64 * 1024;
    static_assert(piece >= 2 * longest_row);
    char text[piece];
    char* const last = text + piece;
    int i = 0, done = 0;
    while (i < block.count) {
        char* p = text;
        for (; i < block.count && std::size_t(last - p) >= longest_row; ++i)
            p = row_text(p, last, block.rows[i]);
        const std::size_t length = std::size_t(p - text);
        if (std::fwrite(text, 1, length, file_) != length) break;
        done = i;
    }
    written_ += done;
    return done < block.count ? failure_reason() : 0;
}

// Writes each block handed over, and none after a failed write.
void Rk4RowWriter::work() {
    errno = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return handed_ != nullptr || done_; });
        if (handed_ == nullptr) return;
        const Block& block = *handed_;
        const bool failed = error_ != 0;
        lock.unlock();
        const int error = failed ? 0 : write_block(block);
        lock.lock();
        if (error != 0) error_ = error;
        handed_ = nullptr;
        changed_.notify_all();
    }
}

// Hands the block being filled to the writing (once the block before it is written) and
// starts filling the other one.
bool Rk4RowWriter::hand_over() {
    Block& block = blocks_[filling_];
    if (!thread_.joinable()) {
        if (error_ == 0) error_ = write_block(block);
        block.count = 0;
        return error_ == 0;
    }
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return handed_ == nullptr; });
        if (error_ != 0) {
            block.count = 0; // its rows are not written
            return false;
        }
        handed_ = &block;
    }
    changed_.notify_all();
    filling_ = 1 - filling_;
    blocks_[filling_].count = 0; // written before handed_ went back to null
    return true;
}

bool Rk4RowWriter::add(const Rk4Row& row) {
    Block& block = blocks_[filling_];
    block.rows[block.count++] = row;
    return block.count < block_rows || hand_over();
}

int Rk4RowWriter::finish() {
    if (finished_) return error_;
    finished_ = true;
    if (blocks_[filling_].count > 0) hand_over();
    if (thread_.joinable()) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return handed_ == nullptr; });
            done_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    return error_;
}
