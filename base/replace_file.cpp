// Replacing a file through a temporary file and a rename.
#include "base/replace_file.h"

#include "base/file_system.h"
#include "base/fixed_text.h"

#include <cerrno>

namespace {

// Room for the temporary file's name: the path, a dot, the process number and ".tmp".
constexpr std::size_t temporary_capacity = 4096;

} // namespace

ReplaceResult replace_file(const char* path, const std::function<int(int fd)>& write) {
    char temporary[temporary_capacity];
    const std::size_t length =
        format_text(temporary, sizeof temporary, "%s.%ld.tmp", path, program_number());
    if (length + 1 >= sizeof temporary) return {ReplaceStep::create, ENAMETOOLONG};
    int error = 0;
    const file_id file = create_file(temporary, error);
    if (file == no_file) return {ReplaceStep::create, error};
    copy_permissions(path, file);
    if (int failed = write(file)) {
        remove_file(temporary);
        return {ReplaceStep::write, failed};
    }
    if (int failed = rename_file(temporary, path)) {
        remove_file(temporary);
        return {ReplaceStep::rename, failed};
    }
    flush_folder_of(path);
    return {};
}
