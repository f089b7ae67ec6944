// The curve pixels of an area window's column that its later shading lines leave uncovered.
#include "graphs/area_cover.h"

#include <algorithm>
#include <climits>

// Every line starts at the axis row, so the later lines cover one span of rows around it: from
// the highest row they reach above it to the lowest below, each without its own end row.
void mark_uncovered(const std::vector<ColumnSample>& column, int axis_row,
                    std::vector<bool>& uncovered) {
    uncovered.assign(column.size(), false);
    int top = INT_MAX, bottom = INT_MIN; // the covered rows, top..bottom; none while top > bottom
    for (std::size_t i = column.size(); i-- > 0;) {
        const ColumnSample& s = column[i];
        if (s.pixel) uncovered[i] = s.row < top || s.row > bottom;
        if (!s.line || s.row == axis_row) continue;
        top = std::min(top, s.row < axis_row ? s.row + 1 : axis_row);
        bottom = std::max(bottom, s.row > axis_row ? s.row - 1 : axis_row);
    }
}
