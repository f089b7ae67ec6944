// Dialog 313, Integration (Simpson): the integral of the current function between two bounds,
// computed as often as the user asks, and the button that shows the integrated area.
#pragma once

#include "platform/messages.h"

// The procedure of dialog 313. OK integrates and keeps the dialog open; Cancel closes it.
std::int32_t PROCDLGINTEGRACAO(window_handle dialog, std::uint32_t message, std::uint16_t word,
                               std::int32_t long_param);
