// Saving what a window shows to a picture file: the desktop's save dialog, PNG files of a
// bitmap's pixels, and SVG files that record a window's paint as a vector drawing.
#pragma once

#include "platform/handles.h"

#include <cstddef>
#include <string>

enum class picture_format { none, png, svg };

// Asks for the name of a picture file with the desktop's own save dialog, captioned title and
// offering PNG and SVG files. The chosen name goes into path whole, however long: whether the
// system takes it is for the save to find out and say. The format follows the name's ending,
// else the filter chosen; a name without an ending gets the filter's, before the dialog asks
// whether to replace a file of that name. None when the user cancelled.
picture_format ask_picture_file(window_handle owner, const char* title, std::string& path);

// Both savers replace the file whole through a temporary file beside it (base/replace_file.h):
// a pipe of that name is not waited on, and a failure leaves the file that was there.

// Writes a bitmap's pixels as a PNG file. On failure false, with why in reason.
bool save_bitmap_png(bitmap_handle bitmap, const char* path, char* reason, std::size_t size);

// Repaints the window at once while its paint is recorded, call by call, as an SVG drawing of
// the client's size: the erase as a rectangle, each line, pixel and text as an element of its
// own. The window's pixels come out as they were. On failure false, with why in reason.
bool save_client_svg(window_handle window, const char* path, char* reason, std::size_t size);
