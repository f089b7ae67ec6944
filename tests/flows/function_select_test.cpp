// The Function select dialog: it shows the current function, OK makes the ticked one current,
// Escape and the close box change nothing, and a dialog that cannot open is reported.
#include "flow_fixture.h"

#include "expr/function_store.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

#include "ui/program_messages.h"
#include <vector>

namespace {

// Drives the Function select dialog through the real main window and checks which function is
// current afterwards. Each test first queues its steps in a ui_script, then sends the command that
// opens the dialog, so the steps run while send_command is at work. The program's global
// current_function is both the input, set directly before the command, and the result read after
// it.
class FunctionSelectTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start_main_window();
    }
};

TEST_F(FunctionSelectTest, OkTakesTheTickedFunctionAndCancelKeepsTheCurrentOne) {
    enum class Action { ok, tick_f1_ok, tick_f2_ok, escape, close_box };
    struct Case {
        std::int16_t before;
        Action action;
        std::int16_t after;
    };
    const Case cases[] = {
        {1, Action::escape, 1},     {1, Action::close_box, 1}, {1, Action::tick_f1_ok, 0},
        {0, Action::tick_f2_ok, 1}, {0, Action::ok, 0},        {1, Action::ok, 1},
        {0, Action::escape, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from f" << c.before + 1 << ", action " << int(c.action));
        current_function = c.before;
        ui_script script;
        dialog_step& step = script.dialog(dlg_function_select)
                                .expect_checked(select_f1_radio, c.before == 0)
                                .expect_checked(select_f2_radio, c.before == 1);
        switch (c.action) {
        case Action::ok: step.press(id_ok); break;
        case Action::tick_f1_ok: step.tick(select_f1_radio).press(id_ok); break;
        case Action::tick_f2_ok: step.tick(select_f2_radio).press(id_ok); break;
        // Ticks both buttons in turn, ending on f2. Starting from f1, the dialog closes with f2
        // ticked, and current_function must still be 0.
        case Action::escape: step.tick(select_f1_radio).tick(select_f2_radio).keys("Escape"); break;
        // The case using this starts from f2, so the tick on f1 is a real change that closing must
        // drop.
        case Action::close_box: step.tick(select_f1_radio).close_box(); break;
        }
        send_command(main, cmd_function_select);
        EXPECT_EQ(current_function, c.after);
    }
}

// Pixels of the highlight's blue in the box of a radio button (dialog units 6, top, 49 x 10):
// the focus mark, which no other part of the dialog draws.
int focus_mark_pixels(window_handle dialog, int top) {
    int count = 0;
    // Two pixels to a dialog unit: left 6 becomes 12, width 49 becomes 98 and height 10 becomes
    // 20. A top of 8 covers rows 16 to 35 and a top of 21 rows 42 to 61, so the two boxes do not
    // overlap.
    for (int y = 2 * top; y < 2 * (top + 10); ++y) {
        for (int x = 12; x < 12 + 98; ++x) {
            const colour c = client_pixel(dialog, x, y);
            // Greys have equal red and blue and are not counted; the margin of 40 also leaves out
            // faint tints.
            count += blue_of(c) > red_of(c) + 40;
        }
    }
    return count;
}

TEST_F(FunctionSelectTest, TheFocusMarkIsOnTheTickedButtonAndTheArrowsMoveIt) {
    struct Case {
        std::int16_t before;
        std::vector<const char*> keys; // before the last key, Return
        std::int16_t after;
    };
    // With two buttons, Down twice from f1 goes to f2 and wraps back to f1. The cases without keys
    // check that Return alone keeps the function.
    const Case cases[] = {
        {1, {}, 1},
        {0, {}, 0},
        {0, {"Down"}, 1},
        {1, {"Up"}, 0},
        {0, {"Space"}, 0},
        {1, {"Space"}, 1},        // Space keeps what is ticked
        {0, {"Down", "Down"}, 0}, // round the group
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from f" << c.before + 1 << ", " << c.keys.size() << " keys");
        current_function = c.before;
        ui_script script;
        dialog_step& step = script.dialog(dlg_function_select);
        // Only queues a check; the inner function runs later, with the dialog open. It holds k by
        // value because the parameter is gone by then.
        auto focus_on = [&step](std::int16_t k) {
            step.then([k](window_handle d) {
                const int ticked = k == 0 ? select_f1_radio : select_f2_radio;
                EXPECT_EQ(get_focus(), get_dialog_item(d, ticked));
                EXPECT_TRUE(is_dialog_button_checked(d, ticked));
                // 8 and 21 are the tops of the f1 and f2 buttons in dialog units. The second check
                // swaps them, so a mark drawn on both buttons fails.
                EXPECT_GT(focus_mark_pixels(d, k == 0 ? 8 : 21), 0) << "a visible focus mark";
                EXPECT_EQ(focus_mark_pixels(d, k == 0 ? 21 : 8), 0) << "none on the other";
            });
        };
        // Checked before the keys as well as after, so the opening focus is tested too, not just
        // the result of the arrows.
        focus_on(c.before);
        for (const char* key : c.keys) step.keys(key);
        focus_on(c.after);
        step.keys("Return");
        send_command(main, cmd_function_select);
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(current_function, c.after);
    }
}

TEST_F(FunctionSelectTest, AnEmptyCurrentFunctionIsNotDefinedAlthoughTheOtherIs) {
    // SetUp emptied both slots, so f2 stays empty. Evaluating after f2 is selected must give the
    // message rather than fall back on f1.
    define(0, "x");
    ui_script script;
    script.dialog(dlg_function_select).tick(select_f2_radio).press(id_ok);
    script.message_box("Quadrivex", not_defined_text);
    send_command(main, cmd_function_select);
    send_command(main, cmd_evaluate);
}

TEST_F(FunctionSelectTest, ADialogThatCannotOpenIsReported) {
    // Two controls share the id 1, which is what keeps this dialog from opening.
    constexpr dialog_control duplicate[] = {
        {control_kind::toolkit_button, 1, nullptr, 0, 0, 10, 10},
        {control_kind::toolkit_button, 1, nullptr, 10, 0, 10, 10},
    };
    const dialog_template broken{
        dlg_function_select, "Function select", "BorDlg", 0, 0, 59, 68, 0, duplicate};
    // Takes the real dialog's id, so the ordinary command meets the broken template.
    register_dialog(broken);
    // Starts from f2, so that a failure path which reset the choice to 0 would show.
    current_function = 1;
    ui_script script;
    script.message_box("Quadrivex", dialog_failure_text);
    send_command(main, cmd_function_select);
    // Puts the real template back before the checks, since a failing ASSERT_EQ leaves the test at
    // once.
    register_dialog(function_select_template);
    EXPECT_EQ(current_function, 1);
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(script.message_boxes().size(), 1u);
    expect_warning_box(script.message_boxes()[0], main);
}

} // namespace
