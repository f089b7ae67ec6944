// The Function menu's "&Projector view": switches the projector view on or off, with its check
// mark, and shows every open window in the view now in force.
#pragma once

#include "platform/handles.h"

// The menu command: the view switched over, then shown.
void toggle_projector_view(window_handle main);

// The check mark of the main window's item set from projector_view, and every window that
// draws in the view (graph, area and mouse windows, the read-outs) drawn again in it, and with
// tables the Show windows' tables too: after the command, and after a lesson set the view
// (whose Show windows open anew in it, where the lesson placed them).
void show_projector_view(window_handle main, bool tables);
