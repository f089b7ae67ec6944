// Fuzz target "number_field": any text through the reading of the dialogs' numeric fields.
//
// The input up to its first NUL is a field's text. The reading must agree with the C library's
// strtod in the "C" locale, which is what "%lf" converts with, except where the program knowingly
// differs: "inf", "nan", numbers beyond the double range and a number followed directly by a
// comma ("2,5") are invalid, and hexadecimal is not read ("0x10" is 0 followed by other
// characters).
#include "base/number_field.h"
#include "fuzz/fuzz_check.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* blanks = " \t\n\v\f\r";

bool same_bits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What the field should read as, by the rules above.
FieldReading expected_reading(const char* text) {
    if (text[0] == '\0') return {FieldKind::empty, 0};
    const char* start = text + std::strspn(text, blanks);
    if (*start == '\0') return {FieldKind::blanks, 0};
    const char* digits = start + (*start == '+' || *start == '-');
    if (!(*digits >= '0' && *digits <= '9') && *digits != '.') return {FieldKind::invalid, 0};
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        return {FieldKind::number, *start == '-' ? -0.0 : 0.0};
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(start, &end);
    if (end == start || std::isinf(value) || *end == ',') return {FieldKind::invalid, 0};
    return {FieldKind::number, value};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data),
                           strnlen(reinterpret_cast<const char*>(data), size));
    FieldReading got = read_number_field(text.c_str());
    FieldReading expected = expected_reading(text.c_str());
    bool same = got.kind == expected.kind && same_bits(got.value, expected.value);
    if (!same) print_text("field", text.data(), text.size());
    fuzz_require(same, "read as kind %d value %a, expected kind %d value %a", int(got.kind),
                 got.value, int(expected.kind), expected.value);
    return 0;
}
