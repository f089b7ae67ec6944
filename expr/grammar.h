// The grammar of the formula language and the parse that both the check and the evaluator run.
//
// The 46 productions below are the whole language. One table-driven LALR(1) parse reads them:
// check_syntax runs it with nothing to compute, the evaluator with a hook that computes the value
// of every production as it completes. Tokens are requested only when the next step needs one,
// and the parse stack holds at most 150 entries.
#pragma once

#include "expr/scanner.h"

#include <array>
#include <cstdint>
#include <initializer_list>

// The symbols that productions build.
enum class Nonterminal : std::uint8_t { formula, expr, term, power, factor };
inline constexpr int nonterminal_count = static_cast<int>(Nonterminal::factor) + 1;

// A grammar symbol: a token kind (numbered as in TokenKind) or a nonterminal (numbered after them).
struct Symbol {
    std::uint8_t id = 0;
    constexpr Symbol() = default;
    constexpr Symbol(TokenKind kind) : id(static_cast<std::uint8_t>(kind)) {}
    constexpr Symbol(Nonterminal n) : id(static_cast<std::uint8_t>(token_kind_count + int(n))) {}
    constexpr bool is_token() const { return id < token_kind_count; }
    constexpr bool operator==(const Symbol&) const = default;
};
inline constexpr int symbol_count = token_kind_count + nonterminal_count;

// What the value of a production is, in terms of the values beside its right-hand side.
enum class Operation : std::uint8_t {
    result,   // formula -> expr: the value of the whole text
    add,      // first + third
    subtract, // first - third
    divide,   // first / third
    multiply, // first * third
    raise,    // first ** third
    first,    // the single symbol's value, or the value a NUMBER or PI token carries
    second,   // factor -> PLUS factor, factor -> LPAREN expr RPAREN
    negate,   // factor -> MINUS factor
    read_x,   // factor -> VAR_X
    read_y,   // factor -> VAR_Y
    apply,    // factor -> function-name argument; the argument's form is the second symbol
};

struct Production {
    Nonterminal lhs;
    std::uint8_t length = 0;
    Symbol rhs[4] = {};
    Operation operation = Operation::first;

    constexpr Production() : lhs(Nonterminal::formula) {}
    constexpr Production(Nonterminal left, std::initializer_list<Symbol> right, Operation op)
        : lhs(left), operation(op) {
        for (Symbol s : right) rhs[length++] = s;
    }
};

inline constexpr int production_count = 46;
inline constexpr int start_production = 0; // formula -> expr; completing it accepts the text

// The function names; each production written with F below stands for one per name.
inline constexpr TokenKind function_names[] = {TokenKind::SIN, TokenKind::COS, TokenKind::TAN,
                                               TokenKind::LOG, TokenKind::LN,  TokenKind::SQR};

// The productions, numbered in this order (a line with F gives six, one per function name).
constexpr std::array<Production, production_count> make_productions() {
    using enum TokenKind;
    using enum Nonterminal;
    using enum Operation;
    std::array<Production, production_count> g{};
    int n = 0;
    g[n++] = {formula, {expr}, result};
    g[n++] = {expr, {expr, PLUS, term}, add};
    g[n++] = {expr, {expr, MINUS, term}, subtract};
    g[n++] = {expr, {term}, first};
    g[n++] = {term, {term, DIVIDE, power}, divide};
    g[n++] = {term, {term, TIMES, power}, multiply};
    g[n++] = {term, {power}, first};
    g[n++] = {power, {power, POWER, factor}, raise};
    g[n++] = {power, {factor}, first};
    g[n++] = {factor, {PLUS, factor}, second};
    g[n++] = {factor, {MINUS, factor}, negate};
    for (TokenKind f : function_names) g[n++] = {factor, {f, LPAREN, expr, RPAREN}, apply};
    for (TokenKind f : function_names) g[n++] = {factor, {f, NUMBER}, apply};
    for (TokenKind f : function_names) g[n++] = {factor, {f, VAR_X}, apply};
    for (TokenKind f : function_names) g[n++] = {factor, {f, VAR_Y}, apply};
    for (TokenKind f : function_names) g[n++] = {factor, {f, PI}, apply};
    g[n++] = {factor, {LPAREN, expr, RPAREN}, second};
    g[n++] = {factor, {NUMBER}, first};
    g[n++] = {factor, {VAR_X}, read_x};
    g[n++] = {factor, {VAR_Y}, read_y};
    g[n++] = {factor, {PI}, first};
    if (n != production_count) throw "the table must hold every production";
    return g;
}
inline constexpr std::array<Production, production_count> productions = make_productions();

// Most entries the parse stack holds: the start, each shifted token and each waiting symbol.
inline constexpr int parse_stack_capacity = 150;

enum class ParseOutcome : std::uint8_t {
    accepted, // the text is one formula followed by END
    rejected, // a token that cannot continue the text, or a full stack; the error hook was called
    stopped,  // the production hook asked to stop (an evaluation error)
};

// Called as production p completes. operands[i] is the value beside the i-th symbol of its
// right-hand side (a token carries Token::value). Writes the value of the new entry into value and
// returns true to go on, false to stop the parse.
using ProductionHook = bool (*)(int p, const double* operands, double& value, void* context);

// Parses the tokens that scan_token delivers from where the scanner stands. The caller fills
// parse_buffer and calls reset_scanner first. With a null hook nothing is computed.
ParseOutcome parse_tokens(ProductionHook hook, void* context);

// The error hook of both parses: EvalError becomes 1 unless a code is already set.
void report_syntax_error();

// Checks a function text (a FunctionText): leaves 0 in EvalError for a formula, 1 for a syntax
// error (also an empty text) and 2 for a lexical error. Writes only parse_buffer, the scanner's
// state and EvalError.
void check_syntax(const char* text);
