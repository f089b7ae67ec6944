// Replacing a file through a temporary file and a rename.
#include "base/replace_file.h"

#include "base/file_system.h"
#include "base/fixed_text.h"

#include <cerrno>
#include <cstring>

namespace {

// The last part of path, the file's name in its folder.
const char* name_in_folder(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Creates the temporary file, writes it and renames it over name, all in the open folder.
ReplaceResult replace_in_folder(folder_id folder, const char* name,
                                const std::function<int(int fd)>& write) {
    char temporary[32];
    temporary_file_name(temporary, sizeof temporary);
    int error = 0;
    const file_id file = create_file_in(folder, temporary, error);
    if (file == no_file) return {ReplaceStep::create, error};
    copy_permissions_in(folder, name, file);
    if (int failed = write(file)) {
        remove_in(folder, temporary);
        return {ReplaceStep::write, failed};
    }
    if (int failed = rename_in(folder, temporary, name)) {
        remove_in(folder, temporary);
        return {ReplaceStep::rename, failed};
    }
    flush_folder(folder);
    return {};
}

} // namespace

std::size_t temporary_file_name(char* out, std::size_t size) {
    return format_text(out, size, ".quadvx-%ld.tmp", program_number());
}

// The folder and the file are reached from the folder, which takes paths that the system would
// refuse to open whole; such a path is refused as the system refuses it.
ReplaceResult replace_file(const char* path, const std::function<int(int fd)>& write) {
    if (std::strlen(path) >= path_room()) return {ReplaceStep::create, ENAMETOOLONG};
    const char* name = name_in_folder(path);
    if (*name == '\0') return {ReplaceStep::create, EISDIR}; // a path that ends in a slash
    int error = 0;
    const folder_id folder = open_folder_of(path, error);
    if (folder == no_folder) return {ReplaceStep::create, error};
    const ReplaceResult result = replace_in_folder(folder, name, write);
    close_folder(folder);
    return result;
}
