// The steps of RK-4 and the file eqdif.txt.
#include "methods/runge_kutta.h"

#include "base/file_system.h"
#include "base/replace_file.h"
#include "expr/evaluator.h"
#include "methods/method_message.h"
#include "methods/rk4_rows.h"

#include <cerrno>
#include <cstddef>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

const char header_line[] = "n       xn          yn          k1          k2          k3          k4";
// The messages, by Rk4Status; a file's failure is followed by its reason.
const MethodMessage messages[] = {
    {"", error_caption},
    {"", error_caption},
    {"This solution would need more than 50000 steps.\n"
     "Use a larger error value or a shorter interval.",
     error_caption},
    {"Can't create the file eqdif.txt:\n", error_caption},
    {"Can't write the file eqdif.txt:\n", error_caption},
};

// The step count for which h^4 |to - from| stays within tol; at least one step.
double step_count(double from, double to, double tol) {
    double n = std::ceil(std::pow(std::pow(std::fabs(to - from), 5.0) / tol, 0.25));
    return n < 1 ? 1 : n;
}

// f(x, y) of function k times h into k_out; false on an evaluation error.
bool increment(std::int16_t k, double x, double y, double h, double& k_out) {
    const Evaluation f = evaluate_at(k, x, y);
    if (f.code != 0) return false;
    k_out = f.value * h;
    return true;
}

bool rk4_step(std::int16_t k, double x, double y, double h, Rk4Step& s) {
    double* const increments[] = {&s.k1, &s.k2, &s.k3, &s.k4};
    for (int j = 0; j < 4; ++j) {
        const Rk4Stage at = rk4_stage(j, x, y, h, s);
        if (!increment(k, at.x, at.y, h, *increments[j])) return false;
    }
    return true;
}

// The two header lines; false when writing failed.
bool write_head(std::FILE* file) {
    char separator[76];
    std::memset(separator, '-', 75);
    separator[75] = '\0';
    return std::fprintf(file, "%s\r\n%s\r\n", header_line, separator) >= 0;
}

// Gives the outcome a status and, for a failure, its message and the reason.
void set_status(Rk4Outcome& outcome, Rk4Status status, int error = 0) {
    const MethodMessage& m = messages[static_cast<int>(status)];
    outcome.status = status;
    outcome.caption = m.caption;
    copy_text(outcome.message, m.text);
    if (error != 0) append_text(outcome.message, std::strerror(error));
}

// Steps from (from, y0) by h through the rows n = 0 .. steps, handing each row to take, which
// returns false to stop there. False when an evaluation failed (EvalError holds its code).
template <typename Take>
bool step_rows(std::int16_t k, double y0, double from, double h, double steps, Take&& take) {
    double x = from;
    double y = y0;
    EvalError = 0;
    for (int n = 0; n <= static_cast<int>(steps); ++n) {
        Rk4Step s;
        if (!rk4_step(k, x, y, h, s)) return false;
        if (!take(Rk4Row{n, x, y, s})) return true;
        y = (2 * s.k2 + s.k1 + 2 * s.k3 + s.k4) / 6 + y;
        x = h + x;
    }
    return true;
}

// Writes the rows n = 0 .. N into the open file until an evaluation fails (then the status says
// stopped). Returns the reason of a failed write, 0 when every row computed was written.
int write_rows(std::FILE* file, Rk4Outcome& outcome, std::int16_t k, double y0, double from,
               double h, Rk4Solution* points) {
    Rk4RowWriter writer(file, outcome.steps + 1);
    const bool stopped = !step_rows(k, y0, from, h, outcome.steps, [&](const Rk4Row& row) {
        if (!writer.add(row)) return false;
        if (points) {
            points->x.push_back(row.x);
            points->y.push_back(row.y);
            points->k.push_back(row.s);
        }
        return true;
    });
    const int error = writer.finish();
    outcome.rows = writer.rows_written();
    if (stopped && error == 0) {
        outcome.status = Rk4Status::stopped;
        outcome.eval_error = EvalError;
    }
    return error;
}

// Writes the head and the rows into the open file and closes it; the reason of a failure, or 0.
int write_table(std::FILE* file, Rk4Outcome& outcome, std::int16_t k, double y0, double from,
                double to, Rk4Solution* points) {
    errno = 0;
    int error = write_head(file) ? 0 : failure_reason();
    if (error == 0)
        error = write_rows(file, outcome, k, y0, from, (to - from) / outcome.steps, points);
    if (std::fclose(file) != 0 && error == 0) error = failure_reason();
    return error;
}

static_assert(std::size(messages) == static_cast<std::size_t>(Rk4Status::write_failed) + 1);

// The solution's description; its points follow as the rows are written.
void start_solution(Rk4Solution& s, std::int16_t k, double y0, double from, double to, double tol,
                    double steps) {
    s.function = k;
    s.y0 = y0;
    s.from = from;
    s.to = to;
    s.tolerance = tol;
    s.steps = steps;
    s.step = (to - from) / steps;
    s.x.clear();
    s.y.clear();
    s.k.clear();
}

} // namespace

const MethodMessage* rk4_step_refusal(double from, double to, double tol) {
    if (step_count(from, to, tol) <= rk4_step_limit) return nullptr;
    return &messages[static_cast<int>(Rk4Status::refused)];
}

namespace {

// The outcome of a solution from its start: its step count, and refused when it is beyond the
// limit, else written until something else happens.
Rk4Outcome first_outcome(double from, double to, double tol) {
    Rk4Outcome outcome{};
    outcome.steps = step_count(from, to, tol);
    set_status(outcome, rk4_step_refusal(from, to, tol) ? Rk4Status::refused : Rk4Status::written);
    return outcome;
}

} // namespace

Rk4Outcome solve_rk4(std::int16_t k, double y0, double from, double to, double tol,
                     const char* path, Rk4Solution* solution) {
    Rk4Outcome outcome = first_outcome(from, to, tol);
    if (outcome.status == Rk4Status::refused) return outcome;
    // The table replaces path only once complete: an earlier table survives one that cannot be.
    static Rk4Solution working; // handed over only when the table is in place
    start_solution(working, k, y0, from, to, tol, outcome.steps);
    const ReplaceResult replaced = replace_file(path, [&](int fd) {
        std::FILE* file = file_stream(fd);
        if (file == nullptr) {
            const int error = errno;
            close_file(fd);
            return error;
        }
        // a table of 50001 rows is about 4 MB: written in large pieces, not 4 KB at a time
        std::setvbuf(file, nullptr, _IOFBF, std::size_t{1} << 18);
        return write_table(file, outcome, k, y0, from, to, solution ? &working : nullptr);
    });
    if (replaced.step == ReplaceStep::write)
        set_status(outcome, Rk4Status::write_failed, replaced.error);
    else if (replaced.step != ReplaceStep::done)
        set_status(outcome, Rk4Status::not_created, replaced.error);
    else if (solution)
        std::swap(*solution, working);
    return outcome;
}

Rk4Outcome solve_rk4_points(std::int16_t k, double y0, double from, double to, double tol,
                            Rk4Solution& solution) {
    Rk4Outcome outcome = first_outcome(from, to, tol);
    if (outcome.status == Rk4Status::refused) return outcome;
    start_solution(solution, k, y0, from, to, tol, outcome.steps);
    const bool whole =
        step_rows(k, y0, from, (to - from) / outcome.steps, outcome.steps, [&](const Rk4Row& row) {
            solution.x.push_back(row.x);
            solution.y.push_back(row.y);
            solution.k.push_back(row.s);
            return true;
        });
    outcome.rows = int(solution.x.size());
    if (!whole) {
        outcome.status = Rk4Status::stopped;
        outcome.eval_error = EvalError;
    }
    return outcome;
}
