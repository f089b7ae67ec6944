// The help commands: which book and page each asks for, owned by the main window, and that
// the compiled books answer those requests.
#include "flow_fixture.h"

#include "platform/help.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

namespace {

// The help commands go to the main window, which must also be the owner named in each request, so
// it is started for each test.
class HelpTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start_main_window();
    }
};

// A command together with the book, request and context number it must lead to.
struct HelpCase {
    int command;
    const char* book;
    int request;
    unsigned context;
};

constexpr HelpCase help_cases[] = {
    {cmd_help_index, "QUADVX.HLP", help_index, 0},
    {button_help_index, "QUADVX.HLP", help_index, 0},
    {cmd_using_help, "WINHELP.HLP", help_index, 0},
    {cmd_hints, "QUADVX.HLP", help_context, 552},
};

TEST_F(HelpTest, EachHelpCommandAsksForItsPage) {
    for (const HelpCase& c : help_cases) {
        SCOPED_TRACE(c.command);
        // A fresh script for each command, so the list of requests holds this command's alone.
        ui_script script;
        send_command(main, c.command);
        ASSERT_EQ(script.help_requests().size(), 1u);
        const recorded_help& help = script.help_requests()[0];
        EXPECT_EQ(help.owner, main);
        EXPECT_EQ(help.book, c.book);
        EXPECT_EQ(help.request, c.request);
        EXPECT_EQ(help.context, c.context);
    }
}

TEST_F(HelpTest, TheCompiledBooksHoldTheRequestedPages) {
    ui_script script;
    // Requests are now really carried out, so a viewer window opens.
    script.carry_out_programs_and_help();
    for (const HelpCase& c : help_cases) {
        SCOPED_TRACE(c.command);
        send_command(main, c.command);
        // The command itself returns no result to check, so the same request is made again
        // directly for its answer.
        EXPECT_TRUE(open_help(main, c.book, c.request, c.context)) << "the page exists";
        EXPECT_EQ(window_owner(help_viewer_window()), main);
    }
    char caption[64];
    get_window_text(help_viewer_window(), caption, sizeof caption);
    // The table ends with the hints command, so its page is the one still showing.
    EXPECT_STREQ(caption, "Hints!");
    destroy_window(help_viewer_window());
}

// F1 in a dialog asks for the page of the dialog's command, owned by the main window: a dialog
// of one command names its page, the error bound and a data point take the page of the command
// that opened them. The dialog stays open.
TEST_F(HelpTest, F1InADialogAsksForThePageOfItsCommand) {
    define(0, "x");
    struct Case {
        int command;
        int dialog; // where F1 is pressed
        int before; // a dialog accepted first with a count of 2, 0 for none
        unsigned context;
    };
    const Case cases[] = {
        {cmd_define_function, dlg_define_function, 0, formulas_context},
        {cmd_evaluate, dlg_evaluate, 0, commands_context},
        {cmd_function_graph, dlg_scale, 0, graphs_context},
        {cmd_function_select, dlg_function_select, 0, commands_context},
        {cmd_about, dlg_about, 0, contents_context},
        {cmd_integration, dlg_tolerance, 0, integration_context},
        {cmd_differential_equation, dlg_tolerance, 0, differential_context},
        {cmd_interpolate_keyboard, dlg_point_count, 0, interpolation_context},
        {cmd_interpolate_keyboard, dlg_point, dlg_point_count, interpolation_context},
        {cmd_straight_line, dlg_approximation, 0, approximation_context},
        {cmd_straight_line, dlg_point, dlg_approximation, approximation_context},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command * 1000 + c.dialog);
        ui_script script;
        if (c.before) script.dialog(c.before).type(count_field, "2").press(id_ok);
        script.dialog(c.dialog).keys("F1").expect_open().keys("Escape");
        send_command(main, c.command);
        ASSERT_EQ(script.help_requests().size(), 1u);
        const recorded_help& help = script.help_requests()[0];
        EXPECT_EQ(help.owner, main);
        EXPECT_EQ(help.book, "QUADVX.HLP");
        EXPECT_EQ(help.request, help_context);
        EXPECT_EQ(help.context, c.context);
    }
    ui_script script;
    script.carry_out_programs_and_help();
    for (unsigned context :
         {formulas_context, graphs_context, integration_context, differential_context,
          interpolation_context, approximation_context, commands_context, contents_context})
        EXPECT_TRUE(open_help(main, "QUADVX.HLP", help_context, context)) << context;
    destroy_window(help_viewer_window());
}

// The viewer opens beside the work: wholly on the screen at its right edge, its top below the
// main window's menu bar. Escape closes it, and the next viewer opens where the user left it.
TEST_F(HelpTest, TheViewerOpensBelowTheMenuBarAndEscapeClosesIt) {
    ui_script script;
    script.carry_out_programs_and_help();
    send_command(main, cmd_help_index);
    window_handle help = help_viewer_window();
    ASSERT_TRUE(help);
    const rect place = window_rect(help);
    const int bar_bottom = window_rect(main).bottom - client_rect(main).bottom;
    EXPECT_GE(place.top, bar_bottom) << "the menu bar stays in sight";
    EXPECT_GE(place.left, 0);
    EXPECT_LE(place.bottom, screen_height());
    EXPECT_LE(place.right, screen_width());
    EXPECT_GE(place.right, screen_width() - 16) << "at the right edge";

    press_keys_on_focus(help, "Escape");
    EXPECT_FALSE(is_window_visible(help));
    send_command(main, cmd_help_index);
    help = help_viewer_window();
    ASSERT_TRUE(help && is_window_visible(help)) << "a new request after Escape shows help";
    EXPECT_EQ(window_rect(help).left, place.left);
    EXPECT_EQ(window_rect(help).top, place.top);

    set_window_pos(help, z_order::keep, 40, 200, 0, 0, pos_keep_size);
    press_keys(help, "Escape");
    EXPECT_FALSE(is_window_visible(help));
    send_command(main, cmd_hints);
    help = help_viewer_window();
    ASSERT_TRUE(help);
    EXPECT_EQ(window_rect(help).left, 40) << "where the user left it";
    EXPECT_EQ(window_rect(help).top, 200);
    destroy_window(help);
}

} // namespace
