// The token scanner: longest match over a table of rules, with a two-character push-back.
//
// Every rule follows the text character by character; the scanner reads on while some rule could
// still grow, then takes the longest text that a rule matched, the earlier rule winning a tie,
// and gives back the characters it read beyond that text. The rules are followed all at once
// through an automaton built from them at compile time.
#include "expr/scanner.h"

#include "base/std_compat.h"
#include "expr/eval_error.h"

#include <numbers>

char parse_buffer[text_capacity];
std::int16_t scan_position = 0;
char token_text[token_text_capacity];

namespace {

// --- the push-back store ---------------------------------------------------------------------

constexpr int push_back_capacity = 2;
char push_back_store[push_back_capacity];
int push_back_count = 0;

// The next character: a given-back one first (the last given back first), then parse_buffer.
char read_char() {
    if (push_back_count > 0) return push_back_store[--push_back_count];
    if (scan_position < 0 || scan_position >= static_cast<int>(text_capacity) - 1) return '\0';
    char c = parse_buffer[scan_position];
    if (c != '\0') ++scan_position;
    return c;
}

// Gives back the character read last. The end of the text is never stored: it is read again
// from parse_buffer anyway. The rules never give back more than two characters in a row.
void give_back(char c) {
    if (c == '\0' || push_back_count == push_back_capacity) return;
    push_back_store[push_back_count++] = c;
}

// --- the rules -------------------------------------------------------------------------------

enum class Pattern : std::uint8_t {
    run,      // one or more of the character in text
    literal,  // exactly text, letters in either case
    number,   // digits [ "." digits ], or "." digits
    any_char, // any one character except newline and the end of the text
};

struct ScanRule {
    Pattern pattern;
    const char* text;
    TokenKind kind; // what a match yields
    bool skip;      // blanks: matched and dropped, scanning goes on
};

// In priority order: of two rules that match the same longest text, the earlier one wins.
constexpr ScanRule rules[] = {
    {Pattern::run, "\n", TokenKind::END, true},
    {Pattern::run, "\t", TokenKind::END, true},
    {Pattern::run, " ", TokenKind::END, true},
    {Pattern::number, "", TokenKind::NUMBER, false},
    {Pattern::literal, "(", TokenKind::LPAREN, false},
    {Pattern::literal, ")", TokenKind::RPAREN, false},
    {Pattern::literal, "+", TokenKind::PLUS, false},
    {Pattern::literal, "sin", TokenKind::SIN, false},
    {Pattern::literal, "cos", TokenKind::COS, false},
    {Pattern::literal, "tan", TokenKind::TAN, false},
    {Pattern::literal, "log", TokenKind::LOG, false},
    {Pattern::literal, "ln", TokenKind::LN, false},
    {Pattern::literal, "sqr", TokenKind::SQR, false},
    {Pattern::literal, "pi", TokenKind::PI, false},
    {Pattern::literal, "**", TokenKind::POWER, false},
    {Pattern::run, "+", TokenKind::LEX_ERROR, false}, // "++" and longer
    {Pattern::literal, "-", TokenKind::MINUS, false},
    {Pattern::run, "-", TokenKind::LEX_ERROR, false}, // "--" and longer
    {Pattern::literal, "/", TokenKind::DIVIDE, false},
    {Pattern::literal, "*", TokenKind::TIMES, false},
    {Pattern::literal, "x", TokenKind::VAR_X, false},
    {Pattern::literal, "y", TokenKind::VAR_Y, false},
    {Pattern::any_char, "", TokenKind::LEX_ERROR, false},
};
constexpr int rule_count = sizeof rules / sizeof rules[0];
static_assert(rule_count == 23);

// How far a rule has followed the text: 0 before the first character, `dead` once it cannot match
// any longer text. Otherwise: run 1; literal the count of characters matched; number 1 after
// digits, 2 after a "." with digits on either side so far, 3 after a lone "."; any_char 1.
constexpr std::uint8_t dead = 0xFF;
constexpr int token_room = static_cast<int>(token_text_capacity);

constexpr char lower_ascii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
constexpr std::uint8_t literal_length(const ScanRule& r) {
    std::uint8_t n = 0;
    while (r.text[n] != '\0') ++n;
    return n;
}

constexpr std::uint8_t advance_number(std::uint8_t at, char c) {
    if (is_digit(c)) return at == 0 || at == 1 ? 1 : 2;
    if (c == '.' && at == 0) return 3;
    if (c == '.' && at == 1) return 2;
    return dead;
}

// The rule's progress after one more character c.
constexpr std::uint8_t advance(const ScanRule& r, std::uint8_t at, char c) {
    switch (r.pattern) {
    case Pattern::run: return c == r.text[0] ? 1 : dead;
    case Pattern::literal:
        return at < literal_length(r) && lower_ascii(c) == r.text[at] ? at + 1 : dead;
    case Pattern::number: return advance_number(at, c);
    case Pattern::any_char: return at == 0 && c != '\n' && c != '\0' ? 1 : dead;
    }
    return dead;
}

constexpr bool matches(const ScanRule& r, std::uint8_t at) {
    switch (r.pattern) {
    case Pattern::run: return at == 1;
    case Pattern::literal: return at == literal_length(r);
    case Pattern::number: return at == 1 || at == 2;
    case Pattern::any_char: return at == 1;
    }
    return false;
}

// Whether one more character could take the rule to a longer match.
constexpr bool can_grow(const ScanRule& r, std::uint8_t at) {
    if (at == dead) return false;
    if (r.pattern == Pattern::literal) return at < literal_length(r);
    if (r.pattern == Pattern::any_char) return at == 0;
    return true;
}

// --- the rules as one automaton --------------------------------------------------------------
//
// Following every rule at once, the scanner's whole state is the progress of all the rules. Few
// such combinations occur, so they are numbered at compile time, and a step over a character is
// one look-up: the combination after it, whether some rule could still grow, and the first rule
// that matches.

struct Progress {
    std::uint8_t at[rule_count] = {};
    constexpr bool operator==(const Progress&) const = default;
};

constexpr int max_scan_states = 48;
constexpr int max_char_classes = 64;
constexpr std::uint8_t no_state = 0xFF; // every rule is dead

struct ScanAutomaton {
    int state_count = 0;
    int class_count = 0;
    std::uint8_t char_class[256] = {}; // bytes that every rule treats alike share a class
    std::uint8_t next[max_scan_states][max_char_classes] = {};
    std::int8_t matched_rule[max_scan_states] = {}; // the first rule that matches, or -1
    bool can_grow[max_scan_states] = {};
};

constexpr bool progress_stays_below_4() {
    for (const ScanRule& r : rules) {
        if (r.pattern == Pattern::literal && literal_length(r) > 3) return false;
    }
    return true; // runs and any_char reach 1, numbers 3
}
static_assert(progress_stays_below_4(), "behaviour_of() looks at the progress values 0 to 3");

// What every rule at every progress does with a byte; bytes with the same behaviour share a class.
struct Behaviour {
    std::uint8_t after[rule_count][4] = {};
    constexpr bool operator==(const Behaviour&) const = default;
};

constexpr Behaviour behaviour_of(char c) {
    Behaviour b;
    for (int r = 0; r < rule_count; ++r) {
        for (std::uint8_t at = 0; at < 4; ++at) b.after[r][at] = advance(rules[r], at, c);
    }
    return b;
}

constexpr void sort_chars_into_classes(ScanAutomaton& a, char* representative) {
    Behaviour known[max_char_classes] = {};
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const Behaviour b = behaviour_of(c);
        int k = 0;
        while (k < a.class_count && !(known[k] == b)) ++k;
        if (k == a.class_count) {
            known[k] = b;
            representative[a.class_count++] = c;
        }
        a.char_class[byte] = static_cast<std::uint8_t>(k);
    }
}

constexpr int find_or_add(ScanAutomaton& a, Progress* states, const Progress& p) {
    for (int s = 0; s < a.state_count; ++s) {
        if (states[s] == p) return s;
    }
    states[a.state_count] = p;
    a.matched_rule[a.state_count] = -1;
    for (int r = 0; r < rule_count; ++r) {
        if (p.at[r] != dead && matches(rules[r], p.at[r]) && a.matched_rule[a.state_count] < 0)
            a.matched_rule[a.state_count] = static_cast<std::int8_t>(r);
        if (can_grow(rules[r], p.at[r])) a.can_grow[a.state_count] = true;
    }
    return a.state_count++;
}

// The progress after c, as stepping every live rule over it gives it; no_state when none lives.
constexpr int step(ScanAutomaton& a, Progress* states, int from, char c) {
    Progress p = states[from];
    bool alive = false;
    for (int r = 0; r < rule_count; ++r) {
        if (p.at[r] == dead) continue;
        p.at[r] = advance(rules[r], p.at[r], c);
        alive = alive || p.at[r] != dead;
    }
    return alive ? find_or_add(a, states, p) : no_state;
}

constexpr ScanAutomaton build_scan_automaton() {
    ScanAutomaton a;
    char representative[max_char_classes] = {};
    Progress states[max_scan_states] = {};
    sort_chars_into_classes(a, representative);
    find_or_add(a, states, Progress{});
    for (int s = 0; s < a.state_count; ++s) {
        for (int k = 0; k < a.class_count; ++k)
            a.next[s][k] = static_cast<std::uint8_t>(step(a, states, s, representative[k]));
    }
    return a;
}

constexpr ScanAutomaton automaton = build_scan_automaton();
static_assert(automaton.state_count < max_scan_states && automaton.class_count < max_char_classes);

// --- matching one token ----------------------------------------------------------------------

struct Match {
    int rule;   // index in rules, -1 at the end of the text
    int length; // characters of the token
    int start;  // index in parse_buffer of its first character
};

struct MatchState {
    int state = 0; // in automaton: the progress of every rule
    int length = 0;
    char last_read[2] = {}; // the last character read and the one before it
};

void keep_char(MatchState& m, char c) {
    if (m.length < token_room) token_text[m.length] = c;
    m.last_read[1] = m.last_read[0];
    m.last_read[0] = c;
    ++m.length;
}

// Reads the longest text that some rule matches and gives back what was read beyond it.
Match match_longest() {
    // Given-back characters are always the ones just before scan_position, so the token's text
    // stands in parse_buffer from here on.
    Match best{-1, 0, scan_position - push_back_count};
    MatchState m;
    while (automaton.can_grow[m.state]) {
        const char c = read_char();
        const std::uint8_t next = automaton.next[m.state][automaton.char_class[std::uint8_t(c)]];
        if (next == no_state) {
            give_back(c);
            break;
        }
        m.state = next;
        keep_char(m, c);
        if (automaton.matched_rule[next] >= 0) {
            best.rule = automaton.matched_rule[next];
            best.length = m.length;
        }
    }
    // Beyond the match lie at most two characters: the letters of a name begun but not finished.
    for (int i = 0; i < m.length - best.length && i < 2; ++i) give_back(m.last_read[i]);
    token_text[best.length < token_room ? best.length : token_room - 1] = '\0';
    return best;
}

// The value of a NUMBER, converted as "%lf" would in the C locale. A number of more than 199
// characters is converted from its full text in parse_buffer, so its value stays exact.
double number_value(const Match& match) {
    const char* text = token_text;
    if (match.length >= token_room) text = parse_buffer + match.start;
    double value = 0;
    compat::from_chars(text, text + match.length, value, std::chars_format::fixed);
    return value;
}

Token make_token(const Match& match) {
    TokenKind kind = rules[match.rule].kind;
    switch (kind) {
    case TokenKind::NUMBER: return {kind, number_value(match)};
    case TokenKind::PI: return {kind, std::numbers::pi};
    case TokenKind::LEX_ERROR:
        if (EvalError == 0) EvalError = lexical_error_code;
        return {kind, 0};
    default: return {kind, 0};
    }
}

} // namespace

void reset_scanner() {
    scan_position = 0;
    push_back_count = 0;
    token_text[0] = '\0';
}

Token scan_token() {
    for (;;) {
        Match match = match_longest();
        if (match.rule < 0) return {TokenKind::END, 0};
        if (!rules[match.rule].skip) return make_token(match);
    }
}

int pushed_back_count() {
    return push_back_count;
}
