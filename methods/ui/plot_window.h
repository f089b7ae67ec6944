// What the Show windows that draw a plot share: their window class and frame, the keys they
// answer alike, and the copy of their table and its saving as CSV.
#pragma once

#include "methods/method_tables.h"
#include "platform/handles.h"
#include "platform/messages.h"

#include <cstdint>

// A window of the plot's class (registered at the first call), owned by owner.
window_handle create_plot_window(const char* class_name, window_procedure procedure,
                                 const char* caption, window_handle owner, int x, int y,
                                 int width, int height);

// What a plot's procedure does with the messages it leaves: its creation appends "Save as
// &CSV..." to its system menu, a new size repaints the plot, Escape closes it, Ctrl+C copies the
// plot's table, Ctrl+S and the CSV item save it, and anything else goes to the default
// procedure.
std::int32_t answer_plot_message(window_handle window, std::uint32_t message, std::uint16_t word,
                                 std::int32_t long_param, ShownTable (*table)(window_handle));
