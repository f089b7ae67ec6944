// Replacing a file whole, so that a failure never leaves it half written.
//
// The new content goes to a temporary file beside the file, named after the process so that two
// copies of the program saving at once cannot meet, and takes the file's place by a rename once
// it is complete. Its name is short and the same whatever the file is called, so that any name
// the folder takes can be saved, and a name it refuses is the name the failure is about. Any
// failure on the way removes the temporary file and leaves what was there before untouched. A
// file that is replaced keeps its permission bits. quadvx.def, eqdif.txt and the saved pictures
// are written this way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

enum class ReplaceStep : std::uint8_t {
    done,   // the file holds the new content
    create, // the temporary file could not be created
    write,  // the content could not be written
    rename, // the temporary file could not take the file's place (a folder of that name, say)
};

struct ReplaceResult {
    ReplaceStep step = ReplaceStep::done;
    int error = 0; // errno of the step that failed
};

// The name of the temporary file in the file's folder (at most 20 bytes with its NUL), written
// into out as format_text does. Returns its length.
std::size_t temporary_file_name(char* out, std::size_t size);

// Creates the temporary file beside path (not followed when it is a link, not waited on when it
// is a pipe) and hands its descriptor to write, which writes the content, closes the descriptor
// and returns 0, or the errno of what failed. Then renames the temporary file over path and
// flushes the folder, so that the rename itself lasts.
ReplaceResult replace_file(const char* path, const std::function<int(int fd)>& write);
