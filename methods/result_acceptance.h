// What the OK of a result dialog does: the formula becomes the current function.
#pragma once

#include <cstdint>

// Copies result_text into the current function's slot, records how it was derived, and
// repaints the open graph windows when the slot now holds a text.
void accept_result_text(std::int16_t derivation);
