// Fuzz target "definitions": any bytes as quadvx.def, loaded, evaluated and saved again.
//
// The target works in a private temporary directory of its own (in /dev/shm when there is one,
// so that the save's flush to disk costs nothing). Each input is written as quadvx.def, loaded
// into slots full of stale bytes, and then:
// - each slot holds its 260-byte block up to the first NUL, cut at 259 characters, and zeros
//   where the file supplied nothing; bytes beyond 520 change nothing; a text with a byte that
//   is not printable text leaves its slot all zeros, and the load says so for that slot alone;
// - both slots pass the rules of evaluation_oracle.h;
// - saving writes exactly 520 bytes that load back to the same texts, or, with both slots
//   empty, leaves the file as it was.
#include "expr/function_store.h"
#include "fuzz/evaluation_oracle.h"
#include "fuzz/fuzz_check.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string directory;

void remove_directory() {
    unlink(definitions_file_name);
    if (chdir("/") == 0) rmdir(directory.c_str());
}

void enter_private_directory() {
    struct stat shm {};
    const char* base = stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode) ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/quadrivex-definitions-XXXXXX";
    fuzz_require(mkdtemp(pattern.data()) != nullptr, "no temporary directory in %s", base);
    directory = pattern;
    fuzz_require(chdir(directory.c_str()) == 0, "cannot enter %s", directory.c_str());
    std::atexit(remove_directory);
}

void write_file(const std::uint8_t* data, std::size_t size) {
    int fd = open(definitions_file_name, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    fuzz_require(fd >= 0, "cannot write the input file");
    fuzz_require(write(fd, data, size) == static_cast<ssize_t>(size), "short input file");
    close(fd);
}

std::string read_file() {
    std::string bytes;
    if (FILE* f = std::fopen(definitions_file_name, "rb")) {
        char buffer[1024];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

bool text_byte(std::uint8_t c) {
    return (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n' || c == '\r';
}

// Slot k as the file defines it: its block, zero-padded, up to the first NUL, cut at 259; all
// zeros when that text holds a byte that is not text.
void check_loaded_slot(std::int16_t k, const std::uint8_t* data, std::size_t size,
                       const LoadResult& loaded) {
    std::size_t start = k * text_capacity;
    std::size_t supplied = size <= start ? 0 : size - start;
    if (supplied > text_capacity) supplied = text_capacity;
    std::size_t length = 0;
    bool text = true;
    while (length < supplied && length < text_capacity - 1 && data[start + length] != 0)
        text = text_byte(data[start + length++]) && text;
    fuzz_require(loaded.not_text[k] == !text, "slot %d misjudged as text or not", k);
    if (!text) length = supplied = 0;
    const char* slot = function_slots[k];
    fuzz_require(std::memcmp(slot, data + start, length) == 0 && slot[length] == '\0',
                 "slot %d does not hold its block's text", k);
    for (std::size_t i = supplied; i < text_capacity; ++i)
        fuzz_require(slot[i] == '\0', "slot %d byte %zu not supplied but not zero", k, i);
}

void check_save(const std::uint8_t* data, std::size_t size) {
    FunctionText loaded[2];
    std::memcpy(loaded, function_slots, sizeof loaded);
    SaveResult result = save_definitions();
    if (loaded[0][0] == '\0' && loaded[1][0] == '\0') {
        fuzz_require(result.outcome == SaveOutcome::nothing_defined, "empty slots saved");
        std::string after = read_file();
        fuzz_require(after.size() == size && std::memcmp(after.data(), data, size) == 0,
                     "the file changed although nothing was saved");
        return;
    }
    fuzz_require(result.outcome == SaveOutcome::saved, "save failed: %s", result.reason);
    fuzz_require(read_file().size() == definitions_file_size, "saved file not 520 bytes");
    std::memset(function_slots, 0x5A, sizeof function_slots);
    load_definitions();
    for (int k = 0; k < 2; ++k)
        fuzz_require(std::strcmp(function_slots[k], loaded[k]) == 0, "slot %d changed", k);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enter_private_directory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    write_file(data, size);
    std::memset(function_slots, 0x5A, sizeof function_slots); // stale bytes the load must replace
    const LoadResult loaded = load_definitions();
    for (std::int16_t k = 0; k < 2; ++k) check_loaded_slot(k, data, size, loaded);
    for (std::int16_t k = 0; k < 2; ++k) check_function_slot(k, nullptr, 0);
    check_save(data, size);
    return 0;
}
