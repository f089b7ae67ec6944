// Dialog 305, Differential Equation (RK-4): the initial value problem y' = f(x, y),
// y(xo) = y(xo) typed, solved from xo to xn and written as a table into eqdif.txt, which then
// opens in the text editor.
#pragma once

#include "platform/messages.h"

// The procedure of dialog 305. An accepted OK closes it and solves; Cancel closes it.
std::int32_t PROCDLGEQDIF(window_handle dialog, std::uint32_t message, std::uint16_t word,
                          std::int32_t long_param);
