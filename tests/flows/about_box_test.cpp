// The About box: its place, the blinking banner, and the buttons that open the maker's
// addresses in the browser, after which the main window gets out of the browser's way once.
#include "flow_fixture.h"

#include "app/browser.h"
#include "app/companion_files.h"
#include "app/main_window.h"
#include "platform/dialog.h"
#include "platform/draw.h"
#include "platform/messages.h"
#include "platform/programs.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

#include <filesystem>
#include <fstream>

namespace {

// A pixel where the banner's two frames differ: the blinking letter.
struct BlinkingSpot {
    int x = 0, y = 0;
    colour bright = 0, dark = 0;
};

// Selects the two frames in turn into one memory context and compares them pixel by pixel, row by
// row from the top left. The search stops at a differing pixel whose bright colour is not 0. If
// the frames are identical, the spot keeps its zero colours, which the caller's ASSERT_NE reports.
BlinkingSpot find_blinking_spot() {
    const context_handle memory = create_memory_context({});
    const bitmap_handle frames[2] = {load_bitmap(bitmap_banner_bright),
                                     load_bitmap(bitmap_banner_dark)};
    const bitmap_handle first = select_bitmap(memory, frames[0]);
    BlinkingSpot spot;
    for (int y = 0; y < bitmap_height(frames[0]) && !spot.bright; ++y) {
        for (int x = 0; x < bitmap_width(frames[0]) && !spot.bright; ++x) {
            select_bitmap(memory, frames[0]);
            const colour bright = get_pixel(memory, x, y);
            select_bitmap(memory, frames[1]);
            const colour dark = get_pixel(memory, x, y);
            if (bright != dark) spot = {x, y, bright, dark};
        }
    }
    // Putting the context's first bitmap back means that neither frame is still selected when it
    // is deleted.
    select_bitmap(memory, first);
    delete_context(memory);
    for (bitmap_handle frame : frames) delete_bitmap(frame);
    return spot;
}

class AboutBoxTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start_main_window();
    }
    // The banner as the box shows it.
    static colour banner_pixel(window_handle box, const BlinkingSpot& spot) {
        // The banner's top left corner is expected at (14, 98) in the box, so a spot at (3, 2) in
        // the bitmap is read at (17, 100).
        return client_pixel(box, 14 + spot.x, 98 + spot.y);
    }
};

// Expects the bright frame on opening and the dark one after the first tick. Only that tick comes
// from the real timer; the later ones are sent by hand, so the test need not wait for them.
TEST_F(AboutBoxTest, TheBannerBlinksOnceASecondStartingWithTheDarkFrame) {
    const BlinkingSpot spot = find_blinking_spot();
    ASSERT_NE(spot.bright, spot.dark) << "the frames must differ in the red letter";
    auto tick = [](window_handle box) { send_message(box, msg_timer, 1, 0); };
    ui_script script;
    script.dialog(dlg_about)
        .then([&](window_handle box) { EXPECT_EQ(banner_pixel(box, spot), spot.bright); })
        .wait(1500) // the timer's first tick, at one second
        .then([&](window_handle box) { EXPECT_EQ(banner_pixel(box, spot), spot.dark); })
        .then([&](window_handle box) {
            tick(box);
            EXPECT_EQ(banner_pixel(box, spot), spot.bright);
            tick(box);
            EXPECT_EQ(banner_pixel(box, spot), spot.dark);
        })
        .press(id_ok);
    // Queued before either command is sent: the first opening answers cmd_about, the second
    // button_about, which shows that the menu item and the picture button open the same box.
    script
        .dialog(dlg_about) // each opening starts again from the first frame
        .then([&](window_handle box) {
            // The first box closed on the dark frame. Had the second opening carried that state
            // over, one tick would give bright; dark shows that it began again from bright.
            tick(box);
            EXPECT_EQ(banner_pixel(box, spot), spot.dark);
        })
        .keys("Escape");
    send_command(main, cmd_about);
    send_command(main, button_about);
}

TEST_F(AboutBoxTest, EveryDialogOfTheShellCentresItself) {
    define(0, "x");
    struct Case {
        int command, dialog, width, height;
    };
    // Sizes are in pixels, two for each dialog unit: Evaluate's template is 158 x 117 units, hence
    // 316 x 234. Change a template's size and its row here must follow.
    const Case cases[] = {
        {cmd_define_function, dlg_define_function, 454, 378},
        {cmd_evaluate, dlg_evaluate, 316, 234},
        {cmd_about, dlg_about, 560, 214},
        {cmd_function_select, dlg_function_select, 118, 136},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        ui_script script;
        script.dialog(c.dialog)
            .then([&](window_handle d) {
                const rect at = window_rect(d);
                // The template's own origin must not matter: Evaluate asks for 75, 59, yet on a
                // screen 1024 pixels wide its left edge has to be (1024 - 316) / 2 = 354.
                EXPECT_EQ(at.left, (screen_width() - c.width) / 2);
                EXPECT_EQ(at.top, (screen_height() - c.height) / 2);
                EXPECT_EQ(at.right - at.left, c.width) << "placing keeps the size";
                EXPECT_EQ(at.bottom - at.top, c.height);
            })
            .keys("Escape");
        send_command(main, c.command);
    }
}

// Follows browser_command through one use: pressing an address button sets it to "minyes", and the
// next activation change minimises the main window and turns it into "*". After that, a further
// activation leaves the window alone.
TEST_F(AboutBoxTest, AddressButtonsStartTheBrowserWithTheAddressAsItsOneArgument) {
    use_desktop_with_browser(true);
    write_file("brightf.htm", "<html></html>");
    struct Case {
        int button;
        const char* address;
    };
    const Case cases[] = {
        {about_home_page_button, "https://quadrivex.example.org/"},
        {about_email_button, "mailto:quadrivex@example.org"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // The window starts each case maximised, so finding it minimised later can only come from
        // the activation change under test.
        show_window(main, show_mode::maximised);
        // The previous case leaves "*" behind; clearing it makes "minyes" below the result of this
        // press.
        browser_command[0] = '\0';
        ui_script script;
        script.dialog(dlg_about).press(c.button); // the box closes by itself
        send_command(main, cmd_about);
        ASSERT_EQ(script.started_programs().size(), 1u);
        EXPECT_EQ(std::filesystem::path(script.started_programs()[0].program).filename(), "true");
        EXPECT_EQ(script.started_programs()[0].arguments, std::vector<std::string>{c.address});
        EXPECT_STREQ(browser_command, "minyes");

        send_activation_change(false); // the browser takes the activation
        EXPECT_STREQ(browser_command, "*");
        EXPECT_TRUE(is_minimised(main));
        // Undoes the minimising, so that the next activation would show a second one if the mark
        // had not been used up.
        show_window(main, show_mode::maximised);
        send_activation_change(true);
        EXPECT_FALSE(is_minimised(main)) << "only once";
    }
}

TEST_F(AboutBoxTest, TheStartUpScreensButtonMinimisesTheMainWindowWhenItFirstActivates) {
    // SetUp() has already opened a main window. It is closed here so that the test can go through
    // start-up again with its own script.
    close_main_window();
    use_desktop_with_browser(true);
    write_file("brightf.htm", "<html></html>");
    ui_script script;
    // The script must be in place before create_main_window(), because the About box opens during
    // that call.
    script.dialog(dlg_about).press(about_home_page_button);
    create_main_window();
    ASSERT_EQ(script.started_programs().size(), 1u);
    show_window(main, show_mode::maximised);
    // Here the window is gaining the activation, whereas the previous test minimises it on losing
    // it; either change uses up the mark.
    send_activation_change(true);
    EXPECT_TRUE(is_minimised(main));
    EXPECT_STREQ(browser_command, "*");
}

TEST_F(AboutBoxTest, WithoutBrowserOrCompanionPageTheButtonsDoNothing) {
    struct Case {
        bool browser;
        bool page;
    };
    // Each case takes away one of the two requirements and keeps the other, so either one missing
    // must be enough to stop the buttons.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "browser " << c.browser << ", page " << c.page);
        use_desktop_with_browser(c.browser);
        // The first case leaves its page on disk, and the second needs it gone. Removing a file
        // that does not exist is not an error for std::filesystem::remove.
        std::filesystem::remove(directory / "brightf.htm");
        if (c.page) write_file("brightf.htm", "<html></html>");
        browser_command[0] = '\0';
        ui_script script;
        script.dialog(dlg_about)
            .press(about_home_page_button)
            .press(about_email_button)
            .expect_open()
            .press(id_ok);
        send_command(main, cmd_about);
        EXPECT_TRUE(script.started_programs().empty());
        EXPECT_STREQ(browser_command, "");
    }
}

using CompanionFileTest = FlowTest;

// Builds the search order from the back: the file is placed first in the data folder, then beside
// the program, then in the current directory, and each new copy must win over those already there.
TEST_F(CompanionFileTest, TheCurrentDirectoryComesFirstThenTheProgramsFolderThenItsData) {
    char folder[path_capacity];
    ASSERT_GT(program_directory(folder, sizeof folder), 0u);
    const std::filesystem::path data = std::filesystem::path(folder) / "../share/quadrivex";
    std::filesystem::create_directories(data);
    const std::filesystem::path installed = data / "companion-test.htm";
    std::ofstream(installed) << "x";
    char path[path_capacity];
    EXPECT_TRUE(find_companion_file("companion-test.htm", path, sizeof path));
    // Compares the files rather than the text, since the same file can be spelled with or without
    // the ".." that data contains.
    EXPECT_TRUE(std::filesystem::equivalent(path, installed)) << path;
    const std::filesystem::path beside = std::filesystem::path(folder) / "companion-test.htm";
    std::ofstream(beside) << "x";
    EXPECT_TRUE(find_companion_file("companion-test.htm", path, sizeof path));
    EXPECT_EQ(std::filesystem::path(path), beside);
    const std::filesystem::path here = std::filesystem::current_path() / "companion-test.htm";
    std::ofstream(here) << "x";
    EXPECT_TRUE(find_companion_file("companion-test.htm", path, sizeof path));
    // A match in the current directory comes back as the bare name, with no folder in front.
    EXPECT_STREQ(path, "companion-test.htm");
    char tiny[8];
    // With this copy gone the next match is the one beside the program. Its name alone takes 18
    // characters, so the path cannot fit in 8 bytes and the call must fail.
    std::filesystem::remove(here);
    EXPECT_FALSE(find_companion_file("companion-test.htm", tiny, sizeof tiny))
        << "a path that does not fit is not cut";
    std::filesystem::remove(beside);
    std::filesystem::remove(installed);
    std::filesystem::create_directory(installed); // a folder of that name is not the file
    EXPECT_FALSE(find_companion_file("companion-test.htm", path, sizeof path));
    // The buffer still held the name from the earlier success, so this shows that a failed search
    // empties it.
    EXPECT_STREQ(path, "");
    std::filesystem::remove_all(data.parent_path());
}

} // namespace
