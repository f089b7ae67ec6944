// Keyboard accelerator tables: keys that send a command to the main window from the main loop.
#pragma once

#include "platform/handles.h"

#include <span>

// Virtual keys an accelerator can name.
enum virtual_key : int {
    key_back = 8,
    key_tab = 9,
    key_return = 13,
    key_escape = 27,
    key_space = 32,
    key_end = 35,
    key_home = 36,
    key_left = 37,
    key_right = 39,
    key_f1 = 112,
    key_f2,
    key_f3,
    key_f4,
    key_f5,
    key_f6,
    key_f7,
    key_f8,
    key_f9,
    key_f10,
};

// A character key gives its character: Ctrl plus a letter gives the letter's place in the
// alphabet (Ctrl+A = 1, Ctrl+T = 20), Enter gives 13. A virtual key gives the key itself.
enum class accelerator_kind { character, virtual_key };

struct accelerator {
    accelerator_kind kind = accelerator_kind::character;
    int key = 0;
    int command = 0;
};

// Registers an accelerator table; the table must live as long as the program.
void register_accelerators(int id, std::span<const accelerator> table);
// The registered table of this id, none when unknown.
accelerator_handle load_accelerators(int id);
// The command of a key in a table, 0 when the table has none for it.
int find_accelerator(accelerator_handle table, accelerator_kind kind, int key);
