// Dialog 306, Error: the bound on the absolute error that Integration and Differential
// Equation work within.
#pragma once

#include "platform/messages.h"

// The procedure of dialog 306. It offers 0.000001 at every opening; an accepted OK sets
// tolerance and, as the confirmation the command waits for, ApproxKind to 1.
std::int32_t PROCDLGERRO(window_handle dialog, std::uint32_t message, std::uint16_t word,
                         std::int32_t long_param);
