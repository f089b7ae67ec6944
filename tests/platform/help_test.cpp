// The help viewer over registered books: index, topics by context number, links, and what it
// says for a missing book or topic.
#include "platform/help.h"

#include "platform/testing.h"
#include "platform/window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Registers a book of two small pages, asks for topics with open_help and reads what the viewer
// shows from the QTextBrowser of a visible top-level widget. A ui_script normally records help
// requests without showing them, so HelpTest tells its script to carry them out, while the last
// test leaves the script as it is. The viewer is destroyed after each HelpTest test, so that none
// starts with the page of another.
constexpr help_page pages[] = {
    {1, "index.html", "Contents",
     "<html><body><h1>Contents</h1><a href=\"hints.html\">Hints</a></body></html>"},
    {552, "hints.html", "Hints!",
     "<html><body><h1>Hints</h1><p>Drag the points.</p></body></html>"},
};
constexpr help_book book{"QUADVX.HLP", pages};

bool shows(const char* text) {
    return help_viewer_text().find(text) != std::string::npos;
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs before every test, but the static makes the registration happen once. The
        // comma expression only gives the variable a value.
        static bool registered = (register_help_book(book), true);
        (void)registered;
        script.carry_out_programs_and_help();
    }
    void TearDown() override { destroy_window(help_viewer_window()); }
    ui_script script;
};

TEST_F(HelpTest, IndexTopicAndLinksBetweenPages) {
    ASSERT_TRUE(open_help({}, "quadvx.hlp", help_index, 0)) << "book names ignore case";
    EXPECT_TRUE(shows("Contents"));
    ASSERT_TRUE(open_help({}, "QUADVX.HLP", help_context, 552));
    EXPECT_TRUE(shows("Drag the points."));
    char caption[64];
    get_window_text(help_viewer_window(), caption, sizeof caption);
    EXPECT_STREQ(caption, "Hints!");
}

TEST_F(HelpTest, MissingBookOrTopicIsReportedInTheViewer) {
    EXPECT_FALSE(open_help({}, "WINHELP.HLP", help_index, 0));
    EXPECT_TRUE(shows("WINHELP.HLP is not available")) << help_viewer_text();
    EXPECT_FALSE(open_help({}, "QUADVX.HLP", help_context, 999));
    EXPECT_TRUE(shows("no topic 999")) << help_viewer_text();
}

// A destroyed viewer waits for the event loop to be deleted; a request before that opens a
// viewer of its own instead of showing the one on its way out.
TEST_F(HelpTest, ARequestAfterTheViewerWasDestroyedOpensANewOne) {
    ASSERT_TRUE(open_help({}, "QUADVX.HLP", help_index, 0));
    const window_handle first = help_viewer_window();
    destroy_window(first);
    // The handle is given up at once, although the widget itself is deleted later.
    EXPECT_FALSE(help_viewer_window());
    ASSERT_TRUE(open_help({}, "QUADVX.HLP", help_context, 552));
    const window_handle second = help_viewer_window();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    char caption[64];
    get_window_text(second, caption, sizeof caption);
    EXPECT_STREQ(caption, "Hints!");
}

TEST(HelpRecording, AScriptRecordsRequestsInsteadOfShowingThem) {
    ui_script script;
    // True comes back although nothing opens: a recorded request counts as carried out.
    EXPECT_TRUE(open_help({}, "QUADVX.HLP", help_context, 552));
    ASSERT_EQ(script.help_requests().size(), 1u);
    EXPECT_EQ(script.help_requests()[0].request, help_context);
    EXPECT_EQ(script.help_requests()[0].context, 552u);
    EXPECT_FALSE(help_viewer_window());
}

} // namespace
