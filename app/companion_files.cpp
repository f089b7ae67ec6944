// Looking for a companion file in the current directory and beside the program.
#include "app/companion_files.h"

#include "app/fixed_text.h"
#include "platform/programs.h"

#include <cstring>
#include <sys/stat.h>

namespace {

bool is_file(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

bool find_companion_file(const char* name, char* path, std::size_t size) {
    if (size == 0) return false;
    if (is_file(name)) return copy_text(path, size, name) == std::strlen(name);
    char folder[path_capacity];
    if (program_directory(folder, sizeof folder) == 0) return false;
    const std::size_t wanted = format_text(path, size, "%s/%s", folder, name);
    if (wanted + 1 > size || !is_file(path)) {
        path[0] = '\0';
        return false;
    }
    return true;
}
