// The About box (dialog 303): the start-up screen and the About command. It shows the logo and
// the maker's blinking banner, and opens the maker's home page or a mail to the maker.
#pragma once

#include "platform/handles.h"

#include <cstdint>

// The About box's dialog procedure.
std::int32_t PROCDLGSOBRE(window_handle box, std::uint32_t message, std::uint16_t word,
                          std::int32_t long_param);
