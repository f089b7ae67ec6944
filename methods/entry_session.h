// The points of one entry and the points the function had before it, so that the result of
// the entry takes the entered points with it wherever it goes, and a function that does not
// take the result keeps the points of its own text.
//
// An entry (typed, clicked, sampled or copied from the other function's set) writes its points
// into the current function's saved set as they come in, so that the graph and main windows
// show them at once. What the result dialog then does decides where they end up.
#pragma once

#include <cstdint>

// Starts an entry of points for function k: keeps k's saved set as it stands now.
void begin_point_entry(std::int16_t k);

// No entry begun: the start of the program.
void forget_point_entry();

// Which function took the result of the entry.
enum class ResultTaken : std::uint8_t {
    current, // OK: the current function's text comes from the entered points
    other,   // Into: the other function's text does; the current one keeps its own
    none,    // Cancel: no text changed
};

// Leaves the saved sets as the result's fate asks. The first call after an entry takes the
// entered points from the function's saved set; a later one (the best-fit choice can show
// several result dialogs) finds them there again. Without an entry begun, Into still copies
// the current function's set to the other function, and the other fates change nothing.
// True when a saved set changed.
bool settle_entry_points(ResultTaken taken, std::int16_t current);
