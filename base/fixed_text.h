// Fixed NUL-terminated text buffers and the one copy that writes them.
//
// Every text the program keeps (function definitions, result formulas, field contents, file
// names) lives in a fixed buffer. These helpers are the only way to write one: they never write
// past the buffer's end and always leave it terminated, cutting what does not fit.
#pragma once

#include <cstddef>

// Room of a program text buffer: 259 characters and the terminating NUL.
inline constexpr std::size_t text_capacity = 260;

// Copies src into dst (dst_size bytes), cut to dst_size - 1 characters. Returns the length
// written. A null src copies as the empty text; a dst_size of 0 writes nothing.
std::size_t copy_text(char* dst, std::size_t dst_size, const char* src);

// Appends src to the text already in dst, cut to fit. Returns the new length.
std::size_t append_text(char* dst, std::size_t dst_size, const char* src);

// Lets the compiler check the arguments of a printf-style function against its format, where
// it knows how (GCC and clang); elsewhere it checks nothing.
#if defined(__GNUC__) || defined(__clang__)
#define QUADRIVEX_PRINTF_FORMAT(format_index, first_argument) \
    __attribute__((format(printf, format_index, first_argument)))
#else
#define QUADRIVEX_PRINTF_FORMAT(format_index, first_argument)
#endif

// Writes a printf-style text into dst, cut to fit. Returns the length written.
std::size_t format_text(char* dst, std::size_t dst_size, const char* format, ...)
    QUADRIVEX_PRINTF_FORMAT(3, 4);

template <std::size_t N>
std::size_t copy_text(char (&dst)[N], const char* src) {
    return copy_text(dst, N, src);
}

template <std::size_t N>
std::size_t append_text(char (&dst)[N], const char* src) {
    return append_text(dst, N, src);
}
