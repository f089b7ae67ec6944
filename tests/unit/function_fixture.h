// Defines f1 for the tests of the methods that evaluate the current function.
#pragma once

#include "app/fixed_text.h"
#include "app/function_store.h"

inline void define_f1(const char* formula) {
    copy_text(function_slots[0], formula);
    current_function = 0;
}
