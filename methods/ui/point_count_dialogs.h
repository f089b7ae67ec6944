// Dialogs 309 (Interpolation > Entry data points) and 311 (Approximation): how many points to
// type, or which function's saved points to use again.
#pragma once

#include "platform/messages.h"

#include <cstdint>

// The procedure of dialog 309. With points_from_keyboard 0, new points are clicked in the
// mouse window instead of typed.
std::int32_t PROCDLGPONTOS(window_handle dialog, std::uint32_t message, std::uint16_t word,
                           std::int32_t long_param);

// The procedure of dialog 311, for the approximation that ApproxKind names.
std::int32_t PROCDLGAJUSTE(window_handle dialog, std::uint32_t message, std::uint16_t word,
                           std::int32_t long_param);

// The range message that n points get in dialog 309 (interpolation) or in dialog 311 for the
// approximation approx_kind; null when n is within the range.
const char* point_count_refusal(bool interpolation, std::int16_t approx_kind, double n);
