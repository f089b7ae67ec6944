// Pictures the program names by number: bitmaps and icons given as XPM text.
//
// An XPM picture is C source: a resource file #includes it and passes its array of strings.
// Menus, accelerators, dialog templates and help books register through their own headers
// (menu.h, accelerators.h, dialog.h, help.h).
#pragma once

#include "platform/handles.h"

// Registers a bitmap resource; the XPM text must live as long as the program. False when the
// text is not a valid XPM picture.
bool register_bitmap(int id, const char* const* xpm);
// Registers an icon resource the same way.
bool register_icon(int id, const char* const* xpm);
// The icon of this id, none when unknown.
icon_handle load_icon(int resource_id);
