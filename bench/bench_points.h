// The points every evaluation benchmark evaluates per iteration, and how a benchmark reports.
#pragma once

#include <benchmark/benchmark.h>

#include <array>

inline constexpr int bench_point_count = 256;

struct BenchPoints {
    std::array<double, bench_point_count> x, y;
    BenchPoints() {
        for (int i = 0; i < bench_point_count;
             ++i) { // x positive, so that every formula is defined
            x[i] = 0.05 + 3.95 * i / bench_point_count;
            y[i] = 1.5 - 0.75 * i / bench_point_count;
        }
    }
};
inline const BenchPoints bench_points;

// Items are evaluations; the checksum (the sum of the values) shows a wrong translation.
inline void report_evaluations(benchmark::State& state, double checksum, int per_iteration) {
    state.SetItemsProcessed(state.iterations() * per_iteration);
    state.counters["checksum"] = checksum;
}
