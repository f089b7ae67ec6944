// Cells to CSV records.
#include "methods/table_csv.h"

namespace {

void append_field(std::string& out, std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

// Works in one pass: each tab becomes a comma and each newline a CR LF, with append_field quoting
// the cells in between.
std::string table_csv(std::string_view cells) {
    std::string out;
    // Just one final newline goes, or the last row would be followed by an empty record.
    if (!cells.empty() && cells.back() == '\n') cells.remove_suffix(1);
    if (cells.empty()) return out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = cells.find_first_of("\t\n", start);
        // For the last cell end is npos, and substr cuts the oversized count to what is left.
        append_field(out, cells.substr(start, end - start));
        if (end == std::string_view::npos) break;
        out += cells[end] == '\t' ? "," : "\r\n";
        start = end + 1;
    }
    out += "\r\n";
    return out;
}
