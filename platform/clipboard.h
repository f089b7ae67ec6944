// The system clipboard, which takes bitmaps as images and texts as plain text.
#pragma once

#include "platform/handles.h"

#include <string>

// Opens the clipboard for the window; false when it is open already or unavailable.
bool open_clipboard(window_handle owner);
// Empties the open clipboard; false when it is not open.
bool empty_clipboard();
// Places the bitmap on the open clipboard as an image; on success the clipboard owns it (the
// handle is gone), on failure (not open, or the system refused it) the caller keeps it.
bool set_clipboard_bitmap(bitmap_handle bitmap);
// Places the text on the open clipboard as plain text; false when it is not open.
bool set_clipboard_text(const char* text);
// Closes the clipboard.
void close_clipboard();

// The clipboard's plain text, as UTF-8, into text (the clipboard need not be open); false when
// it holds no text.
bool get_clipboard_text(std::string& text);
