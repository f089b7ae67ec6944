// The function store: what load_definitions takes from quadvx.def, what save_definitions writes
// into it, and function_defined. The faults around the file are in definitions_faults_test.cpp.
#include "expr/function_store.h"
#include "tests/unit/definitions_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using FunctionStore = ScratchDirectory;

// What the file holds and the texts expected in the two slots after loading it.
struct LoadCase {
    const char* what;
    std::string file;
    std::string f1, f2;
};

TEST_F(FunctionStore, LoadsWhatTheFileHolds) {
    const std::string f2_part(40, 'b');
    // The file is two blocks of 260 bytes, f1 first, each text ending at its first NUL. A file
    // that ends early keeps what it supplies: 300 bytes give f1 and 40 bytes of f2. A block
    // without NUL is cut to 259 characters, since the last byte of a slot must hold the
    // terminator, and bytes beyond 520 are ignored.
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
        // Filling the slots with '#' first exposes a slot that loading leaves untouched, which
        // zeros would hide in the cases that expect an empty text.
        std::memset(function_slots, '#', sizeof function_slots);
        write_file(definitions_file_name, c.file);
        load_definitions();
        EXPECT_EQ(std::string(function_slots[0]), c.f1) << c.what;
        EXPECT_EQ(std::string(function_slots[1]), c.f2) << c.what;
    }
}

// A text with a byte that is not printable text is left undefined, its slot all zeros, and the
// one message names the slots; the blanks of a text file and any filler behind a text count
// for nothing.
TEST_F(FunctionStore, TextsThatAreNotPrintableAreLeftUndefinedWithOneMessage) {
    const char* const f1_message = "The text of f1 in quadvx.def holds bytes that are not "
                                   "printable characters.\nf1 is left undefined.";
    const char* const f2_message = "The text of f2 in quadvx.def holds bytes that are not "
                                   "printable characters.\nf2 is left undefined.";
    const char* const both_message = "The texts of f1 and f2 in quadvx.def hold bytes that are "
                                     "not printable characters.\nf1 and f2 are left undefined.";
    std::string binary(600, '\0');
    // The fixed seed gives the same bytes in each run, so a failure can be repeated. The values
    // run from 1 to 255, and the 600 bytes fill both blocks with some to spare.
    std::mt19937 random(8);
    for (char& c : binary) c = static_cast<char>(1 + random() % 255); // no NUL: 259 bytes each
    struct Case {
        const char* what;
        std::string file;
        std::string f1, f2;
        const char* message; // null: none
    };
    const Case cases[] = {
        {"blanks of a text file", definitions("2*x\t+1\n", "x\r\n"), "2*x\t+1\n", "x\r\n", nullptr},
        {"every printable character", definitions(" ~!(x)", "y"), " ~!(x)", "y", nullptr},
        {"binary filler behind the texts", definitions("x", "y").replace(3, 3, "\x01\xff\x7f"), "x",
         "y", nullptr},
        {"a control byte in f1", definitions("x\x01", "y"), "", "y", f1_message},
        {"DEL in f2", definitions("x", "y\x7f"), "x", "", f2_message},
        {"bytes above 127 in both", definitions("\xcf\x80", "x\xff"), "", "", both_message},
        {"random bytes", binary, "", "", both_message},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(function_slots, '#', sizeof function_slots);
        write_file(definitions_file_name, c.file);
        const LoadResult loaded = load_definitions();
        EXPECT_EQ(std::string(function_slots[0]), c.f1);
        EXPECT_EQ(std::string(function_slots[1]), c.f2);
        for (int k = 0; k < 2; ++k) {
            // In this table an expected text is empty only where its slot was refused, so
            // emptiness together with a message says which flags must be set.
            EXPECT_EQ(loaded.not_text[k], (k == 0 ? c.f1 : c.f2).empty() && c.message);
            if (loaded.not_text[k]) {
                // The whole slot is counted, not just its first byte: a lone terminator would
                // leave '#' or refused bytes behind it.
                EXPECT_EQ(std::count(function_slots[k], function_slots[k] + text_capacity, 0),
                          std::ptrdiff_t(text_capacity));
            }
        }
        // The old content shows that not_text_message empties the buffer when it has nothing to
        // report, rather than leaving it as it was.
        char message[text_capacity] = "stale";
        EXPECT_EQ(not_text_message(loaded, message, sizeof message), c.message != nullptr);
        EXPECT_STREQ(message, c.message ? c.message : "");
    }
}

TEST_F(FunctionStore, BytesTheFileDoesNotSupplyAreZero) {
    // 260 bytes of f1 and 40 of f2, so the file ends inside the second block. From index 40 on,
    // the slot must hold zeros in place of the '#' fill.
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
    // f1 gets a text first, so that a failed read which cleared the slots would be noticed.
    copy_text(function_slots[0], "x");
    load_definitions();
    EXPECT_STREQ(function_slots[0], "x");
    EXPECT_EQ(function_slots[1][0], '\0');
}

TEST_F(FunctionStore, SaveAndLoadRoundTrip) {
    // 259 characters is the longest text a slot of 260 bytes can hold beside its terminator.
    const std::string longest(259, '1');
    copy_text(function_slots[0], longest.c_str());
    copy_text(function_slots[1], "x**2");
    // The text takes indexes 0 to 3 and its NUL index 4. A save that copied the slot as raw bytes
    // would carry this remainder into the file and fail the comparison below.
    std::memcpy(function_slots[1] + 5, "stale", 5); // behind the terminator: not written
    ASSERT_EQ(save_definitions().outcome, SaveOutcome::saved);
    EXPECT_EQ(file_bytes(definitions_file_name), definitions(longest, "x**2"));

    // Cleared so that the texts checked next can only have come from the file.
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
    // Both blocks are written at full size even with f1 empty, which keeps f2 at the offset where
    // loading looks for it.
    ASSERT_EQ(bytes.size(), 520u);
    EXPECT_EQ(bytes[0], '\0');
    // An empty block in the file is a value too: loading must clear a text that f1 holds by then,
    // unlike a missing file, which changes nothing.
    copy_text(function_slots[0], "leftover");
    std::memset(function_slots[1], 0, text_capacity);
    load_definitions();
    EXPECT_EQ(function_slots[0][0], '\0');
    EXPECT_STREQ(function_slots[1], "sin(x)");
}

// Relies on both slots being empty when the test starts. The second half checks that saving then
// leaves an existing file byte for byte as it was, so earlier definitions are not lost.
TEST_F(FunctionStore, SaveWithNothingDefinedWritesNothing) {
    EXPECT_EQ(save_definitions().outcome, SaveOutcome::nothing_defined);
    EXPECT_FALSE(fs::exists(definitions_file_name));
    const std::string earlier = definitions("x", "y");
    write_file(definitions_file_name, earlier);
    EXPECT_EQ(save_definitions().outcome, SaveOutcome::nothing_defined);
    EXPECT_EQ(file_bytes(definitions_file_name), earlier);
}

// The first check relies on current_function being 0 at the start; only the slot it selects
// counts, whatever the other holds.
TEST_F(FunctionStore, FunctionDefinedLooksAtTheCurrentSlot) {
    copy_text(function_slots[0], "x");
    EXPECT_TRUE(function_defined());
    current_function = 1;
    EXPECT_FALSE(function_defined()) << "f2 is empty although f1 is defined";
    copy_text(function_slots[1], "y");
    EXPECT_TRUE(function_defined());
}

} // namespace
