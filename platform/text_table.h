// A read-only table that fills the client of a top-level window, with lines of text below it.
//
// The cells come as text: rows separated by '\n', cells by '\t', the first row the header. The
// user selects cells with the mouse or the keyboard; Ctrl+C copies the whole table, header
// included, as that same tab-separated text, whatever is selected. Keys the table does not use
// (Escape among them) reach the window's procedure as msg_key_down, as in any client.
#pragma once

#include "platform/handles.h"

// Shows the table and the note in the window's client, replacing what it showed; the first
// call makes the table. False when the window is no top-level window.
bool show_text_table(window_handle window, const char* cells, const char* note);
// Sizes the columns to their texts, the widest cut to one width (never below a dozen
// characters) so that all of them fit in a client `room` pixels wide where they can; a cell cut
// short shows its whole text as its tip. Returns the client width that shows every column as
// sized and the note's lines without wrapping them much; 0 when the window has no table.
int fit_text_table(window_handle window, int room);
// Keeps a band `height` pixels high free across the foot of the client, below the note, where
// the window's own paint shows and its mouse clicks reach the window; 0 gives the room back to
// the table. False when the window has no table.
bool set_text_table_band(window_handle window, int height);
// The band's rectangle in client coordinates; empty (all 0) when there is none.
rect text_table_band(window_handle window);
// Places the window's whole table on the clipboard as its text; false when it has none or the
// clipboard cannot take it.
bool copy_text_table(window_handle window);
