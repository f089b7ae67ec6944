// How a fuzz target reports a broken rule: it prints what broke and aborts, so that libFuzzer
// keeps the input as a crash and the run fails.
#pragma once

#include <cstddef>

// Aborts with the message (printf-style) when ok is false.
void fuzz_require(bool ok, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Prints a text to stderr with every byte outside printable ASCII as \xNN, for the reports.
void print_text(const char* label, const char* text, std::size_t size);
