// The system menus of the windows that show a graph: the standard items they give up, and the
// background choice and the copy to the clipboard that the graph and area windows add.
#pragma once

#include "platform/handles.h"

#include <cstdint>
#include <initializer_list>

// Deletes the standard items of these commands and the separator before the task-switch item.
void remove_system_items(window_handle window, std::initializer_list<int> commands);

// The standard items a graph, area or mouse window gives up: Minimize and the task switch.
void remove_graph_system_items(window_handle window);

// Appends "Gray background", "White background" and "Copy to clipboard", checks the item of
// the window's background (graph_background[index]) and makes its class brush match it.
// Between them, in groups of their own, go the view items, unchecked ("Axis &numbers and
// grid", in a graph window "Show the &other function too", in an area window "Show
// &parabolas" followed by "&More strips" and "&Fewer strips") and "Save &picture..." just
// before the copy, which stays the last item. A graph window has "Newton &terms" above the
// backgrounds, in a group of its own.
void append_graph_menu_items(window_handle window, int index);

// Gives a listed window the view (as a reopened lesson had it): its parts on or off, their
// items checked to match, and a repaint.
struct GraphView;
void set_graph_view(window_handle window, const GraphView& view);
// Greys "Newton &terms" unless the window's function was derived by interpolation, taking its
// check mark off with it; returns whether the Newton terms are shown.
bool show_newton_terms_item(window_handle window, bool derived_by_interpolation);

// Carries out a background or copy command of a window of graph_background's index; false for
// any other command. A background change repaints every open window of the index.
bool graph_menu_command(window_handle window, int index, int command);

// What the copy says when the clipboard cannot be opened or refuses the picture.
extern const char clipboard_failure_text[];

// Places the client area's pixels on the clipboard as an image of the client's size. When the
// clipboard cannot take it, a message owned by the window says so, so that nobody pastes an
// older picture believing it is this one.
void copy_client_to_clipboard(window_handle window);

// Asks for a file name with the desktop's save dialog "Save picture" and writes the client as
// a PNG (the same pixels as the clipboard copy) or as an SVG drawing of its paint. A failed
// write says why in a message owned by the window.
void save_client_picture(window_handle window);
