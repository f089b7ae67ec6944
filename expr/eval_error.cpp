// The error code shared by the scanner, the grammar and the evaluator, and the evaluation
// messages behind show_eval_error.
#include "expr/eval_error.h"

#include <cstddef>

// A parse must start with this at 0: report_syntax_error stores code 1 only while it is still 0,
// so a more specific code set earlier survives.
std::int16_t EvalError = 0;

namespace {

struct ErrorText {
    std::int16_t code;
    const char* text;
};

// Holds evaluation codes only. A code left by check_syntax would find the wrong text:
// lexical_error_code is 2, which here selects the power function message.
constexpr ErrorText error_texts[] = {
    {division_by_zero_code, "Division by zero!"},
    {power_domain_code, "Power function domain error!"},
    {log_domain_code, "Log function domain error!!"},
    {ln_domain_code, "Ln function domain error!!"},
    {sqr_domain_code, "Sqr function domain error!!"},
    {power_overflow_code, "Overflow!"},
    {invalid_formula_code, "The function is not a valid formula.\n"
                           "Define it again using the menu 'Function->Define Function'."},
    {invalid_character_code, "The function contains a character or a name that formulas "
                             "cannot use.\nDefine it again using the menu "
                             "'Function->Define Function'."},
};

} // namespace

// The result points to a string literal, so it stays valid and is not freed.
const char* eval_error_text(int code) {
    for (const ErrorText& e : error_texts) {
        if (e.code == code) return e.text;
    }
    return nullptr;
}
