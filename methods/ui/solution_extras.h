// What the Solution graph draws when the user asks for it in its system menu, each off until
// chosen: "Slope &field", short light grey segments of slope f(x, y) on a grid of about 24
// pixels behind the solution; "Step &anatomy", one step taken apart, zoomed so that it spans the
// middle half of the plot, with the slope found at each of its four points and the weighted
// step; "&Euler and Heun too", the same problem with the same step by Euler's and Heun's methods,
// with a legend. Each adds a line of its own above the plot, and the two of them change what
// Ctrl+C copies (the step's row, or the points with both methods' values).
#pragma once

#include "graphs/slope_field.h"
#include "methods/method_tables.h"
#include "platform/handles.h"

#include <cstdint>
#include <string>
#include <vector>

// Adds the items to the window's system menu, all unchecked, and switches everything off.
void add_solution_extras(window_handle window);
// A new solution: what is drawn for it is worked out anew, the chosen step kept where it can be.
void follow_solution_extras();

// The ranges the plot shows instead of the whole solution's, when a step is taken apart; false
// when the solution's own are shown. Then, with Euler and Heun, the values of y to fit in too.
bool extras_view(double& x_low, double& x_high, double& y_low, double& y_high);
std::vector<double> extras_values();

// The lines above the plot after its title, one for each item that has one.
std::vector<std::string> extras_lines();

// Drawn under the solution (the slope field, the other methods' points) and over it (the step
// taken apart, the legend), in the plot's box.
void draw_extras_under(context_handle dc, const PlotBox& box);
void draw_extras_over(context_handle dc, const PlotBox& box);

// Whether the solution is drawn zoomed: then it is cut to the plot and its points inside marked.
bool extras_zoomed();

// A system-menu command of the items; false for any other.
bool extras_command(window_handle window, int command);
// A key while a step is taken apart: Left, Right, Home, End choose it and Escape ends the view;
// false for a key the view does not use.
bool extras_key(window_handle window, int key);
// A click while a step is taken apart chooses the step from the point nearest it (pixels).
void extras_click(window_handle window, const PlotBox& box, int x, int y);

// What Ctrl+C copies while an item changes it; false for the points as the window copies them.
bool extras_copy(ShownTable& table);
