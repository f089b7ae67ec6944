// The function store: what load_definitions takes from quadvx.def, what save_definitions writes
// into it, and function_defined. The faults around the file are in definitions_faults_test.cpp.
#include "expr/function_store.h"
#include "tests/unit/definitions_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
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

TEST_F(FunctionStore, FunctionDefinedLooksAtTheCurrentSlot) {
    copy_text(function_slots[0], "x");
    EXPECT_TRUE(function_defined());
    current_function = 1;
    EXPECT_FALSE(function_defined()) << "f2 is empty although f1 is defined";
    copy_text(function_slots[1], "y");
    EXPECT_TRUE(function_defined());
}

} // namespace
