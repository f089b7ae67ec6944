// The Evaluate f(x,y) dialog (302): the current function's value at typed points, one after
// another, until Cancel.
#pragma once

#include "platform/handles.h"

#include <cstdint>

// The dialog procedure.
std::int32_t PROCDLGAVALIA(window_handle dialog, std::uint32_t message, std::uint16_t word,
                           std::int32_t long_param);
