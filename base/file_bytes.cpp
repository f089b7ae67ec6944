// Reading and replacing files whole, through the file interface.
#include "base/file_bytes.h"

#include "base/file_system.h"

// Moves whole files between disk and memory; a read that fails or passes the limit hands back no
// partial bytes.
FileReading read_file_bytes(const char* path, std::size_t limit) {
    FileReading r;
    const file_id file = open_plain_file(path, r.error);
    if (file == no_file) {
        r.step = ReadStep::open;
        return r;
    }
    char buffer[65536];
    // Still reads at exactly limit bytes: a result of 0 then shows that the file fits, more bytes
    // that it is too large.
    while (r.bytes.size() <= limit) {
        const long n = read_file(file, buffer, sizeof buffer, r.error);
        if (n < 0) {
            close_file(file);
            return {ReadStep::read, r.error, {}};
        }
        if (n == 0) break;
        r.bytes.append(buffer, std::size_t(n));
    }
    close_file(file);
    if (r.bytes.size() > limit) return {ReadStep::too_large, 0, {}};
    return r;
}

ReplaceResult replace_file_bytes(const char* path, std::string_view bytes) {
    return replace_file(path, [bytes](file_id file) {
        int error = write_file(file, bytes.data(), bytes.size());
        if (error == 0) error = sync_file(file);
        // The file is closed even after a failed write or flush, and the earlier error is the one
        // returned.
        const int closed = close_file(file);
        return error != 0 ? error : closed;
    });
}
