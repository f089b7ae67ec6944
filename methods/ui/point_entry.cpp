// Typing points one dialog at a time, taking saved points, and handing them to a method.
#include "methods/ui/point_entry.h"

#include "expr/function_store.h"
#include "methods/data_points.h"
#include "methods/interpolation.h"
#include "methods/ui/approximation_result.h"
#include "methods/ui/interpolation_result.h"
#include "methods/ui/point_dialog.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/dialog_support.h"
#include "ui/dialog_toolkit.h"
#include "ui/main_window_handle.h"

namespace {

enum class Purpose { interpolation, approximation };

// Asks for point i with dialog 310; false when it was cancelled or could not be opened.
bool ask_for_point(int i) {
    point_table.last = i;
    entered_point = {};
    return open_dialog(dlg_point, active_window(), PROCDLGENTPTO) && entered_point.accepted;
}

// Refuses point i when its x is already taken; true when it was refused.
bool refuse_repeated_x(int i, Purpose purpose) {
    if (!repeats_an_x(i)) return false;
    const char* caption = purpose == Purpose::interpolation ? error_caption : program_caption;
    show_message(active_window(), interpolation_message(InterpolationMessage::same_x).text,
                 caption);
    take_back_entry_point(i, current_function);
    invalidate_window(main_window, true);
    return true;
}

// Point i into the current function's saved set; the main window's summary counts it at once.
void keep_point(int i) {
    store_entry_point(i, entered_point.x, entered_point.y, current_function);
    invalidate_window(main_window, true);
}

// Points 0 .. last of the work table, typed one by one into the work table and the current
// function's saved set. False when the user cancelled; the points accepted so far stay saved.
bool type_points(Purpose purpose, double& y0) {
    const int last = point_count() - 1;
    if (!ask_for_point(0)) return false;
    keep_point(0);
    y0 = entered_point.y;
    bool complete = true;
    for (int i = 1; i <= last; ++i) {
        complete = ask_for_point(i);
        if (!complete) break;
        keep_point(i);
        if (refuse_repeated_x(i, purpose)) --i; // the same point number is asked again
    }
    point_table.last = last;
    return complete;
}

// The saved set of function source - 1 into the work table; returns the y of its point 0.
double take_saved_points(std::int16_t source) {
    return load_saved_points(static_cast<std::int16_t>(source - 1));
}

bool saved_source(std::int16_t source) {
    return source == 1 || source == 2;
}

} // namespace

void enter_points_and_interpolate(window_handle dialog) {
    if (dialog) end_dialog(dialog, 0);
    double y0 = 0.0;
    if (dialog && view_entry_points == 0 && points_from_keyboard == 1) {
        if (!type_points(Purpose::interpolation, y0)) return;
    } else {
        // Points clicked in the mouse window are in the current function's saved set.
        if (!dialog || points_from_keyboard == 0 || !saved_source(view_entry_points))
            view_entry_points = static_cast<std::int16_t>(current_function + 1);
        y0 = take_saved_points(view_entry_points);
    }
    interpolate_and_show(y0);
}

void enter_points_and_approximate(window_handle dialog) {
    if (dialog) end_dialog(dialog, 0);
    if (saved_source(view_entry_points)) {
        take_saved_points(view_entry_points);
    } else {
        double y0 = 0.0;
        if (!type_points(Purpose::approximation, y0)) return;
    }
    approximate_points(point_count());
}
