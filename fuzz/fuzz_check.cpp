// Reports of a broken rule in a fuzz target.
#include "fuzz/fuzz_check.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

// Both functions write to stderr, and a false condition ends in abort, so a caller that wants the
// offending text shown calls print_text first.
void fuzz_require(bool ok, const char* format, ...) {
    if (ok) return;
    std::fputs("fuzz rule broken: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::abort();
}

void print_text(const char* label, const char* text, std::size_t size) {
    std::fprintf(stderr, "%s: \"", label);
    for (std::size_t i = 0; i < size; ++i) {
        // Without the unsigned step, byte 0xFF could sign-extend and print as \xFFFFFFFF.
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Quote and backslash are escaped too, as \x22 and \x5C, keeping the quoted output
        // unambiguous.
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            std::fputc(c, stderr);
        } else {
            std::fprintf(stderr, "\\x%02X", c);
        }
    }
    std::fputs("\"\n", stderr);
}
