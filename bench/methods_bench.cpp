// The numerical methods at their bounds: Simpson with the most steps it takes, and Runge-Kutta
// with the most rows it writes, file included. Each runs through evaluate_function as the
// program does; the counters show the step count reached and a checksum of the result.
#include "expr/evaluator.h"
#include "expr/function_store.h"
#include "methods/runge_kutta.h"
#include "methods/simpson.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The formulas the methods' step limits were chosen for.
constexpr char simpson_formula[] = "sin(x)*x**2+3*x-1/(x+2)";
constexpr char rk4_formula[] = "sin(x)*y**2+3*x-1/(x+2)";

double value_at(double x) {
    eval_x = x;
    eval_y = 0;
    evaluate_function(0);
    return eval_result;
}

// The tolerance for which the step count from the error bound comes out at `steps`: the bound
// estimates the fourth derivative from five samples as integrate_simpson does.
double simpson_tolerance_for(double from, double to, double steps) {
    double x[5], y[5];
    for (int i = 0; i < 5; ++i) {
        x[i] = from + i * (to - from) / 4;
        y[i] = value_at(x[i]);
    }
    for (int order = 1; order <= 4; ++order) {
        for (int i = 1; i <= 5 - order; ++i)
            y[i - 1] = (y[i] - y[i - 1]) / (x[i - 1 + order] - x[i - 1]);
    }
    return std::fabs(std::pow(to - from, 5.0) * 24 * y[0] / 180) / std::pow(steps, 4);
}

void simpson_at_its_bound(benchmark::State& state) {
    copy_text(function_slots[0], simpson_formula);
    const double tol = simpson_tolerance_for(0, 10, simpson_step_limit - 1);
    SimpsonOutcome outcome{};
    for (auto _ : state) {
        outcome = integrate_simpson(0, 0, 10, tol);
        benchmark::DoNotOptimize(outcome);
        benchmark::ClobberMemory();
    }
    if (outcome.status != SimpsonStatus::integrated) state.SkipWithError("not integrated");
    state.counters["steps"] = outcome.steps;
    state.counters["checksum"] = outcome.integral;
}

void runge_kutta_at_its_bound(benchmark::State& state) {
    copy_text(function_slots[0], rk4_formula);
    const std::string path = std::string(P_tmpdir) + "/quadrivex_bench_eqdif.txt";
    const double tol = 1 / std::pow(rk4_step_limit - 0.5, 4); // N = ceil((1 / tol)^(1/4))
    Rk4Outcome outcome{};
    for (auto _ : state) {
        outcome = solve_rk4(0, 0.5, 0, 1, tol, path.c_str());
        benchmark::DoNotOptimize(outcome);
        benchmark::ClobberMemory();
    }
    std::remove(path.c_str());
    if (outcome.status != Rk4Status::written) state.SkipWithError("table not written");
    state.counters["steps"] = outcome.steps;
    state.counters["rows"] = outcome.rows;
}

BENCHMARK(simpson_at_its_bound)->Name("method/simpson/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(runge_kutta_at_its_bound)->Name("method/runge_kutta/ours")->Unit(benchmark::kMillisecond);

} // namespace
