// The window classes of the program: their registration at start-up.
#pragma once

#include "ui/window_class_names.h"

// Registers the class of every window whose procedure the program has, and lets the graph
// windows answer every change of a function text.
void register_window_classes();
