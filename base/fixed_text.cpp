// The bounded copies behind every fixed text buffer of the program.
#include "base/fixed_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

// Bounded writes that return the number of characters the buffer then holds, not the number asked
// for and without the NUL; appending is a copy into the room left.
std::size_t copy_text(char* dst, std::size_t dst_size, const char* src) {
    if (dst_size == 0) return 0;
    std::size_t n = 0;
    if (src != nullptr) {
        // The + 1 keeps a byte for the NUL: with dst_size 4, "abcde" stops at n = 3.
        while (n + 1 < dst_size && src[n] != '\0') {
            dst[n] = src[n];
            ++n;
        }
    }
    dst[n] = '\0';
    return n;
}

std::size_t append_text(char* dst, std::size_t dst_size, const char* src) {
    if (dst_size == 0) return 0;
    std::size_t used = strnlen(dst, dst_size);
    if (used == dst_size) { // not terminated: cut it so that it is
        dst[dst_size - 1] = '\0';
        return dst_size - 1;
    }
    // used is below dst_size here, so the copy has room at least for the NUL.
    return used + copy_text(dst + used, dst_size - used, src);
}

std::size_t format_text(char* dst, std::size_t dst_size, const char* format, ...) {
    if (dst_size == 0) return 0;
    va_list args;
    va_start(args, format);
    int wanted = std::vsnprintf(dst, dst_size, format, args);
    va_end(args);
    if (wanted < 0) {
        dst[0] = '\0';
        return 0;
    }
    std::size_t n = static_cast<std::size_t>(wanted);
    // vsnprintf counts the uncut text: 5 wanted in 4 bytes returns 3.
    return n < dst_size ? n : dst_size - 1;
}
