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

} // namespace
