// The numbers of the RK-4 table as printf's "%lf" writes them in the C locale: fixed, six
// decimals, correctly rounded (an exact half to the even digit), "-" for a negative number and
// for negative zero, and "inf", "-inf", "nan", "-nan" for the values that are not numbers.
// Written without a format to interpret, a locale to consult or a buffer to copy: by exact
// integer arithmetic below 2^53, by std::to_chars above.
#pragma once

#include <cstddef>

// The longest text: a minus, the 309 digits of the largest double, the point and six decimals.
inline constexpr std::size_t table_number_longest = 317;

// Writes the text of v into [first, last) and returns the end of what it wrote, or null when it
// does not fit (nothing to rely on is written then).
char* write_table_number(char* first, char* last, double v);

// The same for a row number, as "%d" writes it.
char* write_table_count(char* first, char* last, int n);
