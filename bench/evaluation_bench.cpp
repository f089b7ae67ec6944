// Evaluation side by side: evaluate_function, the same points as one batch
// (evaluate_function_batch), the evaluating parse it replaces, muparser,
// fparser and native C++, on the same formulas and points in one run; then the first
// evaluation of a new text, ours against muparser's SetExpr and Eval.
//
// Every benchmark evaluates the same fixed points per iteration and reports a checksum of the
// values, so that a formula translated or parsed wrongly shows in the table.
#include "bench/bench_points.h"
#include "bench/benchmark_formulas.h"
#include "bench/native_bench.h"
#include "expr/batch_evaluation.h"
#include "expr/evaluator.h"
#include "expr/function_store.h"

#include <benchmark/benchmark.h>
#include <fparser.hh>
#include <muParser.h>

#include <cstring>
#include <string>

namespace {

// How many of the points a library gives a value for that differs in its bits from ours: a
// library that computes a power by multiplications, or shares one logarithm between ln and log,
// is faster by not making the calls that the formula makes.
template <class Value>
void count_differing_values(benchmark::State& state, const BenchmarkFormula& f, Value value) {
    copy_text(function_slots[0], f.text);
    int differing = 0;
    for (int i = 0; i < bench_point_count; ++i) {
        eval_x = bench_points.x[i];
        eval_y = bench_points.y[i];
        evaluate_function(0);
        const double theirs = value(i);
        differing += EvalError != 0 || std::memcmp(&theirs, &eval_result, sizeof theirs) != 0;
    }
    state.counters["differing"] = differing;
}

template <void (*evaluate)(std::int16_t)>
void ours(benchmark::State& state, const BenchmarkFormula& f) {
    copy_text(function_slots[0], f.text);
    double sum = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench_points);
        sum = 0;
        for (int i = 0; i < bench_point_count; ++i) {
            eval_x = bench_points.x[i];
            eval_y = bench_points.y[i];
            evaluate(0);
            if (EvalError == 0) sum += eval_result;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
    report_evaluations(state, sum, bench_point_count);
}

// The same points as one batch: one call for all 256.
void ours_batch(benchmark::State& state, const BenchmarkFormula& f) {
    copy_text(function_slots[0], f.text);
    double values[bench_point_count];
    std::int16_t codes[bench_point_count];
    double sum = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench_points);
        evaluate_function_batch(0, {bench_points.x.data(), bench_points.y.data(), 0,
                                    std::size_t(bench_point_count)},
                                values, codes);
        sum = 0;
        // a failed point adds nothing (every point of the bench evaluates; the sum stays that
        // of the other contenders), written as a choice so that the sum stays in its register
        for (int i = 0; i < bench_point_count; ++i) sum += codes[i] == 0 ? values[i] : 0.0;
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
    report_evaluations(state, sum, bench_point_count);
}

void muparser(benchmark::State& state, const BenchmarkFormula& f) {
    double x = 0, y = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.SetExpr(f.muparser);
    count_differing_values(state, f, [&](int i) {
        x = bench_points.x[i];
        y = bench_points.y[i];
        return parser.Eval();
    });
    double sum = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench_points);
        sum = 0;
        for (int i = 0; i < bench_point_count; ++i) {
            x = bench_points.x[i];
            y = bench_points.y[i];
            sum += parser.Eval();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
    report_evaluations(state, sum, bench_point_count);
}

void fparser(benchmark::State& state, const BenchmarkFormula& f) {
    FunctionParser parser;
    parser.AddConstant("pi", 3.141592653589793);
    if (parser.Parse(f.fparser, "x,y") >= 0) state.SkipWithError(parser.ErrorMsg());
    parser.Optimize();
    count_differing_values(state, f, [&](int i) {
        const double vars[2] = {bench_points.x[i], bench_points.y[i]};
        return parser.Eval(vars);
    });
    double sum = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench_points);
        sum = 0;
        for (int i = 0; i < bench_point_count; ++i) {
            const double vars[2] = {bench_points.x[i], bench_points.y[i]};
            sum += parser.Eval(vars);
        }
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
    report_evaluations(state, sum, bench_point_count);
}

// The first evaluation after the text changed: two texts by turns, so that each evaluation
// meets a text other than the one before it.
void ours_first(benchmark::State& state, const BenchmarkFormula& f) {
    const std::string texts[2] = {f.text, std::string(f.text) + " "};
    double sum = 0;
    eval_x = bench_points.x[7];
    eval_y = bench_points.y[7];
    for (auto _ : state) {
        sum = 0;
        for (const std::string& text : texts) {
            copy_text(function_slots[0], text.c_str());
            evaluate_function(0);
            if (EvalError == 0) sum += eval_result;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
    report_evaluations(state, sum, 2);
}

void muparser_first(benchmark::State& state, const BenchmarkFormula& f) {
    const std::string texts[2] = {f.muparser, std::string(f.muparser) + " "};
    double x = bench_points.x[7], y = bench_points.y[7];
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    double sum = 0;
    for (auto _ : state) {
        sum = 0;
        for (const std::string& text : texts) {
            parser.SetExpr(text);
            sum += parser.Eval();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
    report_evaluations(state, sum, 2);
}

// Names are evaluation/<formula>/<contender> and first/<formula>/<contender>, which the table
// script reads.
int register_all() {
    for (const BenchmarkFormula& f : benchmark_formulas) {
        const std::string name = f.name;
        benchmark::RegisterBenchmark(("evaluation/" + name + "/ours").c_str(),
                                     ours<evaluate_function>, f);
        benchmark::RegisterBenchmark(("evaluation/" + name + "/batch").c_str(), ours_batch, f);
        benchmark::RegisterBenchmark(("evaluation/" + name + "/reference").c_str(),
                                     ours<evaluate_function_reference>, f);
        benchmark::RegisterBenchmark(("evaluation/" + name + "/muparser").c_str(), muparser, f);
        benchmark::RegisterBenchmark(("evaluation/" + name + "/fparser").c_str(), fparser, f);
        register_native_benchmark("evaluation/" + name + "/native", f);
    }
    for (const BenchmarkFormula& f : benchmark_formulas) {
        const std::string name = f.name;
        benchmark::RegisterBenchmark(("first/" + name + "/ours").c_str(), ours_first, f);
        benchmark::RegisterBenchmark(("first/" + name + "/muparser").c_str(), muparser_first, f);
    }
    return 0;
}
const int registered = register_all();

} // namespace
