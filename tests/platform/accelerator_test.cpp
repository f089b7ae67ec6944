// Accelerators of the main loop: characters and virtual keys, from any window, never inside a
// modal dialog.
#include "platform/accelerators.h"

#include "platform/dialog.h"
#include "platform/testing.h"
#include "test_window.h"

namespace {

// A character entry holds the control code that the key produces, which is the letter's place in
// the alphabet: Ctrl+F is 6 and Ctrl+T is 20. Code 13 is both Ctrl+M and Return, so either key
// gives command 519.
constexpr accelerator keys_table[] = {
    {accelerator_kind::virtual_key, key_f1, 517},
    {accelerator_kind::character, 6, 549},
    {accelerator_kind::character, 13, 519},
    {accelerator_kind::character, 20, 509},
};

constexpr dialog_control one_button[] = {
    {control_kind::toolkit_button, 1, nullptr, 4, 4, 30, 14, button_default},
};
constexpr dialog_template small_dialog{
    970, "Small", "BorDlg", 0, 0, 60, 30, dialog_caption | dialog_system_menu, one_button};

// The dialog procedure is a plain function that can capture nothing, so its record lives in a
// static. It outlives a test, which is why SetUp clears it.
std::vector<int>& dialog_commands() {
    static std::vector<int> list;
    return list;
}

std::int32_t small_procedure(window_handle d, std::uint32_t message, std::uint16_t word,
                             std::int32_t) {
    // Recorded whatever the number is, so a 509 that wrongly reached the dialog would show up in
    // the list.
    if (message == msg_command) dialog_commands().push_back(word);
    if (message == msg_command && word == 1) end_dialog(d, 0);
    return message == msg_init_dialog;
}

class AcceleratorTest : public window_fixture {
protected:
    void SetUp() override {
        window_fixture::SetUp();
        register_accelerators(150, keys_table);
        register_dialog(small_dialog);
        dialog_commands().clear();
    }
    std::vector<int> commands_to(window_handle w) {
        std::vector<int> out;
        for (const received_message& m : received())
            if (m.window == w && m.message == msg_command) out.push_back(m.word);
        return out;
    }
    // Runs the main loop with the table, doing what while it runs.
    void in_main_loop(window_handle target, std::function<void()> what) {
        // Queued before the loop starts, because run_message_loop gives control back only once
        // post_quit has run. The tests' lambdas may therefore capture their locals by reference.
        soon([what] {
            what();
            post_quit(0);
        });
        run_message_loop(load_accelerators(150), target);
    }
};

TEST_F(AcceleratorTest, KeysOfAnyWindowReachTheMainWindow) {
    window_handle main = open();
    window_handle graph = open(100, 80, main);
    in_main_loop(main, [&] {
        press_keys(main, "Ctrl+T");
        press_keys(main, "Ctrl+K"); // not in the table
        press_keys(graph, "F1");
        press_keys(graph, "Return");
        press_keys(main, "Ctrl+M");
        press_keys(graph, "Ctrl+F");
    });
    // In order of the presses: Ctrl+T 509, F1 517, Return 519, Ctrl+M 519, Ctrl+F 549. Ctrl+K adds
    // nothing.
    EXPECT_EQ(commands_to(main), (std::vector<int>{509, 517, 519, 519, 549}));
    EXPECT_TRUE(commands_to(graph).empty());
    EXPECT_EQ(count_of(msg_char, main), 1) << "Ctrl+K arrives as its character";
}

TEST_F(AcceleratorTest, NoTranslationInsideAModalDialog) {
    window_handle main = open();
    test_on_message() = [](window_handle w, std::uint32_t message, std::uint16_t word) {
        if (message == msg_command && word == 600) run_dialog(970, w, small_procedure);
    };
    ui_script script;
    // While the dialog is open, Ctrl+T is pressed once at the main window and once at the dialog.
    // Neither press may give 509 in either list.
    script.dialog(970)
        .then([&](window_handle) { press_keys(main, "Ctrl+T"); })
        .keys("Ctrl+T")
        .press(1);
    in_main_loop(main, [&] {
        send_command(main, 600);
        press_keys(main, "Ctrl+T"); // the dialog is gone: translated again
    });
    EXPECT_EQ(commands_to(main), (std::vector<int>{600, 509}));
    EXPECT_EQ(dialog_commands(), (std::vector<int>{1}));
}

TEST_F(AcceleratorTest, UnknownTablesTranslateNothing) {
    EXPECT_FALSE(load_accelerators(151));
    // Character 20 is in table 150, so the 0 comes from the empty handle. The next check has the
    // table but asks for the wrong kind: kind and code must both match.
    EXPECT_EQ(find_accelerator({}, accelerator_kind::character, 20), 0);
    EXPECT_EQ(find_accelerator(load_accelerators(150), accelerator_kind::virtual_key, 20), 0);
}

} // namespace
