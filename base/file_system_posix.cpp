// The file calls on POSIX: descriptors, with EINTR retried.
#include "base/file_system.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// Without O_NONBLOCK a pipe of that name would hold the program until some other program wrote
// to it.
file_id open_plain_file(const char* path) {
    int ignored = 0;
    return open_plain_file(path, ignored);
}

file_id open_plain_file(const char* path, int& error) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    error = fd < 0 ? errno : 0;
    if (fd < 0) return no_file;
    struct stat info;
    const bool known = fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        error = !known ? errno : S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        close(fd);
        return no_file;
    }
    return fd;
}

long read_file(file_id file, void* buffer, std::size_t size, int& error) {
    for (;;) {
        const ssize_t n = read(file, buffer, size);
        if (n < 0 && errno == EINTR) continue;
        error = n < 0 ? errno : 0;
        return long(n);
    }
}

int write_file(file_id file, const void* bytes, std::size_t size) {
    const char* at = static_cast<const char*>(bytes);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = write(file, at + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        done += std::size_t(n);
    }
    return 0;
}

int sync_file(file_id file) {
    return fsync(file) == 0 ? 0 : errno;
}

int close_file(file_id file) {
    return close(file) == 0 ? 0 : errno;
}

std::FILE* file_stream(file_id file) {
    return fdopen(file, "wb");
}

std::size_t path_room() {
    return PATH_MAX;
}

folder_id open_folder_of(const char* path, int& error) {
    const char* slash = std::strrchr(path, '/');
    const std::string folder = !slash ? "." : slash == path ? "/" : std::string(path, slash);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    error = fd < 0 ? errno : 0;
    return fd < 0 ? no_folder : fd;
}

void close_folder(folder_id folder) {
    close(folder);
}

file_id create_file_in(folder_id folder, const char* name, int& error) {
    const int fd = openat(folder, name,
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    error = fd < 0 ? errno : 0;
    return fd < 0 ? no_file : fd;
}

void copy_permissions_in(folder_id folder, const char* name, file_id to) {
    struct stat info;
    if (fstatat(folder, name, &info, 0) == 0 && S_ISREG(info.st_mode))
        fchmod(to, info.st_mode & 07777);
}

int rename_in(folder_id folder, const char* from, const char* name) {
    return renameat(folder, from, folder, name) == 0 ? 0 : errno;
}

void remove_in(folder_id folder, const char* name) {
    unlinkat(folder, name, 0);
}

void flush_folder(folder_id folder) {
    fsync(folder);
}

bool file_is_read_only(const char* path) {
    struct stat info;
    if (stat(path, &info) != 0) return false;
    if ((info.st_mode & 0222) == 0) return true;
    return faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS);
}

long program_number() {
#if defined(__EMSCRIPTEN__)
    // Every WebAssembly process has the same process id (42): node's test processes that run
    // at once would share their temporary files. A number drawn once from the system's
    // randomness stands in for it, of at most 7 digits as a process id is.
    static const long number = static_cast<long>(std::random_device{}() % 10000000u);
    return number;
#else
    return static_cast<long>(getpid());
#endif
}
