// Files the program ships with, such as brightf.htm.
#pragma once

#include <cstddef>

// Room of a file path.
inline constexpr std::size_t path_capacity = 4096;

// Writes into path where the companion file name is found: in the current directory first,
// then in the folder that holds the program, then in ../share/quadrivex beside that folder,
// where an installed copy keeps it. False when none holds it (or the path would not fit).
bool find_companion_file(const char* name, char* path, std::size_t size);
