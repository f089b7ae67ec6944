// Reading data points from pasted text, as a spreadsheet or a text editor copies them.
//
// One point a line, x and then y, separated by a tab, a semicolon, a comma or blanks: the text's
// separator is a tab when any line holds one, else a semicolon when any line holds one, else a
// comma when any line holds one, else blanks. A comma is a decimal comma only in text separated
// by tabs or semicolons, and only between two digits ("2,5" is 2.5 there). A first line of which
// no value is a number is the header. Blank lines are passed over; every other line that does
// not give a point is kept with its number and the reason, and so is a point whose x an earlier
// point has, and every point beyond the most that the methods take.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct UnreadLine {
    int line;           // from 1
    std::string text;   // the line as it was, without its line end
    std::string reason; // "y is not a number", "the same x as line 3", ...
};

struct PastedPoints {
    std::vector<double> x, y;
    std::vector<int> lines; // the line of each point
    char separator = ' ';   // '\t', ';', ',' or ' ' (blanks)
    int header_line = 0;    // 0 when the text has no header
    std::string header;
    std::vector<UnreadLine> unread;
};

// The points of text. At most point_table_size points are taken.
PastedPoints read_pasted_points(std::string_view text);

// The separator's name for the preview: "tabs", "semicolons", "commas" or "blanks".
const char* separator_name(char separator);
