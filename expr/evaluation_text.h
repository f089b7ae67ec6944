// How the Evaluate dialog writes a function value.
#pragma once

#include <cstddef>

// Writes value into dst (size bytes, cut to fit): beyond 1e10 in magnitude ten significant
// digits in the exponent style ("1e+12"); otherwise ten decimals with the trailing zeros
// removed, the point kept ("1.5", "2.", "0." for 1e-12). Returns the length written.
std::size_t format_evaluation(char* dst, std::size_t size, double value);
