// The Show windows of the Numerical Methods menu: each shows the last run of one method, how it
// went and what it computed, and follows the next run while it is open.
//
// Fit comparison, Divided differences and Integration details are tables that the user can
// select and copy (Ctrl+C copies the whole table); Solution graph draws the last Runge-Kutta
// solution, Error against steps the error of the last integration's rule against its steps,
// Residuals and Linearised view the models of the last approximation. Divided differences can
// show the degree chart under its table ("&Degree chart" in its system menu). Before any run of
// its method an item says so instead of opening a window. Each window is owned by the main
// window, opens in front and closes with Escape or its close box.
#pragma once

#include "methods/data_points.h"
#include "platform/handles.h"

#include <cstdint>

enum class ShowWindow {
    fit_comparison,
    divided_differences,
    integration_details,
    solution_graph,
    error_against_steps,
    residuals,
    linearised_view,
    count
};

// The menu's commands: open the window (or bring it to the front, up to date).
void show_fit_comparison(window_handle main);
void show_residuals(window_handle main);
void show_linearised_view(window_handle main);
void show_divided_differences(window_handle main);
void show_integration_details(window_handle main);
void show_solution_graph(window_handle main);
void show_error_against_steps(window_handle main);

// Called after a run of the method: an open window shows the new run.
void follow_run(ShowWindow which);

// Called when a dragged point moved function k's saved points from before to entry_points[k]:
// the record of the last approximation and that of the last interpolation follow them while a
// window that shows it is open and it shows the points before, and their windows show them.
void follow_entry_point_move(std::int16_t k, const EntryPoints& before);

// The open window, none when it is closed.
window_handle show_window_handle(ShowWindow which);

// Every window's table, and the solution graph's points, can be saved as a CSV file from the
// window's system menu ("Save as &CSV...", Ctrl+S).

// The number of Show windows: ShowWindow runs from 0 to this less 1.
int show_window_count();
// The window's caption, which also names it in a lesson file.
const char* show_window_caption(ShowWindow which);
// Opens the window (or brings it to the front) when its method has a run to show, as the menu
// item does; says nothing when there is none. The window, or none.
window_handle reopen_show_window(ShowWindow which, window_handle main);
