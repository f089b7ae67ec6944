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
// default place with its right edge near the owner's.
window_handle create_readout_window(int i, window_handle owner);

// Shows readout_text[i] in read-out window readout (its owner has just written it): the window
// is widened first where the text does not fit its client, within the screen, then repainted.
void show_readout_text(int i, window_handle readout);

// The window procedures of read-outs 0 to 3.
std::int32_t PROCJANCURSOR(window_handle window, std::uint32_t message, std::uint16_t word,
                           std::int32_t long_param);
std::int32_t PROCJANCURSOR2(window_handle window, std::uint32_t message, std::uint16_t word,
                            std::int32_t long_param);
std::int32_t PROCJANCURSOR3(window_handle window, std::uint32_t message, std::uint16_t word,
                            std::int32_t long_param);
std::int32_t PROCJANCURSOR4(window_handle window, std::uint32_t message, std::uint16_t word,
                            std::int32_t long_param);
