// Dialog 308, Interpolation: the degree, the Newton form and the simplified polynomial of an
// interpolation, and the polynomial's acceptance as the current function.
#pragma once

#include "platform/messages.h"

// Interpolates the work table's points (y0 is the y of point 0) and shows the result in
// dialog 308, owned by the active window; a refusal shows its message instead. While a dragged
// point is being derived again (rederive_quietly), nothing is shown.
void interpolate_and_show(double y0);

// The procedure of dialog 308. OK makes the simplified polynomial the current function.
std::int32_t PROCDLGINTRESP(window_handle dialog, std::uint32_t message, std::uint16_t word,
                            std::int32_t long_param);
