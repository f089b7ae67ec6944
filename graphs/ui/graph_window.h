// The graph windows of f1 and f2: the function of their slot drawn as single pixels with the
// axes through the client's centre, the slot's entry points marked and draggable, the read-out
// of the cursor's coordinates, and the system menu's background choice and copy.
//
// Both are one design: PROCJANFILHA serves slot 0 (f1), PROCJANFILHA2 slot 1 (f2).
#pragma once

#include "platform/handles.h"

#include <cstdint>

std::int32_t PROCJANFILHA(window_handle window, std::uint32_t message, std::uint16_t word,
                          std::int32_t long_param);
std::int32_t PROCJANFILHA2(window_handle window, std::uint32_t message, std::uint16_t word,
                           std::int32_t long_param);
