// Replacing a file through a temporary file and a rename.
#include "base/replace_file.h"

#include "base/fixed_text.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder of path, opened for the calls that work relative to it: for reading where it may
// be read, so that the rename can be flushed, else only as a place. -1 with errno on failure.
int open_folder(const char* path) {
    const char* slash = std::strrchr(path, '/');
    const std::string folder = !slash ? "." : slash == path ? "/" : std::string(path, slash);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return fd;
}

// The last part of path, the file's name in its folder.
const char* name_in_folder(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Gives the temporary file the permission bits of the plain file it is to replace, so that a
// file the user made private stays private. A failure keeps the default bits.
void keep_permissions(int folder, const char* name, int fd) {
    struct stat info;
    if (fstatat(folder, name, &info, 0) == 0 && S_ISREG(info.st_mode))
        fchmod(fd, info.st_mode & 07777);
}

// Creates the temporary file, writes it and renames it over name, all in the open folder.
ReplaceResult replace_in_folder(int folder, const char* name,
                                const std::function<int(int fd)>& write) {
    char temporary[32];
    temporary_file_name(temporary, sizeof temporary);
    int fd = openat(folder, temporary,
                    O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return {ReplaceStep::create, errno};
    keep_permissions(folder, name, fd);
    if (int error = write(fd)) {
        unlinkat(folder, temporary, 0);
        return {ReplaceStep::write, error};
    }
    if (renameat(folder, temporary, folder, name) != 0) {
        int error = errno;
        unlinkat(folder, temporary, 0);
        return {ReplaceStep::rename, error};
    }
    // Makes the rename durable; a failure here loses nothing, so it is not reported (a folder
    // opened only as a place cannot be flushed).
    fsync(folder);
    return {};
}

} // namespace

std::size_t temporary_file_name(char* out, std::size_t size) {
    return format_text(out, size, ".quadvx-%ld.tmp", static_cast<long>(getpid()));
}

ReplaceResult replace_file(const char* path, const std::function<int(int fd)>& write) {
    // The folder and the file are reached from the folder's descriptor, which takes paths that
    // the system would refuse to open whole; such a path is refused as the system refuses it.
    if (std::strlen(path) >= PATH_MAX) return {ReplaceStep::create, ENAMETOOLONG};
    const char* name = name_in_folder(path);
    if (*name == '\0') return {ReplaceStep::create, EISDIR}; // a path that ends in a slash
    const int folder = open_folder(path);
    if (folder < 0) return {ReplaceStep::create, errno};
    const ReplaceResult result = replace_in_folder(folder, name, write);
    close(folder);
    return result;
}
