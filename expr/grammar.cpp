// The parse driver shared by check_syntax and the evaluator, over the tables built from the
// grammar at compile time.
#include "expr/grammar.h"

#include "expr/eval_error.h"
#include "expr/lalr_tables.h"

namespace {

constexpr ParseTables tables = build_parse_tables(productions);
static_assert(tables.conflicts == 0, "the formula grammar must be LALR(1) without conflicts");

// The parse stack: a state and a value for each entry, never more than parse_stack_capacity.
struct ParseStack {
    std::uint8_t state[parse_stack_capacity];
    double value[parse_stack_capacity];
    int depth = 0;

    bool push(std::uint8_t s, double v) {
        if (depth == parse_stack_capacity) return false;
        state[depth] = s;
        value[depth] = v;
        ++depth;
        return true;
    }
    std::uint8_t top() const { return state[depth - 1]; }
};

// Replaces the right-hand side of production p on the stack by its left-hand side, computing its
// value through the hook. False when the hook stops the parse.
bool complete(ParseStack& stack, int p, ProductionHook hook, void* context) {
    const Production& production = productions[p];
    int base = stack.depth - production.length;
    double value = 0;
    if (hook != nullptr && !hook(p, &stack.value[base], value, context)) return false;
    stack.depth = base;
    stack.push(tables.next_state[stack.top()][int(production.lhs)], value);
    return true;
}

} // namespace

void report_syntax_error() {
    if (EvalError == 0) EvalError = syntax_error_code;
}

ParseOutcome parse_tokens(ProductionHook hook, void* context) {
    ParseStack stack;
    stack.push(0, 0);
    Token lookahead{TokenKind::END, 0};
    bool have_lookahead = false;
    for (;;) {
        int p = tables.sole_reduction[stack.top()];
        if (p < 0) {
            if (!have_lookahead) lookahead = scan_token();
            have_lookahead = true;
            ParseAction a = tables.action[stack.top()][int(lookahead.kind)];
            if (a.kind == ParseAction::shift) {
                if (!stack.push(a.target, lookahead.value)) break;
                have_lookahead = false;
                continue;
            }
            if (a.kind == ParseAction::error) break;
            p = a.target;
        }
        if (!complete(stack, p, hook, context)) return ParseOutcome::stopped;
        if (p == start_production) return ParseOutcome::accepted;
    }
    report_syntax_error();
    return ParseOutcome::rejected;
}

void check_syntax(const char* text) {
    copy_text(parse_buffer, text);
    EvalError = 0;
    reset_scanner();
    parse_tokens(nullptr, nullptr);
}
