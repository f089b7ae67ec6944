// A window's text table: the core keeps its cells and note, copies them, and chooses the
// columns' widths from what the back end measures; the back end shows the table.
#include "platform/text_table.h"

#include "platform/backend.h"
#include "platform/clipboard.h"
#include "platform/core/records.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <numeric>
#include <vector>

using namespace platform_core;

namespace {

window_record* table_window(window_handle window) {
    window_record* r = find_window(window);
    return r && r->kind == window_kind::top_level ? r : nullptr;
}

// The one width that the widest columns are cut to so that all of them fit in room, not below
// floor; no cut (INT_MAX) when they fit whole.
int widest_allowed(std::vector<int> widths, int room, int floor) {
    std::sort(widths.begin(), widths.end(), std::greater<>());
    int rest = std::accumulate(widths.begin(), widths.end(), 0);
    if (rest <= room) return INT_MAX;
    for (std::size_t k = 0; k < widths.size(); ++k) {
        rest -= widths[k]; // what the columns narrower than the k + 1 widest take
        const int level = (room - rest) / int(k + 1);
        const int next = k + 1 < widths.size() ? widths[k + 1] : 0;
        if (level >= next) return std::max(level, floor);
    }
    return floor;
}

} // namespace

bool show_text_table(window_handle window, const char* cells, const char* note) {
    window_record* r = table_window(window);
    if (!r) return false;
    r->has_table = true;
    r->table.cells = cells ? cells : "";
    r->table.note = note ? note : "";
    backend().show_text_table(window);
    return true;
}

bool set_text_table_band(window_handle window, int height) {
    window_record* r = table_window(window);
    if (!r || !r->has_table) return false;
    r->table.band = std::max(0, height);
    backend().set_text_table_band(window, r->table.band);
    return true;
}

rect text_table_band(window_handle window) {
    const window_record* r = table_window(window);
    if (!r || !r->has_table || r->table.band == 0) return {};
    return backend().text_table_band(window);
}

bool copy_text_table(window_handle window) {
    window_record* r = table_window(window);
    if (!r || !r->has_table || !open_clipboard(window)) return false;
    const bool copied = empty_clipboard() && set_clipboard_text(r->table.cells.c_str());
    close_clipboard();
    return copied;
}

int fit_text_table(window_handle window, int room) {
    window_record* r = table_window(window);
    if (!r || !r->has_table) return 0;
    const text_table_measure m = backend().measure_text_table(window);
    const int cap = widest_allowed(m.columns, room - m.around, m.narrowest);
    std::vector<int> widths;
    int total = m.around;
    for (int width : m.columns) {
        widths.push_back(std::min(width, cap));
        total += widths.back();
    }
    backend().set_text_table_widths(window, widths);
    return std::max(total, m.beside + m.note);
}
