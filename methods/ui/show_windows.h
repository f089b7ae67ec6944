// The Show windows of the Numerical Methods menu: each shows the last run of one method, how it
// went and what it computed, and follows the next run while it is open.
//
// Fit comparison, Divided differences and Integration details are tables that the user can
// select and copy (Ctrl+C copies the whole table); Solution graph draws the last Runge-Kutta
// solution, Error against steps the error of the last integration's rule against its steps. Before any run of its method an item says so instead of opening a window. Each
// window is owned by the main window, opens in front and closes with Escape or its close box.
#pragma once

#include "platform/handles.h"

enum class ShowWindow {
    fit_comparison,
    divided_differences,
    integration_details,
    solution_graph,
    error_against_steps,
};

// The menu's commands: open the window (or bring it to the front, up to date).
void show_fit_comparison(window_handle main);
void show_divided_differences(window_handle main);
void show_integration_details(window_handle main);
void show_solution_graph(window_handle main);
void show_error_against_steps(window_handle main);

// Called after a run of the method: an open window shows the new run.
void follow_run(ShowWindow which);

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
