// Dialog 307, Interpolation > Entry function: n + 1 equally spaced samples of the current
// function from xo to xn, interpolated.
#pragma once

#include "platform/messages.h"

// The procedure of dialog 307. An accepted OK closes it, samples the current function and
// shows the interpolation; DONE closes it.
std::int32_t PROCDLGINTERPOLACAO(window_handle dialog, std::uint32_t message, std::uint16_t word,
                                 std::int32_t long_param);
