// Finding and starting other programs: the desktop's default program for a document, a program
// by name on the search path, and a start with an argument vector that no shell ever reads.
#pragma once

#include <cstddef>
#include <span>

enum class find_result {
    found,
    no_document, // the document does not exist
    no_program,  // no program is set for its type, or the one set is not installed
};

// Writes into buffer the full path of the program that opens the document by default.
find_result find_program_for_document(const char* document, char* buffer, std::size_t size);
// Starts the program that opens the document by default as its desktop entry says: with the
// entry's own arguments and argument where the entry puts the document, each passed as it
// stands, and does not wait for it. False when there is no such program or it could not be
// started.
bool start_default_program(const char* document, const char* argument);
// Writes into buffer the full path of the program of this name on the search path.
find_result find_program_on_path(const char* name, char* buffer, std::size_t size);
// Writes into buffer the folder that holds the running program; returns its length, 0 when it
// is unknown or does not fit.
std::size_t program_directory(char* buffer, std::size_t size);
// Starts program with these arguments, each passed as it stands, and does not wait for it.
// False when it could not be started.
bool start_program(const char* program, std::span<const char* const> arguments);
