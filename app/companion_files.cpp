// Looking for a companion file in the current directory, beside the program, and in the
// program's data folder of an installed copy.
#include "app/companion_files.h"

#include "base/fixed_text.h"
#include "platform/programs.h"

#include <cstring>
#include <sys/stat.h>

namespace {

bool is_file(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// The folders of the program's own copy, relative to the one that holds it: that folder itself
// (a build, or a copy unpacked in one folder), then the data folder that the installation puts
// next to bin/.
constexpr const char* program_folders[] = {"", "/../share/quadrivex"};

} // namespace

bool find_companion_file(const char* name, char* path, std::size_t size) {
    if (size == 0) return false;
    if (is_file(name)) return copy_text(path, size, name) == std::strlen(name);
    char folder[path_capacity];
    if (program_directory(folder, sizeof folder) == 0) return false;
    for (const char* below : program_folders) {
        const std::size_t wanted = format_text(path, size, "%s%s/%s", folder, below, name);
        if (wanted + 1 <= size && is_file(path)) return true;
    }
    path[0] = '\0';
    return false;
}
