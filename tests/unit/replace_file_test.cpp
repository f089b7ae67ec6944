// Replacing a file through its temporary file: every name and path that the file system takes
// can be written, however near its limits, and one it refuses fails for that name, with nothing
// left behind.
#include "base/replace_file.h"
#include "tests/unit/definitions_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <string>

namespace {

namespace fs = std::filesystem;

using ReplaceFile = ScratchDirectory;

ReplaceResult write_abc(const std::string& path) {
    return replace_file(path.c_str(), [](int fd) {
        const bool written = write(fd, "abc", 3) == 3;
        close(fd);
        return written ? 0 : EIO;
    });
}

TEST_F(ReplaceFile, EveryNameTheFolderTakesIsWrittenAndALongerOneFailsForItsName) {
    struct Case {
        std::size_t length;
        ReplaceStep step;
        int error;
    };
    const Case cases[] = {
        {1, ReplaceStep::done, 0},
        {246, ReplaceStep::done, 0},
        {250, ReplaceStep::done, 0},
        {NAME_MAX, ReplaceStep::done, 0},
        {NAME_MAX + 1, ReplaceStep::rename, ENAMETOOLONG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " bytes");
        const std::string name(c.length, 'n');
        const ReplaceResult result = write_abc(name);
        EXPECT_EQ(result.step, c.step);
        EXPECT_EQ(result.error, c.error);
        const std::vector<std::string> left = c.step == ReplaceStep::done
                                                  ? std::vector<std::string>{"./" + name}
                                                  : std::vector<std::string>{};
        EXPECT_EQ(directory_listing(), left) << "the file alone, no temporary file";
        if (c.step == ReplaceStep::done) {
            EXPECT_EQ(file_bytes(name.c_str()), "abc");
        }
        std::error_code ignored;
        fs::remove(name, ignored);
    }
}

// Folders below the scratch directory that make a folder path of exactly length bytes.
std::string folders_of_length(std::string folder, std::size_t length) {
    while (folder.size() < length) {
        const std::size_t part = std::min<std::size_t>(200, length - folder.size() - 1);
        folder += "/" + std::string(std::max<std::size_t>(part, 1), 'd');
    }
    fs::create_directories(folder);
    return folder;
}

// The system's own limit on a path's length, which a file system that another system emulates
// (the browser build's) does not keep.
using ReplaceFilePosixFaults = ScratchDirectory;

// A short name in a folder whose path is just short of the longest path: the file is written,
// though the folder's path and the temporary file's name together would be longer. A path
// longer than any the system takes fails for its length.
TEST_F(ReplaceFilePosixFaults, PathsUpToTheLongestAreWrittenAndLongerOnesFail) {
    const std::string folder = folders_of_length(directory_.string(), PATH_MAX - 8);
    const std::string longest = folder + "/ab.png"; // PATH_MAX bytes with the NUL
    EXPECT_EQ(write_abc(longest).step, ReplaceStep::done) << longest.size() << " bytes";
    EXPECT_EQ(file_bytes(longest.c_str()), "abc");
    const ReplaceResult refused = write_abc(folder + "/abc.png");
    EXPECT_NE(refused.step, ReplaceStep::done);
    EXPECT_EQ(refused.error, ENAMETOOLONG);
}

} // namespace
