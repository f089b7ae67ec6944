#include "app/function_store.h"
#include "tests/unit/definitions_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using FunctionStore = ScratchDirectory;

struct LoadCase {
    const char* what;
    std::string file;
    std::string f1, f2;
};

TEST_F(FunctionStore, LoadsWhatTheFileHolds) {
    const std::string f2_part(40, 'b');
    const LoadCase cases[] = {
        {"both texts", definitions("2*x +1", "sin(x)"), "2*x +1", "sin(x)"},
        {"only f2", definitions("", "x*y"), "", "x*y"},
        {"filler behind the texts", definitions("x", "y").replace(2, 5, "junk!"), "x", "y"},
        {"300 bytes", std::string(definitions("x", "")).replace(260, 260, f2_part), "x", f2_part},
        {"260 bytes", definitions("ln x", "y").substr(0, 260), "ln x", ""},
        {"empty", "", "", ""},
        {"blocks without NUL", std::string(520, 'a'), std::string(259, 'a'), std::string(259, 'a')},
        {"longer than 520 bytes", definitions("x", "y") + "more", "x", "y"},
    };
    for (const LoadCase& c : cases) {
        std::memset(function_slots, '#', sizeof function_slots);
        write_file(definitions_file_name, c.file);
        load_definitions();
        EXPECT_EQ(std::string(function_slots[0]), c.f1) << c.what;
        EXPECT_EQ(std::string(function_slots[1]), c.f2) << c.what;
    }
}

TEST_F(FunctionStore, BytesTheFileDoesNotSupplyAreZero) {
    write_file(definitions_file_name, definitions("x", std::string(40, 'b')).substr(0, 300));
    std::memset(function_slots, '#', sizeof function_slots);
    load_definitions();
    for (std::size_t i = 40; i < text_capacity; ++i) ASSERT_EQ(function_slots[1][i], '\0') << i;
}

TEST_F(FunctionStore, MissingOrUnreadableFileChangesNothing) {
    load_definitions();
    EXPECT_EQ(function_slots[0][0], '\0');
    EXPECT_EQ(function_slots[1][0], '\0');
    ASSERT_EQ(mkdir(definitions_file_name, 0755), 0); // opens, but cannot be read
    copy_text(function_slots[0], "x");
    load_definitions();
    EXPECT_STREQ(function_slots[0], "x");
    EXPECT_EQ(function_slots[1][0], '\0');
}

TEST_F(FunctionStore, SaveAndLoadRoundTrip) {
    const std::string longest(259, '1');
    copy_text(function_slots[0], longest.c_str());
    copy_text(function_slots[1], "x**2");
    std::memcpy(function_slots[1] + 5, "stale", 5); // behind the terminator: not written
    ASSERT_EQ(save_definitions().outcome, SaveOutcome::saved);
    EXPECT_EQ(file_bytes(definitions_file_name), definitions(longest, "x**2"));

    std::memset(function_slots, 0, sizeof function_slots);
    load_definitions();
    EXPECT_EQ(std::string(function_slots[0]), longest);
    EXPECT_STREQ(function_slots[1], "x**2");
    EXPECT_EQ(directory_listing(), std::vector<std::string>{"./quadvx.def"}) << "no leftovers";
}

TEST_F(FunctionStore, SaveWithOnlyF2Defined) {
    copy_text(function_slots[1], "sin(x)");
    ASSERT_EQ(save_definitions().outcome, SaveOutcome::saved);
    std::string bytes = file_bytes(definitions_file_name);
    ASSERT_EQ(bytes.size(), 520u);
    EXPECT_EQ(bytes[0], '\0');
    copy_text(function_slots[0], "leftover");
    std::memset(function_slots[1], 0, text_capacity);
    load_definitions();
    EXPECT_EQ(function_slots[0][0], '\0');
    EXPECT_STREQ(function_slots[1], "sin(x)");
}

TEST_F(FunctionStore, SaveWithNothingDefinedWritesNothing) {
    EXPECT_EQ(save_definitions().outcome, SaveOutcome::nothing_defined);
    EXPECT_FALSE(fs::exists(definitions_file_name));
    const std::string earlier = definitions("x", "y");
    write_file(definitions_file_name, earlier);
    EXPECT_EQ(save_definitions().outcome, SaveOutcome::nothing_defined);
    EXPECT_EQ(file_bytes(definitions_file_name), earlier);
}

// Each failure leaves the directory as it was before the save and tells why.
struct FailureCase {
    const char* what;
    int error;                           // the errno that the reason must name
    std::function<void()> arrange, undo; // around the save alone
    bool earlier_file;                   // a quadvx.def that must survive byte for byte
};

TEST_F(FunctionStore, FailedSavesReportAndKeepTheEarlierFile) {
    rlimit saved_limit{};
    void (*saved_handler)(int) = SIG_DFL;
    const FailureCase cases[] = {
        {"write cut short by a file-size limit", EFBIG,
         [&] {
             saved_handler = std::signal(SIGXFSZ, SIG_IGN);
             saved_limit = lowered(RLIMIT_FSIZE, 100);
         },
         [&] {
             setrlimit(RLIMIT_FSIZE, &saved_limit);
             std::signal(SIGXFSZ, saved_handler);
         },
         true},
        {"no file can be opened", EMFILE,
         [&] {
             int lowest_free = dup(0);
             close(lowest_free);
             saved_limit = lowered(RLIMIT_NOFILE, static_cast<rlim_t>(lowest_free));
         },
         [&] { setrlimit(RLIMIT_NOFILE, &saved_limit); }, true},
        {"quadvx.def is a folder", EISDIR,
         [] {
             fs::remove(definitions_file_name);
             fs::create_directory(definitions_file_name);
             write_file("quadvx.def/inside", "kept");
         },
         [] {}, false},
    };
    const std::string earlier = definitions("2*x", "x**2");
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(definitions_file_name, earlier);
        copy_text(function_slots[0], "new f1");
        const auto before = directory_listing();
        c.arrange();
        SaveResult result = save_definitions();
        c.undo();
        EXPECT_EQ(result.outcome, SaveOutcome::failed);
        EXPECT_NE(std::strstr(result.reason, std::strerror(c.error)), nullptr) << result.reason;
        EXPECT_NE(std::strstr(result.reason, "quadvx.def"), nullptr) << result.reason;
        EXPECT_EQ(directory_listing(), before) << "the temporary file is gone";
        if (c.earlier_file) {
            EXPECT_EQ(file_bytes(definitions_file_name), earlier);
        }
        fs::remove_all(definitions_file_name);
    }
}

TEST_F(FunctionStore, SaveIntoARemovedDirectoryFails) {
    copy_text(function_slots[0], "x");
    ASSERT_EQ(rmdir(directory_.c_str()), 0); // the current directory is gone
    SaveResult result = save_definitions();
    EXPECT_EQ(result.outcome, SaveOutcome::failed);
    EXPECT_NE(std::strstr(result.reason, std::strerror(ENOENT)), nullptr) << result.reason;
}

TEST_F(FunctionStore, FunctionDefinedLooksAtTheCurrentSlot) {
    copy_text(function_slots[0], "x");
    EXPECT_TRUE(function_defined());
    current_function = 1;
    EXPECT_FALSE(function_defined()) << "f2 is empty although f1 is defined";
    copy_text(function_slots[1], "y");
    EXPECT_TRUE(function_defined());
}

} // namespace
