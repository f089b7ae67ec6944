// Where a text stops being a formula, and a hint for the common mistakes that stop it there.
//
// The check of the formula language says only "Sytax error!" or "Lexicon Error!". A student
// then needs to see where the text stopped being a formula, and for the mistakes made most
// often (2x for 2*x, x^2 for x**2, 1e3 for 1000, a name the language does not have, a
// parenthesis left open or closed once too often) one line that says what to write instead.
#pragma once

#include "expr/function_store.h"

#include <cstddef>
#include <cstdint>

enum class FormulaHint : std::uint8_t {
    none,
    multiply,          // a number, x, y, pi or ")" directly before x, y, pi, a name or "("
    power,             // "^"
    exponent,          // a number written with an exponent, such as 1e3
    unknown_name,      // a letter that starts no name of the language
    open_parenthesis,  // the text ends with a "(" not closed
    extra_parenthesis, // a ")" with no "(" open
};

inline constexpr std::size_t hint_text_capacity = 80;

struct FormulaFault {
    std::int16_t code; // what check_syntax leaves: 0 a formula, 1 syntax error, 2 lexical error
    int start;         // index in the text of the token where the parse stopped
    int length;        // that token's characters; 0 where the text ended too early
    FormulaHint hint;
    char hint_text[hint_text_capacity]; // "multiply with *: write 2*x"; "" for none
};

// Checks text as check_syntax does, leaving the same code in EvalError, and finds the token
// where the parse stopped and the hint for it. Like check_syntax, it writes parse_buffer and
// the scanner's state.
FormulaFault find_formula_fault(const char* text);

// True when text is a formula of the language in neither x nor y, such as pi/2 or sqr(2): a
// number written as a formula. EvalError keeps its code.
bool is_constant_formula(const char* text);

// A text that Define Function refused for function k, with the hint it was given. The main
// window's summary shows the hint while the function still holds that very text.
struct RefusedFormula {
    FunctionText text;
    char hint[hint_text_capacity];
};
extern RefusedFormula refused_formulas[2];

// Notes that function k's text was refused with this fault.
void note_refused_formula(std::int16_t k, const char* text, const FormulaFault& fault);
// The hint for function k's text when it is the refused one, else "".
const char* refused_formula_hint(std::int16_t k);
