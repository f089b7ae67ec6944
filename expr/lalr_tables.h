// The LALR(1) parse tables of the formula grammar, built from its productions at compile time.
//
// The builder makes the LR(0) automaton, spreads the look-ahead tokens over it until nothing
// changes (the LALR(1) look-aheads), and fills the action and goto tables. A state whose only
// action is one reduction reduces without a look-ahead token, so the parse asks for a token only
// when it has to choose. The result counts its conflicts; the grammar has none.
#pragma once

#include "expr/grammar.h"

#include <array>
#include <bit>
#include <cstdint>

struct ParseAction {
    enum Kind : std::uint8_t { error, shift, reduce };
    Kind kind = error;
    std::uint8_t target = 0; // the next state of a shift, the production of a reduction
};

inline constexpr int max_parse_states = 96;

struct ParseTables {
    int state_count = 0;
    int conflicts = 0;
    ParseAction action[max_parse_states][token_kind_count] = {};
    std::uint8_t next_state[max_parse_states][nonterminal_count] = {}; // after a completed symbol
    std::int8_t sole_reduction[max_parse_states] = {}; // -1, or the only thing the state does
};

namespace lalr_detail {

inline constexpr int max_items = 192;

// A set of items (production, position of the dot), one bit each.
struct ItemSet {
    std::uint64_t bits[max_items / 64] = {};
    constexpr void add(int i) { bits[i / 64] |= std::uint64_t{1} << (i % 64); }
    constexpr bool has(int i) const { return (bits[i / 64] >> (i % 64)) & 1; }
    constexpr bool empty() const {
        for (std::uint64_t b : bits) {
            if (b != 0) return false;
        }
        return true;
    }
    constexpr void add_all(const ItemSet& other) {
        for (int w = 0; w < max_items / 64; ++w) bits[w] |= other.bits[w];
    }
    // Writes the items of the set into out in increasing order; returns their count.
    constexpr int list(int* out) const {
        int n = 0;
        for (int w = 0; w < max_items / 64; ++w) {
            for (std::uint64_t b = bits[w]; b != 0; b &= b - 1)
                out[n++] = w * 64 + std::countr_zero(b);
        }
        return n;
    }
    constexpr bool operator==(const ItemSet&) const = default;
};

using TokenSet = std::uint32_t; // one bit per token kind

constexpr TokenSet token_bit(Symbol s) {
    return TokenSet{1} << s.id;
}
constexpr int nonterminal_index(Symbol s) {
    return s.id - token_kind_count;
}

constexpr std::uint8_t no_symbol = 0xFF; // after the dot of a completed item

struct Builder {
    const std::array<Production, production_count>& g;
    int first_item[production_count] = {}; // the item (p, 0); the other items of p follow it
    int item_count = 0;
    int item_production[max_items] = {};
    std::uint8_t item_next[max_items] = {};        // the symbol after the dot, or no_symbol
    ItemSet closed_starts[nonterminal_count] = {}; // items (q, 0) that each nonterminal brings in
    TokenSet first_tokens[nonterminal_count] = {};
    ItemSet states[max_parse_states] = {};
    int state_count = 0;
    int transition[max_parse_states][symbol_count] = {};
    TokenSet lookahead[max_parse_states][max_items] = {};

    constexpr explicit Builder(const std::array<Production, production_count>& grammar)
        : g(grammar) {}

    constexpr bool brings_in(int item) const {
        return item_next[item] != no_symbol && item_next[item] >= token_kind_count;
    }

    constexpr void number_items() {
        for (int p = 0; p < production_count; ++p) {
            first_item[p] = item_count;
            for (int d = 0; d <= g[p].length; ++d) {
                item_production[item_count] = p;
                item_next[item_count++] = d < g[p].length ? g[p].rhs[d].id : no_symbol;
            }
        }
    }

    // The items (q, 0) of B, of the nonterminals those begin with, and so on.
    constexpr void close_starts() {
        for (int p = 0; p < production_count; ++p) closed_starts[int(g[p].lhs)].add(first_item[p]);
        for (bool changed = true; changed;) {
            changed = false;
            for (ItemSet& set : closed_starts) {
                ItemSet grown = closure(set);
                changed = changed || !(grown == set);
                set = grown;
            }
        }
    }

    constexpr TokenSet first_of(Symbol s) const {
        return s.is_token() ? token_bit(s) : first_tokens[nonterminal_index(s)];
    }

    // No production is empty, so a production's first tokens are those of its first symbol.
    constexpr void find_first_tokens() {
        for (bool changed = true; changed;) {
            changed = false;
            for (const Production& p : g) {
                TokenSet& set = first_tokens[int(p.lhs)];
                TokenSet grown = set | first_of(p.rhs[0]);
                changed = changed || grown != set;
                set = grown;
            }
        }
    }

    constexpr ItemSet closure(const ItemSet& kernel) const {
        ItemSet set = kernel;
        int items[max_items] = {};
        int n = kernel.list(items);
        for (int k = 0; k < n; ++k) {
            if (brings_in(items[k]))
                set.add_all(closed_starts[item_next[items[k]] - token_kind_count]);
        }
        return set;
    }

    constexpr int find_or_add(const ItemSet& set) {
        for (int s = 0; s < state_count; ++s) {
            if (states[s] == set) return s;
        }
        states[state_count] = set;
        for (int& t : transition[state_count]) t = -1;
        return state_count++;
    }

    // The states reached from each state: one pass over its items sorts them by the symbol after
    // the dot, then each group, with the dot moved on, is closed into a state.
    constexpr void build_automaton() {
        ItemSet start;
        start.add(first_item[start_production]);
        find_or_add(closure(start));
        for (int s = 0; s < state_count; ++s) {
            ItemSet moved[symbol_count] = {};
            int items[max_items] = {};
            int n = states[s].list(items);
            for (int k = 0; k < n; ++k) {
                if (item_next[items[k]] != no_symbol) moved[item_next[items[k]]].add(items[k] + 1);
            }
            for (int x = 0; x < symbol_count; ++x) {
                if (!moved[x].empty()) transition[s][x] = find_or_add(closure(moved[x]));
            }
        }
    }

    // One pass of look-ahead spreading: inside each state to the items the closure added, and
    // along each transition to the item with the dot moved on. True when anything grew.
    constexpr bool spread_lookaheads() {
        bool changed = false;
        for (int s = 0; s < state_count; ++s) {
            int items[max_items] = {};
            int n = states[s].list(items);
            for (int k = 0; k < n; ++k) {
                int i = items[k];
                if (item_next[i] == no_symbol) continue;
                if (brings_in(i)) changed = spread_into_closure(s, i) || changed;
                TokenSet& moved = lookahead[transition[s][item_next[i]]][i + 1];
                changed = changed || (moved | lookahead[s][i]) != moved;
                moved |= lookahead[s][i];
            }
        }
        return changed;
    }

    // Item i of state s has a nonterminal B after its dot: each item (q, 0) of B in s may be
    // followed by what follows B in i, or by what may follow i itself when B ends it.
    constexpr bool spread_into_closure(int s, int i) {
        const Production& p = g[item_production[i]];
        int after = i - first_item[item_production[i]] + 1;
        TokenSet follow = after < p.length ? first_of(p.rhs[after]) : lookahead[s][i];
        bool changed = false;
        for (int q = 0; q < production_count; ++q) {
            if (Symbol(g[q].lhs).id != item_next[i]) continue;
            TokenSet& la = lookahead[s][first_item[q]];
            changed = changed || (la | follow) != la;
            la |= follow;
        }
        return changed;
    }

    constexpr void set_action(ParseTables& t, int s, int token, ParseAction a) const {
        if (t.action[s][token].kind != ParseAction::error) ++t.conflicts;
        t.action[s][token] = a;
    }

    constexpr void fill_state(ParseTables& t, int s) const {
        int shifts = 0, reductions = 0, last_reduced = -1;
        for (int x = 0; x < symbol_count; ++x) {
            int to = transition[s][x];
            if (to < 0) continue;
            auto target = static_cast<std::uint8_t>(to);
            if (x < token_kind_count) {
                set_action(t, s, x, {ParseAction::shift, target});
                ++shifts;
            } else {
                t.next_state[s][x - token_kind_count] = target;
            }
        }
        for (int i = 0; i < item_count; ++i) {
            if (!states[s].has(i) || item_next[i] != no_symbol) continue;
            last_reduced = item_production[i];
            ++reductions;
            for (int a = 0; a < token_kind_count; ++a) {
                if ((lookahead[s][i] >> a) & 1)
                    set_action(t, s, a, {ParseAction::reduce, std::uint8_t(last_reduced)});
            }
        }
        t.sole_reduction[s] =
            static_cast<std::int8_t>(shifts == 0 && reductions == 1 ? last_reduced : -1);
    }
};

} // namespace lalr_detail

constexpr ParseTables build_parse_tables(const std::array<Production, production_count>& g) {
    lalr_detail::Builder b(g);
    b.number_items();
    b.close_starts();
    b.find_first_tokens();
    b.build_automaton();
    b.lookahead[0][b.first_item[start_production]] = lalr_detail::token_bit(Symbol(TokenKind::END));
    while (b.spread_lookaheads()) {
    }
    ParseTables t;
    t.state_count = b.state_count;
    for (int s = 0; s < b.state_count; ++s) b.fill_state(t, s);
    return t;
}
