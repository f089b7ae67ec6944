// Opening the maker's addresses in the desktop's web browser, and getting out of its way.
//
// The browser is the program that opens brightf.htm, a companion file whose contents do not
// matter. It is started as its desktop entry says, with the address where the entry puts the
// document, never through a shell. After the start the main window minimises itself once, at
// the next activation change of the program.
#pragma once

#include "app/companion_files.h"
#include "platform/handles.h"

#include <cstddef>

// Room of browser_command: the longest path, a blank and an address.
inline constexpr std::size_t browser_command_capacity = path_capacity + 128;

// What the last browser start did: empty at program start; the browser's path, a blank and
// the address while it is being started; then "minyes" until the main window has minimised
// itself, and "*" after that.
extern char browser_command[browser_command_capacity];

// Writes into program the path of the program that opens brightf.htm; false when there is no
// brightf.htm or the desktop names no program for it.
bool find_browser(char* program, std::size_t size);

// Starts the program that opens brightf.htm as its desktop entry says, with address in the
// page's place, and leaves "minyes" in browser_command. A failing start is not reported: the
// marker is set all the same. Without a page or a program nothing happens.
void start_browser(const char* address);

// At an activation change: after a browser start, minimises the main window once.
void minimise_after_browser_start(window_handle main);
