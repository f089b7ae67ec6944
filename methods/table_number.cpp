// The table's numbers by std::to_chars.
#include "methods/table_number.h"

#include <charconv>

char* write_table_number(char* first, char* last, double v) {
    const std::to_chars_result r = std::to_chars(first, last, v, std::chars_format::fixed, 6);
    return r.ec == std::errc() ? r.ptr : nullptr;
}

char* write_table_count(char* first, char* last, int n) {
    const std::to_chars_result r = std::to_chars(first, last, n);
    return r.ec == std::errc() ? r.ptr : nullptr;
}
