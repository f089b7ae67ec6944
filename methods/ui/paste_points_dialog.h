// "&Paste points..." of the Numerical Methods menu: points read from the clipboard's text (as a
// spreadsheet copies its cells), shown in dialog 315 with every line that could not be read, and
// handed to interpolation, the best fit or one of the five models exactly as if they had been
// typed one by one.
#pragma once

#include "platform/messages.h"

// Reads the clipboard and opens dialog 315 over main; a clipboard without text says so.
void paste_points(window_handle main);

// The procedure of dialog 315.
std::int32_t PROCDLGCOLAR(window_handle dialog, std::uint32_t message, std::uint16_t word,
                          std::int32_t long_param);
