// The shared error code of the formula engine and the texts shown for it.
//
// Every check and every evaluation reports through EvalError instead of a return value; each
// caller decides whether to show the text (the Evaluate dialog) or to skip silently (a graph).
#pragma once

#include <cstdint>

// Code left by the last check or evaluation; 0 when it succeeded.
extern std::int16_t EvalError;

// Codes that check_syntax leaves.
inline constexpr std::int16_t syntax_error_code = 1;
inline constexpr std::int16_t lexical_error_code = 2;

// Codes that evaluate_function leaves.
inline constexpr std::int16_t division_by_zero_code = 1;
inline constexpr std::int16_t power_domain_code = 2;
inline constexpr std::int16_t log_domain_code = 3;
inline constexpr std::int16_t ln_domain_code = 4;
inline constexpr std::int16_t sqr_domain_code = 5;
inline constexpr std::int16_t power_overflow_code = 6;
// A slot whose text is not a formula (it did not come through the syntax check, for example it
// was read from quadvx.def). Kept apart from 1 and 2, which mean arithmetic errors here.
inline constexpr std::int16_t invalid_formula_code = 8;
inline constexpr std::int16_t invalid_character_code = 9;

// The message for an evaluation error code, or nullptr for a code that shows nothing (0, 7 and
// every code not listed above).
const char* eval_error_text(int code);
