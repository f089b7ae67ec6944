// The points every evaluation benchmark evaluates per iteration, and how a benchmark reports.
#pragma once

#include "bench/bench_point_set.h"

#include <benchmark/benchmark.h>

// Items are evaluations; the checksum (the sum of the values) shows a wrong translation.
inline void report_evaluations(benchmark::State& state, double checksum, int per_iteration) {
    state.SetItemsProcessed(state.iterations() * per_iteration);
    state.counters["checksum"] = checksum;
}
