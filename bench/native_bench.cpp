// The native benchmark loops, one per translation so that the translation is inlined into it.
//
// This file is compiled with the compiler's own knowledge of pow, sin and cos turned off: with
// it, pow(x, 2) becomes x * x and sin and cos of one argument become one sincos call, so the
// loop would no longer make the calls that the formula makes.
#include "bench/native_bench.h"

#include "bench/bench_points.h"

#include <benchmark/benchmark.h>

namespace {

using Translation = bool (*)(double x, double y, double& r);

template <Translation translation>
void native_loop(benchmark::State& state) {
    double sum = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench_points);
        sum = 0;
        for (int i = 0; i < bench_point_count; ++i) {
            double r = 0;
            if (translation(bench_points.x[i], bench_points.y[i], r)) sum += r;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
    report_evaluations(state, sum, bench_point_count);
}

struct NativeLoop {
    Translation translation;
    void (*loop)(benchmark::State&);
};

constexpr NativeLoop native_loops[] = {
    {native::trigonometry, native_loop<native::trigonometry>},
    {native::polynomial, native_loop<native::polynomial>},
    {native::logarithms, native_loop<native::logarithms>},
    {native::power_of_x, native_loop<native::power_of_x>},
    {native::constants, native_loop<native::constants>},
    {native::two_variables, native_loop<native::two_variables>},
};

} // namespace

void register_native_benchmark(const std::string& name, const BenchmarkFormula& f) {
    for (const NativeLoop& n : native_loops) {
        if (n.translation == f.native) benchmark::RegisterBenchmark(name.c_str(), n.loop);
    }
}
