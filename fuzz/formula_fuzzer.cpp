// Fuzz target "formula": any bytes as a function text, checked and evaluated.
//
// The input is the text up to its first NUL byte (all of it when there is none); the bytes after
// that NUL are points, 16 bytes each (x, then y, as doubles), at most eight. The text goes
// through check_syntax and, as f1, through evaluate_function at those points and at
// the awkward ones of evaluation_oracle.h.
#include "expr/function_store.h"
#include "fuzz/evaluation_oracle.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t max_points = 8;

std::size_t read_points(const std::uint8_t* data, std::size_t size, Point* points) {
    std::size_t count = 0;
    while (count < max_points && size >= sizeof(Point)) {
        std::memcpy(&points[count], data, sizeof(Point));
        data += sizeof(Point);
        size -= sizeof(Point);
        ++count;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* end_of_text = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    std::size_t text_size = end_of_text ? static_cast<std::size_t>(end_of_text - data) : size;
    std::size_t copied = text_size < text_capacity - 1 ? text_size : text_capacity - 1;

    Point points[max_points];
    std::size_t count = 0;
    if (end_of_text) count = read_points(end_of_text + 1, size - text_size - 1, points);

    std::memset(function_slots[0], 'z', text_capacity); // filler behind the terminator
    std::memcpy(function_slots[0], data, copied);
    function_slots[0][copied] = '\0';
    check_function_slot(0, points, count);
    return 0;
}
