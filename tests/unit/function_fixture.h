// Defines f1 for the tests of the methods that evaluate the current function.
#pragma once

#include "base/fixed_text.h"
#include "expr/function_store.h"

#include <cmath>

inline void define_f1(const char* formula) {
    copy_text(function_slots[0], formula);
    current_function = 0;
}

#include "expr/eval_error.h"
#include "expr/evaluator.h"

// The value of formula at (x, 0), or NaN when it does not read back as a formula that evaluates.
inline double value_of(const char* formula, double x) {
    define_f1(formula);
    eval_x = x;
    eval_y = 0.0;
    evaluate_function(0);
    return EvalError == 0 ? eval_result : NAN;
}
