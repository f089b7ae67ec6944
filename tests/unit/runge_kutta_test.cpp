#include "methods/runge_kutta.h"

#include "expr/evaluator.h"

#include "function_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char header[] = "n       xn          yn          k1          k2          k3          k4\r\n";
const std::string separator = std::string(75, '-') + "\r\n";

// A table file in a folder of its own, removed afterwards.
class RungeKutta : public ::testing::Test {
protected:
    // mkdtemp writes the folder's final name over the X's, so name must be a writable array. If it
    // fails, the assertion keeps the test body from running.
    void SetUp() override {
        char name[] = "/tmp/quadrivex-rk4-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder_ = name;
        path_ = folder_ + "/eqdif.txt";
    }
    // rmdir removes only an empty folder, so a test that creates anything besides eqdif.txt has to
    // delete it itself.
    void TearDown() override {
        std::remove(path_.c_str());
        rmdir(folder_.c_str());
    }
    std::string file() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> folder_entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // The lines of the file, each with its CR LF.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::string text = file();
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = text.find('\n', start);
            // A last piece without a newline is kept as a line of its own, so a cut-off row shows
            // up in the checks.
            end = end == std::string::npos ? text.size() : end + 1;
            result.push_back(text.substr(start, end - start));
            start = end;
        }
        return result;
    }
    // y0 is the value at from, and to may be smaller than from.
    Rk4Outcome solve(const char* formula, double y0, double from, double to, double tol) {
        define_f1(formula);
        return solve_rk4(0, y0, from, to, tol, path_.c_str());
    }
    std::string folder_;
    std::string path_;
};

// With 32 steps h is 0.03125, and the k columns hold increments already multiplied by h: k1 = h *
// 1 and k2 = h * (1 + k1/2) = 0.031738. There is one row more than steps, for the starting point,
// and two heading lines above, hence 35 lines.
TEST_F(RungeKutta, WritesTheTableOfYPrimeEqualsY) {
    Rk4Outcome o = solve("y", 1, 0, 1, 1e-6);
    ASSERT_EQ(o.status, Rk4Status::written);
    EXPECT_EQ(o.steps, 32);
    EXPECT_EQ(o.rows, 33);
    std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 35u);
    EXPECT_EQ(l[0], header);
    EXPECT_EQ(l[1], separator);
    EXPECT_EQ(l[2],
              "0    0.000000    1.000000    0.031250    0.031738    0.031746    0.032242\r\n");
    EXPECT_EQ(l[34],
              "32    1.000000    2.718282    0.084946    0.086274    0.086294    0.087643\r\n");
    for (const auto& line : l)
        EXPECT_EQ(line.find('\r'), line.size() - 2) << "a line without its CR LF: " << line;
}

TEST_F(RungeKutta, StepsAndFinalValuesAgreeWithTheSolutions) {
    const struct {
        const char* formula;
        double y0, from, to, tol;
        double steps;
        const char* last_row_start; // n, x and y of the last row
    } cases[] = {
        {"y", 1, 0, 1, 1000, 1,
         "1    1.000000    2.708333    "}, // one step: 1 + 1 + 1/2 + 1/6 + 1/24
        {"y", 1, 1, 0, 1e-6, 32, "32    0.000000    0.367879    "}, // e^-1, x falling
        {"x", 0, 0, 2, 1e-4, 24, "24    2.000000    2.000000    "}, // RK-4 is exact for x^2/2
        {"-2*x*y", 1, 0, 2, 1e-8, 238, "238    2.000000    0.018316    "}, // e^-4
    };
    for (const auto& c : cases) {
        Rk4Outcome o = solve(c.formula, c.y0, c.from, c.to, c.tol);
        ASSERT_EQ(o.status, Rk4Status::written) << c.formula;
        EXPECT_EQ(o.steps, c.steps) << c.formula;
        std::vector<std::string> l = lines();
        EXPECT_EQ(static_cast<double>(l.size()), c.steps + 3) << c.formula;
        // rfind with position 0 can match only at the start, so this tests a prefix.
        EXPECT_EQ(l.back().rfind(c.last_row_start, 0), 0u) << c.formula << ": " << l.back();
    }
}

TEST_F(RungeKutta, RowsOfHugeNumbersAreWrittenWhole) {
    Rk4Outcome o = solve("y", -1e300, 0, 1, 1000);
    ASSERT_EQ(o.status, Rk4Status::written);
    std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 4u);
    // A row this long would not fit a small fixed buffer; the check of the ending below shows that
    // its tail is there too.
    EXPECT_GT(l[2].size(), 5 * 300u); // y and four increments of about 300 digits
    EXPECT_EQ(l[2].rfind("0    0.000000    -1000000", 0), 0u);
    EXPECT_EQ(l[2].substr(l[2].size() - 9), ".000000\r\n");
}

TEST_F(RungeKutta, AnEvaluationErrorKeepsTheRowsBeforeIt) {
    // h = 0.5: the fourth evaluation of row 1 falls on x = 0
    Rk4Outcome o = solve("1/x", 0, -1, 1, 0.2);
    // Row 0 evaluates at -1, -0.75, -0.75 and -0.5 and is written. Row 1 starts at -0.5 and
    // reaches 0 with its last evaluation, so it is left out, while steps still gives the planned
    // 4.
    EXPECT_EQ(o.status, Rk4Status::stopped);
    EXPECT_EQ(o.steps, 4);
    EXPECT_EQ(o.rows, 1);
    EXPECT_EQ(o.eval_error, 1);
    EXPECT_EQ(EvalError, 1) << "show_eval_error needs the code";
    std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2].rfind("0    -1.000000    0.000000    -0.500000", 0), 0u) << l[2];
}

TEST_F(RungeKutta, TooManyStepsLeaveTheEarlierTableAlone) {
    ASSERT_EQ(solve("y", 1, 0, 1, 1e-6).status, Rk4Status::written);
    std::string before = file();
    Rk4Outcome o = solve("y", 1, 0, 1, 1e-20);
    EXPECT_EQ(o.status, Rk4Status::refused);
    EXPECT_STREQ(o.caption, "Error!");
    EXPECT_NE(std::string(o.message).find("50000 steps"), std::string::npos)
        << "the message names another limit than rk4_step_limit";
    EXPECT_EQ(file(), before);
    // asked before solving, as a dialog does: the same refusal
    const MethodMessage* refusal = rk4_step_refusal(0, 1, 1e-20);
    ASSERT_NE(refusal, nullptr);
    EXPECT_STREQ(refusal->text, o.message);
    EXPECT_STREQ(refusal->caption, o.caption);
    EXPECT_EQ(solve("y", 1, 0, 1e300, 1e-6).status, Rk4Status::refused); // infinite count
    EXPECT_NE(rk4_step_refusal(0, 1e300, 1e-6), nullptr);
    // the largest table allowed: (1 / tol)^(1/4) steps on [0, 1]
    const double largest = std::pow(1.0 / rk4_step_limit, 4.0) * 1.000001;
    EXPECT_EQ(rk4_step_refusal(0, 1, largest), nullptr);
    o = solve("y", 0, 0, 1, largest);
    EXPECT_EQ(o.status, Rk4Status::written);
    EXPECT_EQ(o.rows, 50001);
    EXPECT_NE(rk4_step_refusal(0, 1, largest / 1.0001), nullptr) << "one step more";
}

TEST_F(RungeKutta, ATinyIntervalStillTakesOneStep) {
    // (1e-70)^5 / 1e10 underflows to 0; the count must not become 0 and the step infinite
    Rk4Outcome o = solve("y", 1, 0, 1e-70, 1e10);
    ASSERT_EQ(o.status, Rk4Status::written);
    EXPECT_EQ(o.steps, 1);
    EXPECT_EQ(lines().size(), 4u);
}

TEST_F(RungeKutta, AFileThatCannotBeCreatedIsReportedWithItsReason) {
    define_f1("y");
    const Rk4Outcome o = solve_rk4(0, 1, 0, 1, 1e-6, (folder_ + "/missing/eqdif.txt").c_str());
    EXPECT_EQ(o.status, Rk4Status::not_created);
    EXPECT_STREQ(o.message, "Can't create the file eqdif.txt:\nNo such file or directory");
    EXPECT_EQ(o.rows, 0);
}

// The faults that only a POSIX system can make: a limit on a process's file sizes, links, pipes.
using RungeKuttaPosixFaults = RungeKutta;

TEST_F(RungeKuttaPosixFaults, AFileThatCannotBeWrittenIsReportedWithItsReason) {
    // A write cut short by the file size limit: the earlier table stays whole and the unfinished
    // one is not left behind; for a short table and for one of 10001 rows, whose rows are
    // written on a thread of their own.
    ASSERT_EQ(solve("y", 1, 0, 1, 1e-6).status, Rk4Status::written);
    const std::string before = file();
    for (double tol : {1e-6, 1e-16}) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlimit lowered = limit;
        lowered.rlim_cur = 200;
        void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &lowered);
        const Rk4Outcome o = solve("y", 1, 0, 1, tol);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
        EXPECT_EQ(o.status, Rk4Status::write_failed) << tol;
        EXPECT_STREQ(o.message, "Can't write the file eqdif.txt:\nFile too large");
        EXPECT_EQ(file(), before);
        EXPECT_EQ(folder_entries(), std::vector<std::string>{"eqdif.txt"});
    }
}

// The table of f1 from (from, y0) in `steps` steps as printf writes it, row by row as each
// step is done, up to the first failed evaluation; rows says how many rows it has.
std::string table_by_printf(double y0, double from, double to, double steps, int& rows) {
    std::string text = header + separator;
    const double h = (to - from) / steps;
    double x = from, y = y0;
    auto increment = [&](double at_x, double at_y, double& k) {
        const Evaluation f = evaluate_at(0, at_x, at_y);
        k = f.value * h;
        return f.code == 0;
    };
    for (rows = 0; rows <= int(steps); ++rows) {
        double k1, k2, k3, k4;
        if (!increment(x, y, k1) || !increment(x + h / 2, y + k1 / 2, k2) ||
            !increment(x + h / 2, y + k2 / 2, k3) || !increment(x + h, y + k3, k4))
            break;
        char row[2048];
        std::snprintf(row, sizeof row, "%d    %lf    %lf    %lf    %lf    %lf    %lf\r\n", rows, x,
                      y, k1, k2, k3, k4);
        text += row;
        y = (2 * k2 + k1 + 2 * k3 + k4) / 6 + y;
        x = h + x;
    }
    return text;
}

// A table of more rows than a block is written on a thread of its own while the steps go on:
// its file is still printf's text of every row in order, whole or up to the failed evaluation.
TEST_F(RungeKutta, LongTablesAreTheTextOfTheirRowsInOrder) {
    for (const char* formula : {"sin(x)*y**2+3*x-1/(x+2)", "y*sqr(0.6-x)"}) {
        const Rk4Outcome o = solve(formula, 0.5, 0, 1, 1e-16);
        int rows = 0;
        const std::string want = table_by_printf(0.5, 0, 1, o.steps, rows);
        EXPECT_GT(rows, 5000) << formula;
        EXPECT_EQ(o.rows, rows) << formula;
        EXPECT_EQ(o.status, rows == o.steps + 1 ? Rk4Status::written : Rk4Status::stopped);
        EXPECT_TRUE(file() == want) << formula << ": the file differs from printf's table";
    }
}

TEST_F(RungeKuttaPosixFaults, ALinkOrPipeNamedEqdifTxtIsReplacedNotWrittenThrough) {
    const std::string elsewhere = folder_ + "/elsewhere";
    std::ofstream(elsewhere) << "kept";
    ASSERT_EQ(symlink(elsewhere.c_str(), path_.c_str()), 0);
    ASSERT_EQ(solve("y", 1, 0, 1, 1000).status, Rk4Status::written);
    EXPECT_EQ(lines().size(), 4u);
    std::ifstream in(elsewhere);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
    std::remove(elsewhere.c_str());
    std::remove(path_.c_str());
    ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0); // writing into it would wait for a reader
    ASSERT_EQ(solve("y", 1, 0, 1, 1000).status, Rk4Status::written);
    EXPECT_EQ(lines().size(), 4u);
}

} // namespace
