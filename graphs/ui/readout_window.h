// The coordinate read-out windows: small companions titled "( x , y)" that show the graph
// coordinates under the mouse in their owner, and whose system menus choose the decimals and
// open the scale and quality dialog for the owner's graph.
//
// Read-out i serves: 0 the graph window of f1, 1 that of f2, 2 the mouse window, 3 the area
// window. The owner writes readout_text[i] on every mouse move and invalidates the read-out.
#pragma once

#include "platform/handles.h"

#include <cstdint>

inline constexpr int readout_of_mouse_window = 2;
inline constexpr int readout_of_area_window = 3;

// Empties readout_text[i] and creates read-out window i owned by owner, just above the owner's
// default place with its right edge near the owner's; where the desktop's frames would make it
// cover the owner's caption bar and its buttons, it goes up until it clears them.
window_handle create_readout_window(int i, window_handle owner);

// Shows readout_text[i] in read-out window readout (its owner has just written it): the window
// is widened first where the text does not fit its client, within the screen, then repainted.
// In the projector view the text is 1.6 times its size.
void show_readout_text(int i, window_handle readout);

// Writes readout_text[i] for the graph point (x, y) under the mouse in window owner, drawn at s
// pixels per unit, and shows it: with readout_decimals[i], or, while the owner shows its axis
// numbers and grid, with the decimals one pixel resolves at s.
void show_readout_point(int i, window_handle owner, double x, double y, double s);

// Repaints every open read-out (the projector view changed the size of their texts).
void repaint_readouts();

// The window procedures of read-outs 0 to 3.
std::int32_t PROCJANCURSOR(window_handle window, std::uint32_t message, std::uint16_t word,
                           std::int32_t long_param);
std::int32_t PROCJANCURSOR2(window_handle window, std::uint32_t message, std::uint16_t word,
                            std::int32_t long_param);
std::int32_t PROCJANCURSOR3(window_handle window, std::uint32_t message, std::uint16_t word,
                            std::int32_t long_param);
std::int32_t PROCJANCURSOR4(window_handle window, std::uint32_t message, std::uint16_t word,
                            std::int32_t long_param);
