// The plain scanner and the recursive-descent parser behind reference_check and
// reference_evaluate.
#include "fuzz/reference_formula.h"

#include "expr/scanner.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>

namespace {

// Tokens up to the one that decides a check may be read; one more cannot have fitted the stack.
constexpr int judged_tokens = 149;
constexpr int max_tokens = 260; // a 259-character text has at most 259 tokens and END

struct Tokens {
    Token token[max_tokens];
    int count = 0;
};

bool digit(char c) {
    return c >= '0' && c <= '9';
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A number starting at text[i]: digits [ "." digits ], or "." digits. Returns its length.
int number_length(const char* text, int i) {
    int j = i;
    while (digit(text[j])) ++j;
    if (text[j] == '.' && (j > i || digit(text[j + 1]))) {
        ++j;
        while (digit(text[j])) ++j;
    }
    return j - i;
}

struct Name {
    const char* text;
    TokenKind kind;
};
constexpr Name names[] = {
    {"sin", TokenKind::SIN}, {"cos", TokenKind::COS}, {"tan", TokenKind::TAN},
    {"log", TokenKind::LOG}, {"ln", TokenKind::LN},   {"sqr", TokenKind::SQR},
    {"pi", TokenKind::PI},   {"x", TokenKind::VAR_X}, {"y", TokenKind::VAR_Y},
};

// The length of the name at text[i], 0 for none; its kind into kind.
int name_length(const char* text, int i, TokenKind& kind) {
    for (const Name& n : names) {
        int k = 0;
        while (n.text[k] != '\0' && lower(text[i + k]) == n.text[k]) ++k;
        if (n.text[k] == '\0') {
            kind = n.kind;
            return k;
        }
    }
    return 0;
}

// One token at text[i]: its kind and length. The text is not at its end and not at a blank.
int token_at(const char* text, int i, Token& token) {
    token = {TokenKind::LEX_ERROR, 0};
    char c = text[i];
    if (int n = number_length(text, i); n > 0) {
        token = {TokenKind::NUMBER, std::strtod(std::string(text + i, n).c_str(), nullptr)};
        return n;
    }
    if (c == '+' || c == '-') { // one sign, or a run of equal ones: a lexical error
        int n = 1;
        while (text[i + n] == c) ++n;
        if (n == 1) token.kind = c == '+' ? TokenKind::PLUS : TokenKind::MINUS;
        return n;
    }
    if (c == '*' && text[i + 1] == '*') {
        token.kind = TokenKind::POWER;
        return 2;
    }
    constexpr struct {
        char c;
        TokenKind kind;
    } singles[] = {{'*', TokenKind::TIMES},
                   {'/', TokenKind::DIVIDE},
                   {'(', TokenKind::LPAREN},
                   {')', TokenKind::RPAREN}};
    for (const auto& s : singles) {
        if (c == s.c) {
            token.kind = s.kind;
            return 1;
        }
    }
    if (int n = name_length(text, i, token.kind); n > 0) {
        if (token.kind == TokenKind::PI) token.value = std::numbers::pi;
        return n;
    }
    return 1; // any other character
}

void scan_all(const char* text, Tokens& tokens) {
    int i = 0;
    while (tokens.count < max_tokens - 1) {
        while (text[i] == ' ' || text[i] == '\t' || text[i] == '\n') ++i;
        if (text[i] == '\0') break;
        i += token_at(text, i, tokens.token[tokens.count++]);
    }
    tokens.token[tokens.count++] = {TokenKind::END, 0};
}

// --- the parser: one function per grammar symbol ---------------------------------------------

struct Parser {
    const Tokens& tokens;
    double x, y;
    int at = 0;
    int error_at = -1;     // the token the parse failed at
    std::int16_t code = 0; // the first arithmetic error met
    bool evaluating = false;

    TokenKind peek() const { return tokens.token[at].kind; }
    bool fail_syntax() {
        if (error_at < 0) error_at = at;
        return false;
    }
    bool fail_arithmetic(std::int16_t c) {
        if (evaluating && code == 0) code = c;
        return !evaluating;
    }
};

bool parse_expr(Parser& p, double& v);

bool is_function(TokenKind k) {
    return k == TokenKind::SIN || k == TokenKind::COS || k == TokenKind::TAN ||
           k == TokenKind::LOG || k == TokenKind::LN || k == TokenKind::SQR;
}

// F applied to a: the domain tests (none for the argument pi), then the value.
bool apply(Parser& p, TokenKind f, double a, bool argument_is_pi, double& v) {
    if (!argument_is_pi) {
        if (f == TokenKind::LOG && a <= 0) return p.fail_arithmetic(3);
        if (f == TokenKind::LN && a <= 0) return p.fail_arithmetic(4);
        if (f == TokenKind::SQR && a < 0) return p.fail_arithmetic(5);
    }
    switch (f) {
    case TokenKind::SIN: v = std::sin(a); break;
    case TokenKind::COS: v = std::cos(a); break;
    case TokenKind::TAN: v = std::tan(a); break;
    case TokenKind::LOG: v = std::log10(a); break;
    case TokenKind::LN: v = std::log(a); break;
    default: v = std::sqrt(a); break;
    }
    return true;
}

// factor -> F ( expr ) | F NUMBER | F x | F y | F pi
bool parse_application(Parser& p, double& v) {
    TokenKind f = p.peek();
    ++p.at;
    const Token& t = p.tokens.token[p.at];
    double a = 0;
    if (t.kind == TokenKind::LPAREN) {
        ++p.at;
        if (!parse_expr(p, a)) return false;
        if (p.peek() != TokenKind::RPAREN) return p.fail_syntax();
        ++p.at;
        return apply(p, f, a, false, v);
    }
    if (t.kind == TokenKind::NUMBER || t.kind == TokenKind::PI)
        a = t.value;
    else if (t.kind == TokenKind::VAR_X)
        a = p.x;
    else if (t.kind == TokenKind::VAR_Y)
        a = p.y;
    else
        return p.fail_syntax();
    ++p.at;
    return apply(p, f, a, t.kind == TokenKind::PI, v);
}

// factor -> + factor | - factor | F argument | ( expr ) | NUMBER | x | y | pi
bool parse_factor(Parser& p, double& v) {
    const Token& t = p.tokens.token[p.at];
    if (t.kind == TokenKind::PLUS || t.kind == TokenKind::MINUS) {
        ++p.at;
        if (!parse_factor(p, v)) return false;
        if (t.kind == TokenKind::MINUS) v = -v;
        return true;
    }
    if (is_function(t.kind)) return parse_application(p, v);
    if (t.kind == TokenKind::LPAREN) {
        ++p.at;
        if (!parse_expr(p, v)) return false;
        if (p.peek() != TokenKind::RPAREN) return p.fail_syntax();
        ++p.at;
        return true;
    }
    if (t.kind == TokenKind::NUMBER || t.kind == TokenKind::PI)
        v = t.value;
    else if (t.kind == TokenKind::VAR_X)
        v = p.x;
    else if (t.kind == TokenKind::VAR_Y)
        v = p.y;
    else
        return p.fail_syntax();
    ++p.at;
    return true;
}

bool raise(Parser& p, double a, double b, double& v) {
    double whole = 0;
    if (a < 0 && std::modf(b, &whole) != 0) return p.fail_arithmetic(2);
    if (a == 0 && b <= 0) return p.fail_arithmetic(2);
    v = std::pow(a, b);
    if (v == HUGE_VAL) return p.fail_arithmetic(6);
    return true;
}

// power -> power ** factor | factor   (** groups to the left)
bool parse_power(Parser& p, double& v) {
    if (!parse_factor(p, v)) return false;
    while (p.peek() == TokenKind::POWER) {
        ++p.at;
        double b = 0;
        if (!parse_factor(p, b) || !raise(p, v, b, v)) return false;
    }
    return true;
}

// term -> term * power | term / power | power
bool parse_term(Parser& p, double& v) {
    if (!parse_power(p, v)) return false;
    while (p.peek() == TokenKind::TIMES || p.peek() == TokenKind::DIVIDE) {
        bool divide = p.peek() == TokenKind::DIVIDE;
        ++p.at;
        double b = 0;
        if (!parse_power(p, b)) return false;
        if (divide && b == 0 && !p.fail_arithmetic(1)) return false;
        v = divide ? v / b : v * b;
    }
    return true;
}

// expr -> expr + term | expr - term | term
bool parse_expr(Parser& p, double& v) {
    if (!parse_term(p, v)) return false;
    while (p.peek() == TokenKind::PLUS || p.peek() == TokenKind::MINUS) {
        bool add = p.peek() == TokenKind::PLUS;
        ++p.at;
        double b = 0;
        if (!parse_term(p, b)) return false;
        v = add ? v + b : v - b;
    }
    return true;
}

// formula -> expr END; false with error_at set when it is not one.
bool parse_formula(Parser& p, double& v) {
    if (!parse_expr(p, v)) return false;
    return p.peek() == TokenKind::END || p.fail_syntax();
}

} // namespace

std::optional<std::int16_t> reference_check(const char* text) {
    static Tokens tokens;
    tokens.count = 0;
    scan_all(text, tokens);
    Parser p{tokens, 0, 0};
    double v = 0;
    bool formula = parse_formula(p, v);
    int deciding = formula ? tokens.count - 1 : p.error_at;
    if (deciding >= judged_tokens) return std::nullopt;
    if (formula) return 0;
    return tokens.token[p.error_at].kind == TokenKind::LEX_ERROR ? 2 : 1;
}

std::optional<ReferenceEvaluation> reference_evaluate(const char* text, double x, double y) {
    if (reference_check(text) != 0) return std::nullopt;
    static Tokens tokens;
    tokens.count = 0;
    scan_all(text, tokens);
    Parser p{tokens, x, y};
    p.evaluating = true;
    double v = 0;
    parse_formula(p, v);
    return ReferenceEvaluation{p.code, p.code == 0 ? v : 0};
}
