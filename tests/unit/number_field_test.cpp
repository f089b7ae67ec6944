// Reading a dialog field the way "%lf" does: empty, blanks only, a number at the start (with
// whatever follows), and texts that are no number to the program.
#include "base/number_field.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase {
    const char* text;
    FieldKind kind;
    double value;
};

TEST(NumberField, ReadsTheNumberAtTheStartLikePercentLf) {
    const FieldCase cases[] = {
        {"", FieldKind::empty, 0},
        {"   ", FieldKind::blanks, 0},
        {"\t \n", FieldKind::blanks, 0},
        {"2", FieldKind::number, 2},
        {"  -3.5", FieldKind::number, -3.5},
        {"+.5", FieldKind::number, 0.5},
        {"7.", FieldKind::number, 7},
        {"2abc", FieldKind::number, 2},
        {"3.7 points", FieldKind::number, 3.7},
        {"1e3", FieldKind::number, 1000},
        {"2.5E-2x", FieldKind::number, 0.025},
        {"1e", FieldKind::number, 1}, // incomplete exponent: ignored like the rest
        {"1e+", FieldKind::number, 1},
        {"0x10", FieldKind::number, 0}, // decimal only: "x10" is what follows the number
        {"1e-400", FieldKind::number, 0},
        {"0.0000001e-320", FieldKind::number, 0},
        {"abc", FieldKind::invalid, 0},
        {"-", FieldKind::invalid, 0},
        {".", FieldKind::invalid, 0},
        {"- 1", FieldKind::invalid, 0},
        {"e5", FieldKind::invalid, 0},
        {"inf", FieldKind::invalid, 0},
        {"-infinity", FieldKind::invalid, 0},
        {"nan", FieldKind::invalid, 0},
        {"1e400", FieldKind::invalid, 0},
        {"-2e308", FieldKind::invalid, 0},
        // a decimal comma is refused, not read as the number before it
        {"2,5", FieldKind::invalid, 0},
        {" -0,5", FieldKind::invalid, 0},
        {"2,", FieldKind::invalid, 0},
        {"1.5e2,1", FieldKind::invalid, 0},
        {"2 ,5", FieldKind::number, 2}, // a blank ends the number as before
        {"1e,5", FieldKind::number, 1}, // the comma follows the incomplete exponent
    };
    for (const auto& c : cases) {
        FieldReading r = read_number_field(c.text);
        EXPECT_EQ(r.kind, c.kind) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(r.value, c.value) << '"' << c.text << '"';
    }
}

} // namespace
