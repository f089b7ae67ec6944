// Finding the token where a text stops being a formula, and its hint.
#include "expr/formula_fault.h"

#include "expr/eval_error.h"
#include "expr/grammar.h"
#include "expr/scanner.h"

#include <cstring>
#include <string>

RefusedFormula refused_formulas[2];

namespace {

struct ScannedToken {
    TokenKind kind;
    int start, end; // its characters in parse_buffer: [start, end)
};

// The token where the parse stopped, the one before it (kind END when there is none) and how
// many parentheses were open before it.
struct StopPoint {
    ScannedToken stop;
    ScannedToken before;
    int open_parentheses;
};

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Where the scanner stands: just after the token it returned last.
int scanned_end() {
    return scan_position - pushed_back_count();
}

// Reads parse_buffer again from its start up to the token the parse stopped at: the one that
// ends at stop_end, or the end of the text when at_end. The scanner gives the same tokens
// every time it reads a text.
StopPoint rescan_to(int stop_end, bool at_end) {
    reset_scanner();
    StopPoint at{{TokenKind::END, 0, 0}, {TokenKind::END, 0, 0}, 0};
    int previous_end = 0;
    for (;;) {
        int start = previous_end;
        while (parse_buffer[start] != '\0' && is_blank(parse_buffer[start])) ++start;
        const Token token = scan_token();
        const ScannedToken scanned{token.kind, start, scanned_end()};
        if ((!at_end && scanned.end >= stop_end) || token.kind == TokenKind::END) {
            at.stop = scanned;
            return at;
        }
        if (token.kind == TokenKind::LPAREN) ++at.open_parentheses;
        if (token.kind == TokenKind::RPAREN) --at.open_parentheses;
        at.before = scanned;
        previous_end = scanned.end;
    }
}

bool ends_a_factor(TokenKind kind) {
    using enum TokenKind;
    return kind == NUMBER || kind == RPAREN || kind == VAR_X || kind == VAR_Y || kind == PI;
}

bool starts_a_factor_but_a_number(TokenKind kind) {
    using enum TokenKind;
    return kind == VAR_X || kind == VAR_Y || kind == PI || kind == LPAREN || kind == SIN ||
           kind == COS || kind == TAN || kind == LOG || kind == LN || kind == SQR;
}

// The exponent written after a number directly before at: "e" or "E", a sign, digits. Returns
// the index after its digits, or 0 when none stands there.
int exponent_end(const StopPoint& at) {
    const char* text = parse_buffer;
    int i = at.stop.start;
    if (at.before.kind != TokenKind::NUMBER || at.before.end != i) return 0;
    if (text[i] != 'e' && text[i] != 'E') return 0;
    ++i;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (!is_digit(text[i])) return 0;
    while (is_digit(text[i])) ++i;
    return i;
}

// The number mantissa * 10^power written out without an exponent, as the language reads
// numbers; "" when it would be too long to be a sensible hint.
std::string written_out(std::string mantissa, int power) {
    std::size_t point = mantissa.find('.');
    if (point == std::string::npos)
        point = mantissa.size();
    else
        mantissa.erase(point, 1);
    const long new_point = long(point) + power;
    if (new_point < -20 || new_point > long(mantissa.size()) + 20) return "";
    std::string digits = mantissa;
    if (new_point <= 0)
        digits = "0." + std::string(std::size_t(-new_point), '0') + digits;
    else if (std::size_t(new_point) >= digits.size())
        digits += std::string(std::size_t(new_point) - digits.size(), '0');
    else
        digits.insert(std::size_t(new_point), ".");
    while (digits.size() > 1 && digits[0] == '0' && digits[1] != '.') digits.erase(0, 1);
    if (digits.find('.') != std::string::npos) {
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    return digits;
}

std::string exponent_hint(const StopPoint& at, int end) {
    const char* text = parse_buffer;
    const std::string mantissa(text + at.before.start, text + at.before.end);
    const std::string power(text + at.stop.start + 1, text + end);
    const std::string number = power.size() <= 4 ? written_out(mantissa, std::stoi(power)) : "";
    if (number.empty()) return "write the number out: numbers have no exponent";
    return "write " + number + ": numbers have no exponent";
}

struct HintText {
    FormulaHint hint;
    const char* text;
};

constexpr HintText hint_texts[] = {
    {FormulaHint::multiply, "multiply with *: write 2*x"},
    {FormulaHint::power, "powers are written **"},
    {FormulaHint::unknown_name, "the functions are sin, cos, tan, log, ln and sqr"},
    {FormulaHint::open_parenthesis, "a ( without its ): close it with )"},
    {FormulaHint::extra_parenthesis, "a ) too many: no ( is open for it"},
};

FormulaHint lexical_hint(const StopPoint& at) {
    const char c = parse_buffer[at.stop.start];
    if (c == '^') return FormulaHint::power;
    if (!is_letter(c)) return FormulaHint::none;
    return exponent_end(at) ? FormulaHint::exponent : FormulaHint::unknown_name;
}

FormulaHint syntax_hint(const StopPoint& at) {
    if (starts_a_factor_but_a_number(at.stop.kind) && ends_a_factor(at.before.kind))
        return FormulaHint::multiply;
    if (at.stop.kind == TokenKind::RPAREN && at.open_parentheses == 0)
        return FormulaHint::extra_parenthesis;
    if (at.stop.kind == TokenKind::END && at.open_parentheses > 0)
        return FormulaHint::open_parenthesis;
    return FormulaHint::none;
}

void write_hint(FormulaFault& fault, const StopPoint& at) {
    if (fault.hint == FormulaHint::exponent) {
        copy_text(fault.hint_text, sizeof fault.hint_text,
                  exponent_hint(at, exponent_end(at)).c_str());
        return;
    }
    for (const HintText& h : hint_texts)
        if (h.hint == fault.hint) copy_text(fault.hint_text, sizeof fault.hint_text, h.text);
}

} // namespace

FormulaFault find_formula_fault(const char* text) {
    FormulaFault fault{0, 0, 0, FormulaHint::none, ""};
    check_syntax(text);
    fault.code = EvalError;
    if (fault.code == 0) return fault;
    // The token last read is the one the parse stopped at; the end of the text leaves no text.
    const StopPoint at = rescan_to(scanned_end(), token_text[0] == '\0');
    fault.start = at.stop.start;
    fault.length = at.stop.kind == TokenKind::END ? 0 : at.stop.end - at.stop.start;
    fault.hint = fault.code == lexical_error_code ? lexical_hint(at) : syntax_hint(at);
    write_hint(fault, at);
    EvalError = fault.code;
    return fault;
}

bool is_constant_formula(const char* text) {
    const std::int16_t kept = EvalError;
    check_syntax(text);
    bool constant = EvalError == 0;
    reset_scanner();
    for (Token t = scan_token(); constant && t.kind != TokenKind::END; t = scan_token())
        constant = t.kind != TokenKind::VAR_X && t.kind != TokenKind::VAR_Y;
    EvalError = kept;
    return constant;
}

void note_refused_formula(std::int16_t k, const char* text, const FormulaFault& fault) {
    RefusedFormula& refused = refused_formulas[k == 0 ? 0 : 1];
    copy_text(refused.text, text);
    copy_text(refused.hint, sizeof refused.hint, fault.hint_text);
}

const char* refused_formula_hint(std::int16_t k) {
    const RefusedFormula& refused = refused_formulas[k == 0 ? 0 : 1];
    return std::strcmp(refused.text, function_slots[k == 0 ? 0 : 1]) == 0 ? refused.hint : "";
}
