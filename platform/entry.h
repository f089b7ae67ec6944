// The program's entry point, which the layer calls once the windowing system is up.
//
// The layer owns main(): it starts the windowing system and calls WinMain, which the program
// defines. The previous instance is always none on this desktop, because every start is a
// process of its own; the command line is the program's arguments joined by blanks.
#pragma once

#include "platform/handles.h"
#include "platform/window.h"

// Defined by the program. Its result is the process's exit code.
int WinMain(instance_handle instance, instance_handle previous, const char* command_line,
            show_mode show);

// The handle of the running program.
instance_handle program_instance();
