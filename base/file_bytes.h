// A file's bytes whole in memory: reading one up to a limit, and replacing one with new bytes.
//
// The lesson file and the CSV tables go through here; what they hold is made and read in memory,
// so that the browser can hand the same bytes over as a download or an upload. Both go through
// the file interface (base/file_system.h).
#pragma once

#include "base/replace_file.h"

#include <cstdint>
#include <string>
#include <string_view>

enum class ReadStep : std::uint8_t {
    done,      // bytes holds the file
    open,      // it cannot be opened, or it is no plain file (a folder, a pipe): error says why
    too_large, // it holds more than the limit; nothing is kept
    read,      // reading it failed: error says why
};

struct FileReading {
    ReadStep step = ReadStep::done;
    int error = 0; // errno of open and read
    std::string bytes;
};

// Reads the plain file at path whole when it holds at most limit bytes (reading one byte more
// at most to know). A pipe of that name is not waited on.
FileReading read_file_bytes(const char* path, std::size_t limit);

// Replaces the file at path whole with bytes, through a temporary file beside it that is
// flushed to the disk first (replace_file).
ReplaceResult replace_file_bytes(const char* path, std::string_view bytes);
