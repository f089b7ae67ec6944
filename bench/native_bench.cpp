// The native benchmark loops, one per translation so that the translation is inlined into it.
//
// The bench is compiled with the compiler's own knowledge of pow, sin and cos turned off: with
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

// The translation over the same arrays as a batch: values and codes into arrays first, then the
// checksum over them as the batch benchmark takes it, so that the two differ only in how the
// values are computed.
template <Translation translation>
void native_batch_loop(benchmark::State& state) {
    double values[bench_point_count];
    bool failed[bench_point_count];
    double sum = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench_points);
        for (int i = 0; i < bench_point_count; ++i)
            failed[i] = !translation(bench_points.x[i], bench_points.y[i], values[i]);
        benchmark::ClobberMemory();
        sum = 0;
        for (int i = 0; i < bench_point_count; ++i) sum += !failed[i] ? values[i] : 0.0;
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
    report_evaluations(state, sum, bench_point_count);
}

struct NativeLoop {
    Translation translation;
    void (*loop)(benchmark::State&);
    void (*batch_loop)(benchmark::State&);
};

template <Translation translation>
constexpr NativeLoop loops_of = {translation, native_loop<translation>,
                                 native_batch_loop<translation>};

constexpr NativeLoop native_loops[] = {
    loops_of<native::trigonometry>, loops_of<native::polynomial>,
    loops_of<native::logarithms>,   loops_of<native::power_of_x>,
    loops_of<native::constants>,    loops_of<native::two_variables>,
};

} // namespace

void register_native_benchmark(const std::string& name, const BenchmarkFormula& f) {
    for (const NativeLoop& n : native_loops) {
        if (n.translation != f.native) continue;
        benchmark::RegisterBenchmark(name.c_str(), n.loop);
        benchmark::RegisterBenchmark((name + "_batch").c_str(), n.batch_loop);
    }
}
