// A second reading of the formula language, for the fuzz targets to hold the program's scanner,
// table-driven parse and evaluator against: a plain scanner over the whole text and a
// recursive-descent parser written straight from the grammar, computing values as it goes.
//
// It gives an answer only where the two must agree whatever their inner workings:
// - the check's code, when the token that decides it comes early enough that the parse stack's
//   150 entries cannot have run out (every entry holds a token read or what replaced them);
// - the evaluation's code and value, for such texts when they are formulas (a text that is not
//   one may be stopped by a domain error or by its fault first, depending on when the parse
//   completes each production).
#pragma once

#include <cstdint>
#include <optional>

struct ReferenceEvaluation {
    std::int16_t code; // 0, or an arithmetic error 1 to 6
    double value;      // when code is 0
};

// 0 formula, 1 syntax error, 2 lexical error; nothing when the stack limit might decide.
std::optional<std::int16_t> reference_check(const char* text);

// The value of a formula at (x, y); nothing when reference_check gives no 0.
std::optional<ReferenceEvaluation> reference_evaluate(const char* text, double x, double y);
