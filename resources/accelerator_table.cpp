// Accelerator table 150: the keys that reach the main window from any window of the main loop.
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using enum accelerator_kind;

constexpr accelerator keys[] = {
    {virtual_key, key_f1, cmd_help_index},     {character, 6, cmd_function_select}, // Ctrl+F
    {character, 13, cmd_interpolate_mouse},    // Ctrl+M, and Enter, which gives the same character
    {character, 7, cmd_function_graph},        // Ctrl+G
    {character, 20, cmd_interpolate_keyboard}, // Ctrl+T
    {character, 11, cmd_interpolate_keyboard}, // Ctrl+K, the key the menu shows beside it
};

} // namespace

const std::span<const accelerator> accelerator_table = keys;
