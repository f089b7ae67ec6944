// The Function select dialog (314): which of f1 and f2 is the current function.
#pragma once

#include "platform/handles.h"

#include <cstdint>

// The dialog procedure: OK makes the ticked function current; Cancel changes nothing.
std::int32_t PROCDLGFUNCAO(window_handle dialog, std::uint32_t message, std::uint16_t word,
                           std::int32_t long_param);
