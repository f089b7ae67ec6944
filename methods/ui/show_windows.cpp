// The Show windows: which record each reads, the "nothing yet" message, and the table windows'
// procedure.
#include "methods/ui/show_windows.h"

#include "base/captions.h"
#include "methods/last_runs.h"
#include "methods/method_tables.h"
#include "methods/rerun.h"
#include "methods/ui/degree_chart_view.h"
#include "methods/ui/error_plot.h"
#include "methods/ui/fit_view_windows.h"
#include "methods/ui/solution_graph.h"
#include "methods/ui/table_csv_file.h"
#include "platform/accelerators.h"
#include "platform/draw.h"
#include "platform/menu.h"
#include "platform/text_table.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/dialog_support.h"
#include "ui/main_window_handle.h"
#include "ui/window_class_names.h"

#include <algorithm>
#include <iterator>

namespace {

// Keeps one window for each kind of result and fills it from last_runs, where the methods leave
// their records. Two arrays indexed by ShowWindow drive everything: items says how to show a kind
// and open_windows holds its handle. A command goes through open, which refuses when no run is
// kept, creates the window if it is not alive and then lets follow_run load the record. Tables
// share table_procedure and are refilled by fill_table, while plots bring their own create and
// follow functions. The degree chart is extra state for the divided differences window alone.
constexpr char table_class[] = "Quadrivex method table";

// By ShowWindow: the caption (which also names the window in a lesson file), what the "nothing
// yet" message names, whether a run is kept, and the table that shows it, or for a plot its
// window and how it takes the next run.
struct ShowItem {
    const char* caption;
    const char* nothing_yet;
    bool (*ran)();
    // Null in a plot's row, just as create_plot and follow_plot are null in a table's. follow_run
    // and create tell the two kinds apart by these nulls, so a row must fill exactly one side.
    ShownTable (*table)();
    window_handle (*create_plot)(window_handle owner, int x, int y, int width, int height);
    void (*follow_plot)(window_handle plot);
};

// The rows must stand in the order of ShowWindow's enumerators, because item() uses the enumerator
// as the index: residuals is 5 and so reads the sixth row. The lambdas capture nothing, which lets
// them convert to plain function pointers, and they read last_runs at each call, so they see the
// latest run.
const ShowItem items[] = {
    {"Fit comparison", "Nothing to show yet: run an approximation first.",
     [] { return last_runs.approximated; }, [] { return fit_comparison_table(last_runs.fits); },
     nullptr, nullptr},
    {"Divided differences", "Nothing to show yet: run an interpolation first.",
     [] { return last_runs.interpolated; },
     [] {
         return divided_differences_table(last_runs.interpolation,
                                          last_runs.interpolation_function);
     },
     nullptr, nullptr},
    {"Integration details", "Nothing to show yet: run an integration first.",
     [] { return last_runs.integrated; },
     [] { return integration_table(last_runs.integration, last_runs.integrated_formula); },
     nullptr, nullptr},
    {"Solution graph", "Nothing to show yet: run the differential equation first.",
     [] { return last_runs.solved; }, nullptr, create_solution_graph, follow_solution_graph},
    {"Error against steps", "Nothing to show yet: run an integration first.",
     [] { return last_runs.integrated; }, nullptr, create_error_plot, follow_error_plot},
    {"Residuals", "Nothing to show yet: run an approximation first.",
     [] { return last_runs.approximated; }, nullptr,
     [](window_handle owner, int x, int y, int width, int height) {
         return create_fit_view_window(FitView::residuals, owner, x, y, width, height);
     },
     follow_fit_view_window},
    {"Linearised view", "Nothing to show yet: run an approximation first.",
     [] { return last_runs.approximated; }, nullptr,
     [](window_handle owner, int x, int y, int width, int height) {
         return create_fit_view_window(FitView::linearised, owner, x, y, width, height);
     },
     follow_fit_view_window},
};
// Catches a row missing or one too many, but not two rows swapped.
static_assert(std::size(items) == static_cast<std::size_t>(ShowWindow::count));

// table_procedure clears a table's entry when its window is destroyed. Nothing here clears a
// plot's entry, so a handle may outlive its window and is tested with is_window before use.
window_handle open_windows[std::size(items)];

const ShowItem& item(ShowWindow which) {
    return items[static_cast<int>(which)];
}
window_handle& window_of(ShowWindow which) {
    return open_windows[static_cast<int>(which)];
}

constexpr int screen_edge = 8; // kept free at the screen's sides, for the window's border

// Widens a window to the width wanted for its client as far as the screen allows, never
// narrowing it (its width may be the user's), and then keeps it wholly on the screen.
void widen_to(window_handle window, int wanted) {
    const int room = screen_width() - 2 * screen_edge;
    const rect r = window_rect(window);
    const int now = r.right - r.left;
    const int width = std::max(now, std::min(wanted, room));
    // Without widening there is no move either: a window the user has put partly off the screen
    // stays where it is.
    if (width == now) return;
    const int x =
        std::clamp(r.left, screen_edge, std::max(screen_edge, screen_edge + room - width));
    set_window_pos(window, z_order::keep, x, r.top, width, r.bottom - r.top, 0);
}

// A table window as wide as its columns need.
void widen_to_table(window_handle window) {
    widen_to(window, fit_text_table(window, screen_width() - 2 * screen_edge));
}

// Only for a table's row with a live window, since a plot's table pointer is null. The local t
// owns the strings, so the pointers passed on stay valid during the call. A later run with fewer
// columns leaves the window as wide as it was.
void fill_table(ShowWindow which) {
    ShownTable t = item(which).table();
    show_text_table(window_of(which), t.cells.c_str(), t.note.c_str());
    widen_to_table(window_of(which));
}

void forget(window_handle window) {
    for (window_handle& open : open_windows)
        if (open == window) open = {};
}

// The degree chart under the divided differences: off until chosen in the window's system menu.
struct DegreeChartState {
    bool on = false;
    // Kept because the growth can be less than the band's height, and turning the chart off must
    // take back the same amount.
    int grown = 0; // what turning it on added to the window's height
};
DegreeChartState degree_chart;

// The handle is compared because table_procedure serves all the table windows while the chart's
// state exists once.
bool shows_degree_chart(window_handle window) {
    return degree_chart.on && window == window_of(ShowWindow::divided_differences);
}

// The window grows by the band downwards as far as the screen allows, and gives back as much.
void grow_window(window_handle window, int by) {
    const rect r = window_rect(window);
    set_window_pos(window, z_order::keep, r.left, r.top, r.right - r.left, r.bottom - r.top + by,
                   0);
}

// The flag changes first, as the menu's check mark, the band and the painting all follow it.
void toggle_degree_chart(window_handle window) {
    degree_chart.on = !degree_chart.on;
    check_menu_item(get_system_menu(window, false), cmd_degree_chart, menu_by::command,
                    degree_chart.on);
    set_text_table_band(window, degree_chart.on ? degree_chart_height : 0);
    if (degree_chart.on) {
        // The context is borrowed only to measure the chart's rule and is given back before the
        // window is resized.
        const context_handle dc = get_context(window);
        widen_to(window, degree_rule_width(dc, last_runs.interpolation));
        release_context(window, dc);
        const rect r = window_rect(window);
        // On a screen 768 high with the window's bottom at 700, 760 - 700 = 60 pixels are free, so
        // at most 60 are added. A bottom already below 760 gives a negative number, which the
        // clamp turns into 0.
        degree_chart.grown =
            std::clamp(screen_height() - screen_edge - r.bottom, 0, degree_chart_height);
        grow_window(window, degree_chart.grown);
    } else {
        grow_window(window, -degree_chart.grown);
        degree_chart.grown = 0;
    }
    invalidate_window(window, true);
}

void paint_table_window(window_handle window) {
    const context_handle dc = begin_paint(window);
    if (shows_degree_chart(window))
        paint_degree_chart(dc, text_table_band(window), last_runs.interpolation);
    end_paint(window, dc);
}

// A case that ends in return has dealt with the message. One that breaks goes on to the CSV test
// after the switch and from there to the default procedure.
std::int32_t table_procedure(window_handle window, std::uint32_t message, std::uint16_t word,
                             std::int32_t long_param) {
    constexpr std::uint16_t ctrl_c = 3;
    switch (message) {
    case msg_key_down:
        if (word == key_escape) destroy_window(window);
        return 0;
    case msg_char:
        if (word == ctrl_c) copy_text_table(window);
        // Ctrl+S has to leave the switch to reach the common CSV code; other characters end here.
        if (!asks_for_csv(message, word)) return 0;
        break;
    case msg_destroy: forget(window); return 0;
    case msg_paint:
        if (!shows_degree_chart(window)) break;
        paint_table_window(window);
        return 0;
    case msg_size:
        // A new size changes where the band lies, so the chart is painted again in full.
        if (shows_degree_chart(window)) invalidate_window(window, true);
        break;
    case msg_system_command:
        if (word == cmd_degree_chart && window == window_of(ShowWindow::divided_differences))
            toggle_degree_chart(window);
        // Breaks even after a toggle, so that the system menu's other commands, such as move and
        // close, still reach the default procedure.
        break;
    default: break;
    }
    // Reached from the keyboard and from the system menu alike. The table is built again from
    // last_runs rather than read from the window, and table is not null here because only table
    // windows use this procedure.
    if (asks_for_csv(message, word)) {
        for (std::size_t i = 0; i < std::size(items); ++i)
            if (open_windows[i] == window) save_table_as_csv(window, items[i].table());
        return 0;
    }
    return default_window_procedure(window, message, word, long_param);
}

// The divided differences' window offers the degree chart in its system menu, unchecked.
void add_degree_chart_item(window_handle window) {
    // A new window starts with the chart off, matching its unchecked item, and without the growth
    // left over from a window closed earlier.
    degree_chart = {};
    const menu_handle menu = get_system_menu(window, false);
    append_menu_item(menu, 0, nullptr);
    append_menu_item(menu, cmd_degree_chart, "&Degree chart");
}

// Every window is a sizable window of its own, owned by the main window, placed a little
// apart from the others. A table's window starts narrow and its table widens it.
window_handle create(ShowWindow which, window_handle owner) {
    // On a 1024 by 768 screen Integration details, number 2, is shifted by 48 to x = 176, y = 144
    // and is 384 high. A plot would be 768 wide.
    const int w = screen_width(), h = screen_height();
    const int offset = 24 * static_cast<int>(which);
    const int x = w / 8 + offset, y = h / 8 + offset, height = h / 2;
    if (item(which).create_plot) return item(which).create_plot(owner, x, y, w * 3 / 4, height);
    // A window class is registered once for the whole run, since registering the same name again
    // fails.
    if (!class_registered(table_class)) register_class({table_class, table_procedure});
    const window_handle window =
        create_window(table_class, item(which).caption, sizable_window_style, x, y, 0, height,
                      owner, quadrivex_instance);
    if (window) add_csv_menu_item(window);
    if (window && which == ShowWindow::divided_differences) add_degree_chart_item(window);
    return window;
}

void open(ShowWindow which, window_handle main) {
    // Must come first: the table and plot functions read the record without asking whether there
    // is one.
    if (!item(which).ran()) {
        show_message(main, item(which).nothing_yet, program_caption);
        return;
    }
    // The handle is stored before follow_run is called, because follow_run finds the window
    // through window_of.
    if (!is_window(window_of(which))) window_of(which) = create(which, main);
    if (!window_of(which)) return;
    // Done for a window already open too, so that choosing the command again brings it up to date.
    follow_run(which);
    set_active_window(window_of(which));
}

} // namespace

void show_fit_comparison(window_handle main) {
    open(ShowWindow::fit_comparison, main);
}
void show_residuals(window_handle main) {
    open(ShowWindow::residuals, main);
}
void show_linearised_view(window_handle main) {
    open(ShowWindow::linearised_view, main);
}
void show_divided_differences(window_handle main) {
    open(ShowWindow::divided_differences, main);
}
void show_integration_details(window_handle main) {
    open(ShowWindow::integration_details, main);
}
void show_solution_graph(window_handle main) {
    open(ShowWindow::solution_graph, main);
}
void show_error_against_steps(window_handle main) {
    open(ShowWindow::error_against_steps, main);
}

// Does nothing for a closed window, so it may be called after any run.
void follow_run(ShowWindow which) {
    if (!is_window(window_of(which))) return;
    if (!item(which).table) {
        item(which).follow_plot(window_of(which));
        return;
    }
    fill_table(which);
    // The chart is drawn straight from last_runs.interpolation, so new table text alone would
    // leave the old chart on the screen.
    if (shows_degree_chart(window_of(which))) invalidate_window(window_of(which), true);
}

// The caller must have changed entry_points[k] already and pass a copy of the old points, since
// now refers to the live entry.
void follow_entry_point_move(std::int16_t k, const EntryPoints& before) {
    constexpr ShowWindow of_fits[] = {ShowWindow::fit_comparison, ShowWindow::residuals,
                                      ShowWindow::linearised_view};
    const EntryPoints& now = entry_points[k];
    const bool fits_shown = std::any_of(std::begin(of_fits), std::end(of_fits),
                                        [](ShowWindow w) { return is_window(window_of(w)); });
    // The three windows show one record, last_runs.fits, so fits_follow is asked once and its
    // answer serves them all. The tests before it keep it from being called when none of them is
    // open or no approximation has run.
    if (fits_shown && last_runs.approximated && fits_follow(last_runs.fits, k, before, now))
        for (ShowWindow w : of_fits) follow_run(w);
    if (is_window(window_of(ShowWindow::divided_differences)) && last_runs.interpolated &&
        interpolation_follows(last_runs.interpolation, last_runs.interpolation_function, k, before,
                              now))
        follow_run(ShowWindow::divided_differences);
}

window_handle show_window_handle(ShowWindow which) {
    // Turns the handle of a closed window into none, so callers need no is_window test of their
    // own.
    return is_window(window_of(which)) ? window_of(which) : window_handle{};
}

int show_window_count() {
    return int(std::size(items));
}

const char* show_window_caption(ShowWindow which) {
    return item(which).caption;
}

window_handle reopen_show_window(ShowWindow which, window_handle main) {
    // Tested here as well as in open, because open would put up its message.
    if (!item(which).ran()) return {};
    open(which, main);
    // Looked up again instead of assumed, so a window that could not be created comes back as
    // none.
    return show_window_handle(which);
}
