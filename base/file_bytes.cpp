// Reading and replacing files whole.
#include "base/file_bytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads up to limit + 1 bytes, so that a file grown past the limit shows it.
bool read_all(int fd, std::size_t limit, std::string& bytes) {
    char buffer[65536];
    while (bytes.size() <= limit) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        bytes.append(buffer, std::size_t(n));
    }
    return true;
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

} // namespace

FileReading read_file_bytes(const char* path, std::size_t limit) {
    FileReading r;
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {ReadStep::open, errno, 0, {}};
    struct stat info;
    const bool known = fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        const int error = !known ? errno : S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        close(fd);
        return {ReadStep::open, error, 0, {}};
    }
    r.size = std::uintmax_t(info.st_size);
    if (r.size > limit) {
        close(fd);
        r.step = ReadStep::too_large;
        return r;
    }
    const bool read_ok = read_all(fd, limit, r.bytes);
    r.error = errno;
    close(fd);
    if (!read_ok) return {ReadStep::read, r.error, r.size, {}};
    r.error = 0;
    if (r.bytes.size() > limit) {
        r.size = r.bytes.size();
        r.step = ReadStep::too_large;
        r.bytes.clear();
    }
    return r;
}

ReplaceResult replace_file_bytes(const char* path, std::string_view bytes) {
    return replace_file(path, [bytes](int fd) {
        bool written = write_all(fd, bytes) && fsync(fd) == 0;
        int error = errno;
        if (close(fd) != 0 && written) {
            written = false;
            error = errno;
        }
        if (written) return 0;
        return error != 0 ? error : EIO;
    });
}
