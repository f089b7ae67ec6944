// The two function slots and their definitions file.
#include "expr/function_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

FunctionText function_slots[2];
std::int16_t current_function = 0;

namespace {

using Block = char[definitions_file_size];

// Reads up to the block's size; false on a read error.
bool read_block(int fd, Block& block) {
    std::size_t got = 0;
    while (got < sizeof block) {
        ssize_t n = read(fd, block + got, sizeof block - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

bool write_block(int fd, const Block& block) {
    std::size_t done = 0;
    while (done < sizeof block) {
        ssize_t n = write(fd, block + done, sizeof block - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

SaveResult failure(const char* what, int error) {
    SaveResult result{SaveOutcome::failed, ""};
    format_text(result.reason, sizeof result.reason, "%s: %s.", what, std::strerror(error));
    return result;
}

// Writes the temporary file and closes it; on failure removes it. A pipe planted at its name
// is refused at once instead of waiting for a reader.
SaveResult write_temporary(const char* name, const Block& block) {
    int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return failure("Can't create quadvx.def", errno);
    bool written = write_block(fd, block) && fsync(fd) == 0;
    int error = errno;
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlink(name);
        return failure("Can't write quadvx.def", error);
    }
    return {SaveOutcome::saved, ""};
}

// Makes the rename itself durable; a failure here loses nothing, so it is not reported.
void flush_directory() {
    int fd = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Opens quadvx.def for reading when it is a plain file. Without O_NONBLOCK a pipe of that name
// would hold the start-up until some other program wrote to it.
int open_definitions() {
    int fd = open(definitions_file_name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace

bool function_defined() {
    if (current_function != 0 && current_function != 1) return false;
    return function_slots[current_function][0] != '\0';
}

void load_definitions() {
    int fd = open_definitions();
    if (fd < 0) return;
    Block block = {};
    bool read_ok = read_block(fd, block);
    close(fd);
    if (!read_ok) return;
    for (int k = 0; k < 2; ++k) {
        std::memcpy(function_slots[k], block + k * text_capacity, text_capacity);
        function_slots[k][text_capacity - 1] = '\0';
    }
}

SaveResult save_definitions() {
    if (function_slots[0][0] == '\0' && function_slots[1][0] == '\0')
        return {SaveOutcome::nothing_defined, ""};
    Block block = {};
    copy_text(block, text_capacity, function_slots[0]);
    copy_text(block + text_capacity, text_capacity, function_slots[1]);

    // Named after the process, so that two copies of the program saving at once cannot meet.
    char temporary[64];
    format_text(temporary, sizeof temporary, "%s.%ld.tmp", definitions_file_name,
                static_cast<long>(getpid()));
    SaveResult result = write_temporary(temporary, block);
    if (result.outcome != SaveOutcome::saved) return result;
    if (std::rename(temporary, definitions_file_name) != 0) {
        int error = errno;
        unlink(temporary);
        return failure("Can't replace quadvx.def", error);
    }
    flush_directory();
    return result;
}
