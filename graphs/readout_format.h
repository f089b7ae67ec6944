// The text a coordinate read-out window shows: the graph point under the mouse.
#pragma once

#include "graphs/graph_settings.h"

// Writes "(x,y)" with 0, 1 or 2 decimals (any other value: 2) into a read-out text. Where the
// fixed-point text would pass the read-out's 29 characters (coordinates of a tiny scale), both
// numbers are written with six significant digits instead, which always fits.
void format_readout(char (&text)[readout_text_capacity], double x, double y, int decimals);
