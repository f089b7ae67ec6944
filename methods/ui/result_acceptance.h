// What the buttons of a result dialog do with the formula: OK makes it the current function,
// the Into button makes it the other function.
#pragma once

#include "platform/handles.h"

#include <cstdint>

// Copies result_text into the current function's slot, records how it was derived, and
// repaints the open graph windows when the slot now holds a text.
void accept_result_text(std::int16_t derivation);

// Copies result_text into the slot of the function that is not current, with how it was
// derived and the entry points it was derived from; repaints the open graph windows. The
// current function keeps its text and gets back the entry points it had before the entry.
void accept_result_into_other(std::int16_t derivation);

// Cancel: closes the result dialog; no function takes the result, and the current function
// gets back the entry points it had before the entry. When they differ from the entered ones,
// the windows that draw them repaint.
void refuse_result(window_handle dialog);

// The text of the Into button: "Into f&2" while f1 is current, else "Into f&1".
const char* into_other_label();
