// The Define Function dialog (301): the current function's formula, typed or built on the
// keypad, checked against the formula language before it is accepted.
#pragma once

#include "platform/handles.h"

#include <cstdint>

// The dialog procedure. While the dialog is open it writes the current slot at every keypad
// press, CLEAR and OK; Cancel puts back the text the slot held when the dialog opened. An OK
// that closes the dialog on a text other than the opening one makes the function typed
// (derivation_kind 0); its entry points stay.
std::int32_t PROCDLGENTRADA(window_handle dialog, std::uint32_t message, std::uint16_t word,
                            std::int32_t long_param);
