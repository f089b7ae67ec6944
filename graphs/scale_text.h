// The scale as the scale and quality dialog shows it in its field.
#pragma once

#include <cstddef>

// Writes the scale into text (size bytes): a whole number as its digits, as the dialog has
// always shown the scale; any other scale with the decimals it needs for its text to read back
// as the same number, so that OK with the field unchanged keeps the window's scale exactly and
// a scale below one pixel a unit does not show as 0. A scale whose decimals would make a text
// longer than a field shows (far below one pixel a unit) is written with an exponent. Returns
// the length written.
std::size_t format_scale_text(char* text, std::size_t size, double scale);
