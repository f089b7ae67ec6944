// The token scanner: the tokens of texts (blanks, names in any case, the longest operator,
// numbers, lexical errors), the value of pi, how far it reads ahead and what it gives back, and
// tokens longer than its 199-character token text.
#include "expr/eval_error.h"
#include "expr/scanner.h"

#include "base/std_compat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* kind_name(TokenKind k) {
    static const char* const names[] = {
        "NUMBER", "VAR_X",  "VAR_Y",  "PI",   "SIN",       "COS",   "TAN",
        "LOG",    "LN",     "SQR",    "PLUS", "MINUS",     "TIMES", "DIVIDE",
        "POWER",  "LPAREN", "RPAREN", "END",  "LEX_ERROR",
    };
    return names[static_cast<int>(k)];
}

void start(const char* text) {
    copy_text(parse_buffer, text);
    reset_scanner();
}

// The tokens of a text up to END, numbers with their value: "NUMBER:2 VAR_X END".
std::string tokens_of(const char* text) {
    start(text);
    std::string out;
    for (int i = 0; i < 300; ++i) {
        Token t = scan_token();
        if (!out.empty()) out += ' ';
        out += kind_name(t.kind);
        if (t.kind == TokenKind::NUMBER) {
            char value[40];
            std::snprintf(value, sizeof value, ":%.15g", t.value);
            out += value;
        }
        if (t.kind == TokenKind::END) return out;
    }
    return out + " ...no END";
}

struct TokenCase {
    const char* text;
    const char* tokens;
};

TEST(Scanner, TokensOfTexts) {
    const TokenCase cases[] = {
        // blanks, tabs and newlines are skipped wherever they stand
        {"", "END"},
        {" \t\n \n\n\t  ", "END"},
        {" x\t+\ny ", "VAR_X PLUS VAR_Y END"},
        // names in any case, needing no separator from what follows
        {"SIN(X)", "SIN LPAREN VAR_X RPAREN END"},
        {"Sin(x)", "SIN LPAREN VAR_X RPAREN END"},
        {"sIN(x)", "SIN LPAREN VAR_X RPAREN END"},
        {"COS Tan LOG ln SQR Pi Y", "COS TAN LOG LN SQR PI VAR_Y END"},
        {"sinx", "SIN VAR_X END"},
        {"log10", "LOG NUMBER:10 END"},
        {"pix", "PI VAR_X END"},
        {"2x", "NUMBER:2 VAR_X END"},
        // operators: the longest run wins, equal signs written together are an error
        {"()+-*/", "LPAREN RPAREN PLUS MINUS TIMES DIVIDE END"},
        {"***", "POWER TIMES END"},
        {"* *", "TIMES TIMES END"},
        {"++", "LEX_ERROR END"},
        {"+++", "LEX_ERROR END"},
        {"--", "LEX_ERROR END"},
        {"+-", "PLUS MINUS END"},
        {"-+", "MINUS PLUS END"},
        {"*-", "TIMES MINUS END"},
        {"**-", "POWER MINUS END"},
        {"x--1", "VAR_X LEX_ERROR NUMBER:1 END"},
        {"x- -1", "VAR_X MINUS MINUS NUMBER:1 END"},
        // numbers
        {"0.000", "NUMBER:0 END"},
        {"007", "NUMBER:7 END"},
        {"1.", "NUMBER:1 END"},
        {".5", "NUMBER:0.5 END"},
        {".", "LEX_ERROR END"},
        {"1.2.3", "NUMBER:1.2 NUMBER:0.3 END"},
        {"1..2", "NUMBER:1 NUMBER:0.2 END"},
        {"1e3", "NUMBER:1 LEX_ERROR NUMBER:3 END"},
        // names begun but not finished, and characters outside the language
        {"si", "LEX_ERROR LEX_ERROR END"},
        {"s in", "LEX_ERROR LEX_ERROR LEX_ERROR END"},
        {"co2", "LEX_ERROR LEX_ERROR NUMBER:2 END"},
        {"sqrt", "SQR LEX_ERROR END"},
        {"exp", "LEX_ERROR VAR_X LEX_ERROR END"},
        {"abs", "LEX_ERROR LEX_ERROR LEX_ERROR END"},
        {"e^", "LEX_ERROR LEX_ERROR END"},
        {"x\r", "VAR_X LEX_ERROR END"},
        {"\x01\x80\xff", "LEX_ERROR LEX_ERROR LEX_ERROR END"},
    };
    for (const TokenCase& c : cases) EXPECT_EQ(tokens_of(c.text), c.tokens) << "text: " << c.text;
}

TEST(Scanner, NumbersConvertAsTheirDecimalText) {
    const char* numbers[] = {"1.2", "0.3", "3.141592653589793", "123456789012345678901234567890",
                             "0.1000000000000000055511151231257827"};
    for (const char* n : numbers) {
        start(n);
        double expected = 0;
        compat::from_chars(n, n + std::strlen(n), expected);
        EXPECT_EQ(scan_token().value, expected) << n;
    }
}

TEST(Scanner, PiIsTheDoubleNearestToPi) {
    start("pi");
    Token t = scan_token();
    ASSERT_EQ(t.kind, TokenKind::PI);
    const unsigned char expected[8] = {0x18, 0x2D, 0x44, 0x54, 0xFB, 0x21, 0x09, 0x40};
    EXPECT_EQ(std::memcmp(&t.value, expected, sizeof expected), 0);
}

TEST(Scanner, EndRepeatsAfterTheEnd) {
    start("x");
    EXPECT_EQ(scan_token().kind, TokenKind::VAR_X);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(scan_token().kind, TokenKind::END);
}

TEST(Scanner, LexicalErrorSetsCodeTwoOnlyWhenNoCodeIsSet) {
    const struct { std::int16_t before, after; } cases[] = {{0, 2}, {1, 1}, {5, 5}};
    for (const auto& c : cases) {
        EvalError = c.before;
        start("$");
        EXPECT_EQ(scan_token().kind, TokenKind::LEX_ERROR);
        EXPECT_EQ(EvalError, c.after) << "code before " << c.before;
    }
    EvalError = 0;
    start("x+1");
    while (scan_token().kind != TokenKind::END) {
    }
    EXPECT_EQ(EvalError, 0) << "valid tokens leave the code alone";
}

// After the first token: how far parse_buffer was read and how much was given back.
struct ReadAheadCase {
    const char* text;
    int position;
    int given_back;
};

TEST(Scanner, ReadsOnlyAsFarAsTheFirstTokenNeeds) {
    const ReadAheadCase cases[] = {
        {"sin(", 3, 0}, // a finished name cannot grow: nothing read past it
        {"(x", 1, 0},   // nor can "("
        {"**x", 2, 0},  // nor "**"
        {"*x", 2, 1},   // "*" could have become "**"
        {"12+", 3, 1},  // the "+" ended the number
        {"   x", 4, 0}, // the "x" that ended the blanks is read again
        {"cox", 3, 2},  // "o" and "x" go back: only "c" matched
        {"si", 2, 1},   // the end of the text is not stored
    };
    for (const ReadAheadCase& c : cases) {
        start(c.text);
        scan_token();
        EXPECT_EQ(scan_position, c.position) << c.text;
        EXPECT_EQ(pushed_back_count(), c.given_back) << c.text;
    }
}

TEST(Scanner, ResetForgetsWhatAnAbandonedParseGaveBack) {
    start("cox");
    scan_token(); // "o" and "x" wait in the push-back store
    ASSERT_EQ(pushed_back_count(), 2);
    EXPECT_EQ(tokens_of("y"), "VAR_Y END");
}

// Tokens that do not fit the 199 characters of the token text.
TEST(Scanner, OverlongTokensYieldWhatTheyWouldIfTheyFitted) {
    const std::string blanks(250, ' ');
    const std::string big = std::string(1, '1') + std::string(257, '0'); // 258 digits
    const std::string tiny = "0." + std::string(250, '0') + "5";         // 253 characters
    const std::string signs(230, '+');
    const std::string nines = std::string(205, '9') + "." + std::string(40, '9');

    EXPECT_EQ(tokens_of((blanks + "x").c_str()), "VAR_X END");
    EXPECT_EQ(tokens_of((signs + "x").c_str()), "LEX_ERROR VAR_X END");
    const std::string numbers[] = {"+" + big, tiny, nines + "*2"};
    for (const std::string& text : numbers) {
        start(text.c_str());
        Token t = scan_token();
        if (t.kind == TokenKind::PLUS) t = scan_token();
        ASSERT_EQ(t.kind, TokenKind::NUMBER) << text;
        const char* digits = text.c_str() + (text[0] == '+' ? 1 : 0);
        double expected = 0;
        compat::from_chars(digits, digits + std::strlen(digits), expected);
        EXPECT_EQ(t.value, expected) << text;
        EXPECT_EQ(std::strlen(token_text), 199u) << "the token text keeps its first 199";
        EXPECT_EQ(std::strncmp(token_text, digits, 199), 0);
    }
    EXPECT_EQ(scan_token().kind, TokenKind::TIMES);
}

} // namespace
