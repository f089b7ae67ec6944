// The token scanner of the formula language.
//
// It reads the text in parse_buffer and hands out one token per request, never reading further
// than the token asked for (plus the character that ends it). The checking parse and every
// evaluation start it with reset_scanner after copying their text into parse_buffer.
#pragma once

#include "base/fixed_text.h"

#include <cstddef>
#include <cstdint>

enum class TokenKind : std::uint8_t {
    NUMBER, // digits with an optional "." and more digits, or "." and digits
    VAR_X,  // x
    VAR_Y,  // y
    PI,     // pi
    SIN,
    COS,
    TAN,
    LOG, // base 10
    LN,
    SQR, // square root
    PLUS,
    MINUS,
    TIMES,
    DIVIDE,
    POWER, // **
    LPAREN,
    RPAREN,
    END,       // end of the text, repeated on every later request
    LEX_ERROR, // stays last: token_kind_count counts up to it
};
inline constexpr int token_kind_count = static_cast<int>(TokenKind::LEX_ERROR) + 1;

struct Token {
    TokenKind kind;
    double value; // the number of NUMBER, 3.141592653589793 for PI, 0 for the other kinds
};

// Room of the token text: 199 characters of a token and the one read past it.
inline constexpr std::size_t token_text_capacity = 200;

// The text being read: a NUL-terminated copy, at most 259 characters.
extern char parse_buffer[text_capacity];
// Index in parse_buffer of the next character to read; reading the NUL does not advance it.
extern std::int16_t scan_position;
// The characters of the token last returned, NUL-terminated; a longer token keeps its first 199.
extern char token_text[token_text_capacity];

// Starts reading parse_buffer from its first character, forgetting any given-back characters.
void reset_scanner();

// The next token. A LEX_ERROR sets EvalError to 2 unless a code is already set.
Token scan_token();

// How many characters the scanner has given back and will read again (0 to 2).
int pushed_back_count();
