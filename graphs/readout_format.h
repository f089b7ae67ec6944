// The text a coordinate read-out window shows: the graph point under the mouse.
#pragma once

#include "graphs/graph_settings.h"

// Writes "(x,y)" with 0, 1 or 2 decimals (any other value: 2) into a read-out text. Where the
// fixed-point text would pass the read-out's 29 characters (coordinates of a tiny scale), both
// numbers are written with six significant digits instead, which always fits.
void format_readout(char (&text)[readout_text_capacity], double x, double y, int decimals);

// Where a read-out window stands across the screen: its left edge and its width.
struct ReadoutSpan {
    int left;
    int width;
};

// The blank a widened read-out keeps on each side of its text.
inline constexpr int readout_text_margin = 4;

// The span of a read-out window of span now, whose client is client_width wide, once it shows
// a text text_width wide: unchanged where the text fits; otherwise wide enough for the text and
// its margins, keeping its right edge where the screen (screen_width wide) allows, and never
// wider than the screen nor past its edges.
ReadoutSpan widened_readout(ReadoutSpan now, int client_width, int text_width, int screen_width);
