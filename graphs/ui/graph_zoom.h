// Zooming a function's graph: each notch of the wheel, or Ctrl+Plus (Ctrl+=) and Ctrl+Minus from
// the keyboard, multiplies or divides the function's scale by zoom_factor, within bounds.
#pragma once

#include <cstdint>

// One notch zooms by this factor; the scale stays within these bounds.
inline constexpr double zoom_factor = 1.25;
inline constexpr double least_scale = 1e-6;
inline constexpr double greatest_scale = 1e9;

// The notches a key of msg_key_down (its word and long parameter) stands for: 1 for Ctrl+Plus
// and Ctrl+=, -1 for Ctrl+Minus, 0 for every other key.
int zoom_notches_of_key(std::uint16_t key, std::int32_t modifiers);

// Zooms function k's scale by notches (positive in) and repaints every window that draws it at
// that scale: its graph windows, and the area windows when it is the current function. False
// when the scale stayed as it was (at a bound, or no notch).
bool zoom_function(int k, int notches);
