// The accelerators of table 150 in the main loop: from the main window and from any other
// window of the program, and never inside a modal dialog.
#include "flow_fixture.h"

#include "methods/data_points.h"
#include "platform/help.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/program_messages.h"

namespace {

class AcceleratorTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start_main_window();
    }
};

TEST_F(AcceleratorTest, KeysStartTheirCommandsFromEveryWindow) {
    struct Case {
        const char* keys;
        bool on_other_window; // a window of the program other than the main window has the focus
        int dialog;           // the dialog that opens, or 0
        const char* message;  // the message shown, or null
        bool help_index;      // QUADVX.HLP's index is requested
        std::int16_t from_keyboard;
    };
    constexpr std::int16_t untouched = 9;
    const Case cases[] = {
        {"Ctrl+T", false, dlg_point_count, nullptr, false, 1}, // keyboard interpolation
        {"Ctrl+K", false, dlg_point_count, nullptr, false, 1}, // the key the menu shows
        {"Ctrl+K", true, dlg_point_count, nullptr, false, 1},
        {"Return", false, dlg_point_count, nullptr, false, 0}, // mouse interpolation
        {"Ctrl+M", false, dlg_point_count, nullptr, false, 0},
        {"Return", true, dlg_point_count, nullptr, false, 0},
        {"Ctrl+G", false, 0, not_defined_text, false, untouched},
        {"Ctrl+F", false, dlg_function_select, nullptr, false, untouched},
        {"Ctrl+F", true, dlg_function_select, nullptr, false, untouched},
        {"F1", false, 0, nullptr, true, untouched},
        {"F1", true, 0, nullptr, true, untouched},
    };
    const window_handle other = open_stand_in_window(main);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys << (c.on_other_window ? " on another" : ""));
        points_from_keyboard = untouched;
        ui_script script;
        if (c.dialog) script.dialog(c.dialog).keys("Escape");
        if (c.message) script.message_box("Quadrivex", c.message);
        run_main_loop([&] { press_keys(c.on_other_window ? other : main, c.keys); });
        EXPECT_EQ(points_from_keyboard, c.from_keyboard);
        ASSERT_EQ(script.help_requests().size(), c.help_index ? 1u : 0u);
        if (c.help_index) {
            EXPECT_EQ(script.help_requests()[0].book, "QUADVX.HLP");
            EXPECT_EQ(script.help_requests()[0].owner, main);
        }
    }
    destroy_window(other);
}

TEST_F(AcceleratorTest, KeysDoNothingInsideAModalDialog) {
    ui_script script;
    script.dialog(dlg_function_select)
        .then([this](window_handle) {
            for (const char* keys : {"Ctrl+T", "F1", "Ctrl+M", "Ctrl+G", "Ctrl+F"})
                press_keys(main, keys);
        })
        .keys("Ctrl+T")
        .keys("F1")
        .keys("Ctrl+F")
        .expect_open()
        .press(id_ok);
    run_main_loop([this] { press_keys(main, "Ctrl+F"); });
    // F1 is not the accelerator of the index there: in the dialog it asks for the dialog's page.
    ASSERT_EQ(script.help_requests().size(), 1u);
    EXPECT_EQ(script.help_requests()[0].request, help_context);
    EXPECT_EQ(script.help_requests()[0].context, unsigned(commands_context));
    EXPECT_TRUE(script.message_boxes().empty());
}

} // namespace
