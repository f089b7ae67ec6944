// The area window, "Area calculated": the current function drawn like a graph window, with the
// region between the x axis and the curve shaded by red vertical lines for every sample between
// the integration's bounds xo and xn. The integration dialog's Show Area button opens one.
#pragma once

#include "platform/handles.h"

#include <cstdint>

// The newest area window.
extern window_handle area_window;

// Creates a new area window owned by owner (the integration dialog) and keeps it in
// area_window. Every call opens one more; the integration dialog's Show Area opens one only
// while it has none open, and keeps the keyboard.
// Hidden when shown is false, so that it can be placed before the desktop frames it.
window_handle create_area_window(window_handle owner, bool shown = true);

// The window procedure.
std::int32_t PROCJANFILHA3(window_handle window, std::uint32_t message, std::uint16_t word,
                           std::int32_t long_param);
