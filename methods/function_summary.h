// What the main window's client says about one function: its formula or "not defined", whether
// quadvx.def holds that text, how the formula was obtained and how many entry points the
// function keeps.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t summary_text_capacity = 300;

struct FunctionSummary {
    bool current;                           // the commands and methods act on this function
    bool defined;
    bool saved; // quadvx.def holds this text (or, for an undefined function, none)
    char formula[summary_text_capacity];    // "f1(x,y) = x**2" or "f2(x,y): not defined"
    // "typed \xB7 no entry points", "interpolation \xB7 5 entry points"; only the points when
    // the function is not defined
    char origin[summary_text_capacity];
    // What to write instead, while the function holds a text Define Function refused for a
    // common mistake: "multiply with *: write 2*x"; "" otherwise
    char hint[summary_text_capacity];
};

// The summary of function k (0 = f1, 1 = f2) as the shared state and quadvx.def now stand.
FunctionSummary summarise_function(std::int16_t k);

// How a text of this derivation kind was obtained: "interpolation", "straight-line fit",
// "rational fit", "parabola fit", "exponential fit", "power fit", "typed" for any other kind.
const char* origin_name(std::int16_t derivation);
