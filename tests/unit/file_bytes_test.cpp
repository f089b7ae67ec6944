// Reading a file whole up to a limit, and replacing one with bytes.
#include "base/file_bytes.h"
#include "base/file_system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One scratch file goes through write, read, refused read and replacement in turn, so each step
// relies on the bytes the step before left in a.txt.
TEST(FileBytes, ReadsPlainFilesUpToTheLimitAndReplacesThemWhole) {
    const fs::path dir =
        fs::temp_directory_path() / ("file_bytes_" + std::to_string(program_number()));
    fs::create_directories(dir);
    const std::string file = (dir / "a.txt").string();
    // The explicit length 7 keeps the NUL inside the text (3 + 1 + 3 bytes); built from the
    // literal alone, the string would end after "one".
    ASSERT_EQ(replace_file_bytes(file.c_str(), std::string("one\0two", 7)).step, ReplaceStep::done);
    const FileReading whole = read_file_bytes(file.c_str(), 7);
    EXPECT_EQ(whole.step, ReadStep::done);
    EXPECT_EQ(whole.bytes, std::string("one\0two", 7));

    // The limit is inclusive: 7 bytes pass with a limit of 7 above, while 6 refuses the file and
    // returns no partial bytes.
    const FileReading big = read_file_bytes(file.c_str(), 6);
    EXPECT_EQ(big.step, ReadStep::too_large);
    EXPECT_TRUE(big.bytes.empty());

    EXPECT_EQ(read_file_bytes((dir / "none").c_str(), 10).step, ReadStep::open);
    const FileReading folder = read_file_bytes(dir.c_str(), 10);
    EXPECT_EQ(folder.step, ReadStep::open);
    EXPECT_EQ(folder.error, EISDIR);

    // The new text is shorter than the 7 bytes before it, so any remainder of the old content
    // would show in the next read.
    ASSERT_EQ(replace_file_bytes(file.c_str(), "new").step, ReplaceStep::done);
    EXPECT_EQ(read_file_bytes(file.c_str(), 10).bytes, "new");
    EXPECT_EQ(replace_file_bytes(dir.c_str(), "x").step, ReplaceStep::rename)
        << "a folder of that name stays";
    fs::remove_all(dir);
}

TEST(FileBytesPosixFaults, APipeIsNeitherReadNorWaitedOn) {
    const fs::path dir =
        fs::temp_directory_path() / ("file_bytes_pipe_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string pipe = (dir / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Nothing opens the writing end, so a plain blocking open for reading would hang the test here
    // instead of failing it.
    const FileReading r = read_file_bytes(pipe.c_str(), 10);
    EXPECT_EQ(r.step, ReadStep::open);
    EXPECT_EQ(r.error, EINVAL);
    fs::remove_all(dir);
}

} // namespace
