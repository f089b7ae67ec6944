// Replacing a file through a temporary file and a rename.
#include "base/replace_file.h"

#include "base/fixed_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room for the temporary file's name: the path, a dot, the process number and ".tmp".
constexpr std::size_t temporary_capacity = 4096;

// Makes a rename in the folder of path durable; a failure here loses nothing, so it is not
// reported.
void flush_folder(const char* path) {
    char folder[temporary_capacity] = ".";
    if (const char* slash = std::strrchr(path, '/')) {
        const std::size_t length = slash == path ? 1 : std::size_t(slash - path);
        if (length >= sizeof folder) return;
        std::memcpy(folder, path, length);
        folder[length] = '\0';
    }
    int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Gives the temporary file the permission bits of the plain file it is to replace, so that a
// file the user made private stays private. A failure keeps the default bits.
void keep_permissions(const char* path, int fd) {
    struct stat info;
    if (stat(path, &info) == 0 && S_ISREG(info.st_mode)) fchmod(fd, info.st_mode & 07777);
}

} // namespace

ReplaceResult replace_file(const char* path, const std::function<int(int fd)>& write) {
    char temporary[temporary_capacity];
    const std::size_t length =
        format_text(temporary, sizeof temporary, "%s.%ld.tmp", path, static_cast<long>(getpid()));
    if (length + 1 >= sizeof temporary) return {ReplaceStep::create, ENAMETOOLONG};
    int fd =
        open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return {ReplaceStep::create, errno};
    keep_permissions(path, fd);
    if (int error = write(fd)) {
        unlink(temporary);
        return {ReplaceStep::write, error};
    }
    if (std::rename(temporary, path) != 0) {
        int error = errno;
        unlink(temporary);
        return {ReplaceStep::rename, error};
    }
    flush_folder(path);
    return {};
}
