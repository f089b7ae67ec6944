// The area window's picture drawn in two passes with the pixels of one: the window draws each
// sample's shading line (from the axis row up to, not including, the curve's row) and then its
// curve pixel, so a later sample of the same pixel column can cover an earlier one's pixel with
// its line. Which curve pixels stay uncovered is known once the column is done; drawing every
// shading line first and then the uncovered pixels as curve pieces gives the same pixels, with
// the curve in one piece for a vector drawing.
#pragma once

#include <cstddef>
#include <vector>

// One sample of a pixel column: its curve row, whether it gets a curve pixel (its row is within
// reach), and whether its shading line is drawn (its x lies between the bounds).
struct ColumnSample {
    int row;
    bool pixel;
    bool line;
};

// Sets uncovered[i] for each sample i of a column, in the order drawn, that gets a curve pixel
// which no line of a later sample covers, with the lines from axis_row.
void mark_uncovered(const std::vector<ColumnSample>& column, int axis_row,
                    std::vector<bool>& uncovered);
