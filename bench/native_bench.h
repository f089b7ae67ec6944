// The native translations' benchmark loops, compiled on their own so that the compiler keeps
// each math-library call that the text makes (see CMakeLists.txt).
#pragma once

#include "bench/benchmark_formulas.h"

#include <string>

// Registers the benchmark of f's native translation under name, and under name + "_batch" the
// translation over the points' arrays into arrays of values, as a batch works.
void register_native_benchmark(const std::string& name, const BenchmarkFormula& f);
