// Save Functions: what quadvx.def holds afterwards, the not-defined message, a failed write
// reported with its reason, a read-only file left as it is, permissions kept, and a restart
// that loads what was saved.
#include "flow_fixture.h"

#include "expr/function_store.h"
#include "resources/resource_ids.h"
#include "ui/program_messages.h"

#include <filesystem>
#include <unistd.h>

namespace {

// The main window is opened before each test, because the commands are sent to it and the warning
// boxes are expected to have it as their owner.
class SaveTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start_main_window();
    }
};

// One slot as the file holds it: the text padded with zero bytes to text_capacity. An empty text
// still gives text_capacity bytes, so two results joined, f1 first, make up the whole expected
// file.
std::string slot_bytes(const char* text) {
    std::string bytes(text);
    bytes.resize(text_capacity, '\0');
    return bytes;
}

TEST_F(SaveTest, BothSlotsAreWrittenAndNothingDefinedWritesNothing) {
    struct Case {
        const char* f1;
        const char* f2;
        bool message;
        std::string file;
    };
    const std::string old_file = "an earlier file";
    const Case cases[] = {
        {"", "", true, old_file},
        {"", "2*y", false, slot_bytes("") + slot_bytes("2*y")},
        {"x+1", "", false, slot_bytes("x+1") + slot_bytes("")},
        {"x+1", "sin x", false, slot_bytes("x+1") + slot_bytes("sin x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "f1 '" << c.f1 << "', f2 '" << c.f2 << "'");
        write_file("quadvx.def", old_file);
        define(0, c.f1);
        define(1, c.f2);
        ui_script script;
        if (c.message) script.message_box("Quadrivex", not_defined_text);
        // The row with both texts empty goes through the button's id and the other three through
        // cmd_save_functions, so both ids are exercised.
        send_command(main, c.f1[0] || c.f2[0] ? cmd_save_functions : button_save_functions);
        EXPECT_EQ(read_file("quadvx.def"), c.file);
        if (c.message) {
            ASSERT_EQ(script.message_boxes().size(), 1u);
            expect_warning_box(script.message_boxes()[0], main);
        }
    }
}

TEST_F(SaveTest, AFailedWriteSaysWhyAndLosesNothing) {
    std::filesystem::create_directory(directory / "quadvx.def"); // cannot be replaced by a file
    define(0, "x+1");
    ui_script script;
    script.message_box("Quadrivex", "");
    send_command(main, cmd_save_functions);
    ASSERT_EQ(script.message_boxes().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the system's reason after the colon is left open.
    EXPECT_EQ(script.message_boxes()[0].text.rfind("Can't replace quadvx.def: ", 0), 0u)
        << script.message_boxes()[0].text;
    expect_warning_box(script.message_boxes()[0], main);
    EXPECT_TRUE(std::filesystem::is_directory(directory / "quadvx.def"));
    EXPECT_STREQ(function_slots[0], "x+1");
}

TEST_F(SaveTest, AReadOnlyFileIsLeftAndAReplacedOneKeepsItsPermissions) {
    namespace fs = std::filesystem;
    using p = fs::perms;
    const bool root = geteuid() == 0;
    struct Case {
        p mode;
        bool read_only;
    };
    // The first two modes have no write bit at all and are expected to be refused for root too; in
    // the last one only the group and others may write, so the result depends on who runs the
    // test.
    const Case cases[] = {
        {p::owner_read | p::group_read | p::others_read, true},
        {p::owner_read, true},
        {p::owner_read | p::owner_write, false},
        {p::owner_read | p::owner_write | p::group_read | p::group_write, false},
        // no write bit for its owner: read-only to the owner, while root may write it
        {p::owner_read | p::group_write | p::others_write, !root},
    };
    const fs::path file = directory / "quadvx.def";
    const std::string old_file = slot_bytes("old") + slot_bytes("");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << int(c.mode));
        // The case before may have left a file that cannot be opened for writing. Removing it
        // needs write permission on the directory only, and the new file is written before its
        // mode is set.
        fs::remove(file);
        write_file("quadvx.def", old_file);
        fs::permissions(file, c.mode);
        define(0, "x+1");
        ui_script script;
        if (c.read_only)
            script.message_box("Quadrivex",
                               "quadvx.def is read-only: the functions were not saved.");
        send_command(main, cmd_save_functions);
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(read_file("quadvx.def"),
                  c.read_only ? old_file : slot_bytes("x+1") + slot_bytes(""));
        // The mode must match bit for bit, so a replacement that came out with the process's
        // default permissions would fail here.
        EXPECT_EQ(fs::status(file).permissions(), c.mode);
    }
    fs::permissions(file, p::owner_all);
}

TEST_F(SaveTest, TheNextStartLoadsWhatWasSavedNotWhatWasLeftUnsaved) {
    define(1, "2*y");
    send_command(main, cmd_save_functions);
    // This changes the slot in memory only, so the 2*y found after the restart can have come only
    // from the file.
    define(1, "3*y");
    send_command(main, cmd_exit);
    EXPECT_EQ(run_main_loop(nullptr, false), 0);
    close_main_window();
    start_main_window();
    EXPECT_STREQ(function_slots[0], "");
    EXPECT_STREQ(function_slots[1], "2*y");
}

} // namespace
