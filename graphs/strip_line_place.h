// Where the area window puts the line that compares S(M) with S(N): a box at the top of the
// client that covers none of the texts the window draws (the axis letters and numbers) and,
// where the client has room beside them, neither axis; in one line where that fits, else in two
// (the comparison on the second) rather than cut at the client's edge.
#pragma once

#include <vector>

// A rectangle of pixels, right and bottom outside it.
struct LineBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

bool boxes_overlap(const LineBox& a, const LineBox& b);

// The line as measured in the font it is drawn in.
struct StripLineSizes {
    int one_width;   // the whole line
    int two_width;   // the wider of its two parts; 0 when the line has no second part
    int line_height;
    int inset;       // from the box's edge to its text, on every side
};

// What the box should leave uncovered: texts in any client that has room for the box
// elsewhere, the axes wherever the box fits beside them.
struct StripLineKeepClear {
    std::vector<LineBox> texts;
    std::vector<LineBox> axes;
};

struct StripLinePlace {
    bool two_lines;
    LineBox box;  // the text's first line starts inset inside it
    bool fits;    // false where the box is the last resort, wider than the client or covering text
};

// The box in a client w x h. One line where it fits the client's width, else two: each at the
// top at the first column of lefts (tried in order) where it keeps everything clear, else at
// lefts' first column moved down, above the x axis, until it covers no text (it may then cross
// the y axis); where neither layout can, two lines (or the one there is) at the top left.
StripLinePlace place_strip_line(const StripLineSizes& sizes, int w, int h,
                                const std::vector<int>& lefts, const StripLineKeepClear& clear);
