// The file calls that the program makes below the windowing layer: opening a plain file to read
// it, writing a new file in a folder, putting it in another's place, and the checks around
// them. Everything else (base/replace_file.h, the definitions file, the RK-4 table) goes
// through these, so that a target without POSIX files implements this header and nothing more.
// base/file_system_posix.cpp implements it on POSIX (Linux, and the browser build's file
// system).
//
// An open file is named by a file_id, -1 for none. A failure gives the errno value of its
// cause (0 for none), as <cerrno> numbers them.
#pragma once

#include <cstddef>
#include <cstdio>

using file_id = int;
inline constexpr file_id no_file = -1;

// Opens path for reading when it is a plain file; no_file when it is missing or something else
// (a folder, a pipe: never waited on).
file_id open_plain_file(const char* path);
// The same with the reason of a no_file in error: why it could not be opened, EISDIR for a
// folder, EINVAL for anything else that is no plain file.
file_id open_plain_file(const char* path, int& error);
// Reads up to size bytes; the count read (0 at the end), or -1 with the reason in error.
long read_file(file_id file, void* buffer, std::size_t size, int& error);
// Writes all size bytes; 0, or the reason of the failure (ENOSPC for a write that gives up).
int write_file(file_id file, const void* bytes, std::size_t size);
// Makes what was written last on the disk; 0, or the reason of the failure.
int sync_file(file_id file);
// Closes an open file; 0, or the reason of a failure (the file is closed all the same).
int close_file(file_id file);
// A C stream for writing the open file, which it then owns (fclose closes the file); null on
// failure, the file still open then.
std::FILE* file_stream(file_id file);

// A folder opened for the calls that name a file in it by its name alone, so that a path which
// the system would not open whole still reaches its file. -1 for none.
using folder_id = int;
inline constexpr folder_id no_folder = -1;

// The room of the longest path the system opens whole, its NUL included.
std::size_t path_room();
// Opens the folder that holds the file of path: for reading where the user may read it, else
// only as a place to name files in. no_folder on failure, with the reason in error.
folder_id open_folder_of(const char* path, int& error);
void close_folder(folder_id folder);
// Creates the file name in the folder for writing, or empties it: a link of that name is not
// followed and a pipe is not waited on. no_file on failure, with the reason in error.
file_id create_file_in(folder_id folder, const char* name, int& error);
// Gives the open file the permission bits of the plain file name in the folder, so that a file
// the user made private stays private; nothing when there is no such plain file.
void copy_permissions_in(folder_id folder, const char* name, file_id to);
// Puts the file from in the place of the file name, both in the folder; 0, or the reason.
int rename_in(folder_id folder, const char* from, const char* name);
// Removes the file name in the folder, if there is one.
void remove_in(folder_id folder, const char* name);
// Makes a rename in the folder last; a failure loses nothing and is not reported (a folder
// opened only as a place cannot be flushed).
void flush_folder(folder_id folder);

// True when the file at path exists and the program may not write it: the user has no right to,
// or (for a user who may write anything) it has no write permission at all.
bool file_is_read_only(const char* path);
// A number of the running program that no other running program has (its process id).
long program_number();
