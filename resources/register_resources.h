// Hands every resource of the program to the windowing layer: the menu, the accelerators, the
// dialog templates, the pictures and the help books.
#pragma once

// Registers all resources; later calls do nothing. WinMain calls it first, tests before their
// first window.
void register_resources();
