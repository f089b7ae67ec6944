// The bounded assembly of result formulas.
#include "methods/formula_builder.h"

#include "base/fixed_text.h"

#include <algorithm>

FormulaBuilder& FormulaBuilder::put(const char* piece) {
    length = append_text(text, piece);
    return *this;
}

FormulaBuilder& FormulaBuilder::number(NumberStyle style, double value) {
    held = std::max(held, decimals_held(value));
    if (!number_fits_formula(value, decimals)) {
        // Nothing is appended and the chain goes on, so a caller tests unwritable as well as
        // length: line_text would otherwise write "0" for a constant that did not fit.
        unwritable = true;
        return *this;
    }
    char digits[decimal_text_capacity];
    strip_zeros(digits, sizeof digits, style, value, decimals);
    return put(digits);
}
