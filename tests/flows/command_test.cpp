// The command table of the main window: the guards, the settings each command presets, the
// dialogs it opens, the default handling, Exit and the close box.
#include "flow_fixture.h"

#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "methods/approximation.h"
#include "methods/data_points.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/program_messages.h"

namespace {

// A value no command presets, to see which ones do.
constexpr std::int16_t untouched = 9;

// Starts the main window for each test and puts the sentinel 9 in the two settings that commands
// preset, ApproxKind and points_from_keyboard. A test can then tell a setting a command wrote from
// one it left alone.
class CommandTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start_main_window();
        // Set after start_main_window, so that whatever the start leaves in these settings is
        // overwritten and a 9 read later means that no command wrote there.
        ApproxKind = untouched;
        points_from_keyboard = untouched;
    }
};

TEST_F(CommandTest, GuardedCommandsNeedTheCurrentFunction) {
    define(1, "x"); // f2 is defined, f1 (the current function) is not
    for (int id : {cmd_evaluate, button_evaluate, cmd_function_graph, button_function_graph,
                   cmd_differential_equation, button_differential_equation,
                   cmd_interpolate_entry_function, cmd_integration, button_integration}) {
        SCOPED_TRACE(id);
        // A new script for each id, so the count of one message box below belongs to this command
        // alone.
        ui_script script;
        script.message_box("Quadrivex", not_defined_text);
        send_command(main, id);
        ASSERT_EQ(script.message_boxes().size(), 1u);
        expect_warning_box(script.message_boxes()[0], main);
        // The guard has to come before the presets: cmd_function_graph, for one, would otherwise
        // leave 0 in ApproxKind and 1 in points_from_keyboard.
        EXPECT_EQ(ApproxKind, untouched) << "nothing else happens";
        EXPECT_EQ(points_from_keyboard, untouched);
    }
}

TEST_F(CommandTest, DialogCommandsOpenTheirDialogOverTheMainWindow) {
    define(0, "x");
    struct Case {
        int command;
        int dialog;
        bool from_menu;
    };
    const Case cases[] = {
        {cmd_define_function, dlg_define_function, true},
        {button_define_function, dlg_define_function, false},
        {cmd_evaluate, dlg_evaluate, true},
        {button_evaluate, dlg_evaluate, false},
        {cmd_about, dlg_about, true},
        {button_about, dlg_about, false},
        {cmd_function_select, dlg_function_select, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ui_script script;
        script.dialog(c.dialog)
            .then([&](window_handle d) { EXPECT_EQ(window_owner(d), main); })
            .keys("Escape");
        // Menu ids are chosen through the menu itself; button ids are sent to the window directly
        // as commands.
        if (c.from_menu)
            choose_menu_item(main, c.command);
        else
            send_command(main, c.command);
    }
    // Escape left the Define Function dialog twice, by menu and by button, and f1 keeps its text.
    EXPECT_STREQ(function_slots[0], "x");
}

// The graph's and the methods' commands preset what they preset, then open their first dialog
// over the main window.
TEST_F(CommandTest, CommandsPresetTheirSettingsAndOpenTheirFirstDialog) {
    // Several of these commands are guarded; without a text in f1 they would stop at the message
    // and never reach their dialog.
    define(0, "x");
    struct Case {
        int command;
        // The values expected once the command has run. A field of untouched demands that the
        // command leave that setting alone: cmd_straight_line gives 1 here and keeps the 9 in
        // points_from_keyboard.
        std::int16_t approx_kind;
        std::int16_t from_keyboard;
        int dialog;
    };
    const Case cases[] = {
        {cmd_function_graph, 0, 1, dlg_scale},
        {button_function_graph, 0, 1, dlg_scale},
        {cmd_differential_equation, 0, untouched, dlg_tolerance},
        {button_differential_equation, 0, untouched, dlg_tolerance},
        {cmd_interpolate_entry_function, untouched, untouched, dlg_interpolation},
        {cmd_interpolate_keyboard, untouched, 1, dlg_point_count},
        {cmd_interpolate_mouse, untouched, 0, dlg_point_count},
        {button_interpolate_mouse, untouched, 0, dlg_point_count},
        {cmd_best_fit, 0, untouched, dlg_approximation},
        {button_best_fit, 0, untouched, dlg_approximation},
        {cmd_straight_line, 1, untouched, dlg_approximation},
        {cmd_parabola, 2, untouched, dlg_approximation},
        {cmd_exponential, 3, untouched, dlg_approximation},
        {cmd_power, 4, untouched, dlg_approximation},
        {cmd_rational, 5, untouched, dlg_approximation},
        {cmd_integration, 0, untouched, dlg_tolerance},
        {button_integration, 0, untouched, dlg_tolerance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Reset for each row, or the row before could hide a mistake: cmd_function_graph leaves 0
        // in ApproxKind, so button_function_graph would pass without writing its own 0.
        ApproxKind = untouched;
        points_from_keyboard = untouched;
        ui_script script;
        script.dialog(c.dialog)
            .then([&](window_handle d) {
                // Checked while the dialog is open, which proves that the presets are made before
                // it appears.
                EXPECT_EQ(window_owner(d), main);
                EXPECT_EQ(ApproxKind, c.approx_kind);
                EXPECT_EQ(points_from_keyboard, c.from_keyboard);
            })
            .keys("Escape");
        send_command(main, c.command);
        // Checked again after Escape: cancelling the dialog doesn't put the old settings back.
        EXPECT_EQ(ApproxKind, c.approx_kind);
        EXPECT_EQ(points_from_keyboard, c.from_keyboard);
    }
}

TEST_F(CommandTest, MouseInterpolationDoesNothingWhileTheMouseWindowIsOpen) {
    // Only the flag is set and no mouse window is created, so the flag alone must hold the command
    // back, before it presets points_from_keyboard to 0.
    mouse_window_open = 1;
    ui_script script; // any dialog or message would fail the test
    send_command(main, cmd_interpolate_mouse);
    send_command(main, button_interpolate_mouse);
    EXPECT_EQ(points_from_keyboard, untouched);
}

TEST_F(CommandTest, OtherIdsGoToTheDefaultHandling) {
    // With f1 defined, the message for an undefined function can't be what keeps these ids from
    // acting.
    define(0, "x");
    ui_script script; // any dialog or message would fail the test
    choose_menu_item(main, cmd_right_part);
    for (int id : {507, 520, 521, 523, 525, 530, 531, 532, 544, 545, 546, 547, 548, 550, 551})
        send_command(main, id);
    EXPECT_TRUE(script.help_requests().empty());
    EXPECT_TRUE(script.started_programs().empty());
    EXPECT_EQ(ApproxKind, untouched);
    EXPECT_EQ(points_from_keyboard, untouched);
    EXPECT_STREQ(function_slots[0], "x");
    EXPECT_TRUE(is_window_visible(main));
}

TEST_F(CommandTest, ExitEndsTheLoopAtOnceAndKeepsTheWindow) {
    for (int id : {cmd_exit, button_exit}) {
        SCOPED_TRACE(id);
        // Sent before the loop runs, so the request to quit must wait until the loop starts. The
        // window must outlive the first pass, as the second sends button_exit to it.
        send_command(main, id);
        EXPECT_EQ(run_main_loop(nullptr, false), 0) << "the loop returns at once with code 0";
        EXPECT_TRUE(is_window(main));
    }
}

TEST_F(CommandTest, ClosingTheMainWindowEndsTheLoop) {
    // The close box is clicked from inside the running loop. Unlike Exit, this destroys the window
    // as well as ending the loop with code 0.
    const int code = run_main_loop([this] { click_close_box(main); }, false);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(is_window(main));
}

} // namespace
