// Modal dialogs from templates: building, results, the cancel command, Enter, controls,
// pictures, timers, nesting, and how the test driver reports a script that went wrong.
#include "platform/dialog.h"
#include "platform/menu.h"

#include "platform/resources.h"
#include "platform/testing.h"
#include "platform/timer.h"
#include "test_window.h"

#include "platform/clipboard.h"

#include <gtest/gtest-spi.h>

#include <cstring>

namespace {

using ck = control_kind;

// 2 x 2 pictures of one colour each.
const char* const red_xpm[] = {"2 2 1 1", "r c #FF0000", "rr", "rr"};
// Each picture has a colour of its own, so a single pixel tells which of them was drawn.
const char* const green_xpm[] = {"2 2 1 1", "g c #00FF00", "gg", "gg"};
const char* const blue_xpm[] = {"2 2 1 1", "b c #0000FF", "bb", "bb"};
const char* const yellow_xpm[] = {"2 2 1 1", "y c #FFFF00", "yy", "yy"};

// Id -1 marks controls that no test looks up. The radio_group flag on button 12 starts the group
// that 13 belongs to. Positions and sizes are in dialog units of two pixels each, so moving a
// control also moves the pixels that the picture test reads.
constexpr dialog_control sample_controls[] = {
    {ck::static_text, -1, "Value", 4, 4, 40, 8},
    {ck::input_field, 10, "", 50, 4, 60, 12},
    {ck::check_box, 11, "Tick", 4, 20, 60, 10},
    {ck::radio_button, 12, "One", 4, 32, 40, 10, radio_group},
    {ck::radio_button, 13, "Two", 50, 32, 40, 10},
    {ck::multiline_edit, 15, "", 4, 46, 110, 24, edit_read_only},
    {ck::shade, -1, nullptr, 2, 2, 116, 74, shade_frame},
    {ck::shade, -1, nullptr, 0, 78, 150, 1, shade_line},
    {ck::toolkit_button, 1, nullptr, 10, 82, 30, 14, button_default},
    {ck::toolkit_button, 2, nullptr, 50, 82, 30, 14},
    {ck::push_button, 14, "More", 90, 82, 30, 14},
    {ck::toolkit_button, 18, nullptr, 124, 4, 20, 20},
    {ck::static_picture, 17, nullptr, 124, 40, 10, 10},
};
constexpr dialog_template sample{900,
                                 "Sample",
                                 "BorDlg",
                                 10,
                                 10,
                                 150,
                                 100,
                                 dialog_caption | dialog_system_menu,
                                 sample_controls};

constexpr dialog_control inner_controls[] = {
    {ck::input_field, 20, "", 4, 4, 60, 12},
    {ck::toolkit_button, 1, nullptr, 4, 20, 30, 14, button_default},
};
constexpr dialog_template inner{
    901, "Inner", "BorDlg", 0, 0, 70, 40, dialog_caption | dialog_system_menu, inner_controls};

// Buttons with access keys: one greyed, one whose "&&" is a plain '&' of its text.
constexpr dialog_control keyed_controls[] = {
    {ck::check_box, 31, "Keep &x", 4, 4, 60, 10},
    {ck::radio_button, 32, "&One", 4, 16, 40, 10, radio_group},
    {ck::radio_button, 33, "T&wo", 50, 16, 40, 10},
    {ck::input_field, 36, "", 4, 28, 60, 12},
    {ck::push_button, 34, "&Greyed", 4, 44, 40, 14},
    {ck::push_button, 35, "R&&D", 48, 44, 30, 14},
    {ck::push_button, 30, "&Straight line", 82, 44, 60, 14},
    {ck::push_button, 37, "Into f&2", 4, 62, 40, 14},
    {ck::toolkit_button, 1, nullptr, 90, 62, 30, 14, button_default},
};
constexpr dialog_template keyed{
    904, "Keyed", "BorDlg", 0, 0, 150, 80, dialog_caption | dialog_system_menu, keyed_controls};

// The zero width is the only thing wrong with dialog 902; in 903 it is the id 5 used by two
// controls.
constexpr dialog_control no_size[] = {{ck::push_button, 5, "x", 0, 0, 0, 10}};
constexpr dialog_control same_ids[] = {{ck::push_button, 5, "a", 0, 0, 10, 10},
                                       {ck::check_box, 5, "b", 0, 12, 10, 10}};
constexpr dialog_template broken_size{902, "Broken", "", 0, 0, 50, 50, 0, no_size};
constexpr dialog_template broken_ids{903, "Broken", "", 0, 0, 50, 50, 0, same_ids};

struct sample_state {
    // The number of each command sample_procedure receives, in order of arrival. Commands of the
    // inner dialog go to its own procedure and are not in here.
    std::vector<int> commands;
    // When false, command 2 is recorded but the dialog stays open, so a script can send Cancel
    // several times.
    bool cancel_closes = true;
    int nested_result = 0;
    char inner_text[260] = "";
    int ticks = 0;
    bool place_centred = false;
};

// Shared by the dialog procedures and the tests, since a procedure is a plain function without
// captures. SetUp assigns a fresh value, so nothing carries over from one test to the next.
sample_state& state() {
    static sample_state s;
    return s;
}

std::int32_t inner_procedure(window_handle d, std::uint32_t message, std::uint16_t word,
                             std::int32_t) {
    if (message == msg_command && word == 1) {
        // The text is fetched before end_dialog, while the dialog and its field still exist. The 9
        // passed below becomes the result of the nested run_dialog.
        get_dialog_item_text(d, 20, state().inner_text, sizeof state().inner_text);
        end_dialog(d, 9);
    }
    return message == msg_init_dialog;
}

std::int32_t sample_procedure(window_handle d, std::uint32_t message, std::uint16_t word,
                              std::int32_t) {
    if (message == msg_init_dialog) {
        check_dialog_button(d, 13, true);
        set_dialog_item_text(d, 15, "2*x +1");
        // 300 x 200 pixels is the size of the 150 x 100 unit template. The zeros passed as width
        // and height are ignored because of pos_keep_size.
        if (state().place_centred)
            set_window_pos(d, z_order::topmost, (screen_width() - 300) / 2,
                           (screen_height() - 200) / 2, 0, 0, pos_keep_size);
        return 1;
    }
    // The counter moves only for timer messages, as && stops at the first test for others. The
    // third tick stops the timer and closes the dialog with 30.
    if (message == msg_timer && ++state().ticks == 3) {
        kill_timer(d, 1);
        end_dialog(d, 30);
    }
    if (message != msg_command) return 0;
    // Recorded before the command is acted on, so 14 stands in the list before anything that
    // follows the nested dialog.
    state().commands.push_back(word);
    if (word == 1) end_dialog(d, 5);
    if (word == 2 && state().cancel_closes) end_dialog(d, 0);
    // Blocks within this command until the inner dialog has ended; only then does the outer
    // dialog's script go on.
    if (word == 14) state().nested_result = run_dialog(901, d, inner_procedure);
    return 1;
}

class DialogTest : public window_fixture {
protected:
    void SetUp() override {
        window_fixture::SetUp();
        state() = sample_state{};
        for (const dialog_template* t : {&sample, &inner, &keyed, &broken_size, &broken_ids})
            register_dialog(*t);
        // Static picture 17 shows bitmap 1017. Button 18 has three: 1018 in its normal state, 3018
        // while pressed and 5018 with the focus, that is its id plus 1000, 3000 or 5000.
        register_bitmap(1017, yellow_xpm);
        register_bitmap(1018, red_xpm);
        register_bitmap(3018, green_xpm);
        register_bitmap(5018, blue_xpm);
    }
};

TEST_F(DialogTest, TemplatesThatCannotBeBuiltGiveMinusOne) {
    // 12345 is not registered, 902 has a control without width and 903 a repeated id. No script is
    // needed, as none of them opens a dialog.
    for (int id : {12345, 902, 903}) EXPECT_EQ(run_dialog(id, {}, sample_procedure), -1) << id;
    EXPECT_EQ(run_dialog(900, {}, nullptr), -1);
}

TEST_F(DialogTest, ResultOfEndDialogAndFieldTextCutToTheBuffer) {
    ui_script script;
    script.dialog(900)
        .expect_text(15, "2*x +1")
        .type(10, "3.25 and more")
        .then([](window_handle d) {
            // Room for four characters and the terminator. The returned count leaves the
            // terminator out, so "3.25 and more" gives 4 and "3.25".
            char small[5];
            EXPECT_EQ(get_dialog_item_text(d, 10, small, sizeof small), 4u);
            EXPECT_STREQ(small, "3.25");
        })
        .press(1);
    EXPECT_EQ(run_dialog(900, open(), sample_procedure), 5);
    EXPECT_EQ(state().commands, (std::vector<int>{1}));
}

TEST_F(DialogTest, ALimitedFieldRefusesWhatDoesNotFitTypedOrPasted) {
    // Makes a step that compares field 10 with the given text. The pointer is copied into the
    // step, which runs later, so the text must live that long, as literals do.
    auto expect_field = [](const char* text) {
        return [=](window_handle d) {
            char field[32];
            get_dialog_item_text(d, 10, field, sizeof field);
            EXPECT_STREQ(field, text);
        };
    };
    // With a limit of 6, the last character of "x+x+x*0" is refused. The field is then full, so
    // pasting "+1" changes nothing. Two Backspaces leave "x+x+", four characters, and the same
    // paste now fits exactly: "x+x++1".
    ui_script script;
    script.dialog(900)
        .then([](window_handle d) { limit_dialog_item_text(d, 10, 6); })
        .type(10, "x+x+x*0")
        .then(expect_field("x+x+x*"))
        .then([](window_handle d) {
            ASSERT_TRUE(open_clipboard(d));
            set_clipboard_text("+1");
            close_clipboard();
        })
        .keys("End")
        .keys("Ctrl+V")
        .then(expect_field("x+x+x*")) // a paste that does not fit is refused whole
        .keys("Backspace")
        .keys("Backspace")
        .keys("Ctrl+V")
        .then(expect_field("x+x++1"))
        .press(1);
    run_dialog(900, open(), sample_procedure);
}

TEST_F(DialogTest, EscapeCloseBoxAndSystemCloseSendCancelAndTheProcedureDecides) {
    state().cancel_closes = false;
    ui_script script;
    script.dialog(900)
        .keys("Escape")
        .expect_open()
        .close_box()
        .expect_open()
        .system_menu(sys_close)
        .expect_open()
        .press(1);
    EXPECT_EQ(run_dialog(900, open(), sample_procedure), 5);
    // Three 2s, one each for Escape, the close box and the system menu's close, and then the 1 of
    // the button that ends the dialog with 5.
    EXPECT_EQ(state().commands, (std::vector<int>{2, 2, 2, 1}));
}

TEST_F(DialogTest, EnterPressesTheFocusedPushButtonElseTheDefaultOne) {
    // Return on focused button 14 opens dialog 901 instead of pressing default button 1. From
    // field 10 it goes to the default button, which does nothing while disabled and closes the
    // dialog once enabled.
    ui_script script;
    script.dialog(900)
        .then([](window_handle d) { set_focus(get_dialog_item(d, 14)); })
        .keys("Return")
        .then([](window_handle d) { set_focus(get_dialog_item(d, 10)); })
        .then([](window_handle d) { enable_window(get_dialog_item(d, 1), false); })
        .keys("Return")
        .expect_open()
        .then([](window_handle d) { enable_window(get_dialog_item(d, 1), true); })
        .keys("Return");
    // Runs in the middle of the steps above, while the first Return is being handled. Its own
    // Return presses the inner default button, which is not in the outer list of commands.
    script.dialog(901).type(20, "inner").keys("Return");
    EXPECT_EQ(run_dialog(900, open(), sample_procedure), 5);
    EXPECT_EQ(state().commands, (std::vector<int>{14, 1}));
}

TEST_F(DialogTest, NestedDialogsFollowTheScriptInOrder) {
    // press(14) opens dialog 901, whose steps run to their end before the outer script checks that
    // field 10 still holds its text.
    ui_script script;
    script.dialog(900).type(10, "outer").press(14).expect_text(10, "outer").press(1);
    script.dialog(901).type(20, "a b").press(1);
    EXPECT_EQ(run_dialog(900, open(), sample_procedure), 5);
    EXPECT_EQ(state().nested_result, 9);
    EXPECT_STREQ(state().inner_text, "a b");
    EXPECT_TRUE(script.finished());
}

TEST_F(DialogTest, CheckBoxesAndRadioButtonsTickThemselvesAndSendCommands) {
    // Button 13 starts ticked by the init message. Pressing 12 moves the tick, and pressing it
    // again keeps it. Clearing 12 through check_dialog_button ticks nothing in its place.
    ui_script script;
    script.dialog(900)
        .expect_checked(13, true)
        .press(12)
        .expect_checked(12, true)
        .expect_checked(13, false)
        .press(12)
        .expect_checked(12, true)
        .tick(11)
        .expect_checked(11, true)
        .then([](window_handle d) { check_dialog_button(d, 12, false); })
        .expect_checked(12, false)
        .expect_checked(13, false)
        .press(1);
    run_dialog(900, open(), sample_procedure);
    // A second press of a ticked radio button still sends its command, hence 12 twice. Setting a
    // tick from code sends none.
    EXPECT_EQ(state().commands, (std::vector<int>{12, 12, 11, 1}));
}

TEST_F(DialogTest, ArrowKeysMoveThroughARadioGroupTickingAsTheyGo) {
    ui_script script;
    script.dialog(900)
        .then([](window_handle d) { set_focus(get_dialog_item(d, 13)); })
        .keys("Down") // past the last button of the group: round to the first
        .expect_checked(12, true)
        .expect_checked(13, false)
        .keys("Right")
        .expect_checked(13, true)
        .expect_checked(12, false)
        .keys("Up")
        .expect_checked(12, true)
        .expect_checked(11, false) // the check box before the group is not part of it
        .press(1);
    run_dialog(900, open(), sample_procedure);
    // One command for each arrow: Down goes from 13 round to 12, Right to 13 and Up back to 12.
    // Giving 13 the focus at the start sends nothing.
    EXPECT_EQ(state().commands, (std::vector<int>{12, 13, 12, 1}));
}

// Alt with an underlined letter presses its button, leaving the focus where it was, or ticks
// its check box or radio button and gives that the focus; a greyed button and a letter that no
// button has (the D after "&&") do nothing. A press by key shows the button down for a moment
// before it counts, as the desktop animates it: each waits for that.
TEST_F(DialogTest, AltWithAnAccessKeyPressesItsButton) {
    const auto pressed = [](window_handle) { run_events_for(250); };
    ui_script script;
    script.dialog(904)
        .then([](window_handle d) {
            enable_window(get_dialog_item(d, 34), false);
            set_focus(get_dialog_item(d, 36));
        })
        .keys("Alt+X")
        .then(pressed)
        .expect_checked(31, true)
        .keys("Alt+W")
        .then(pressed)
        .expect_checked(33, true)
        .expect_checked(32, false)
        .then([](window_handle d) { EXPECT_EQ(get_focus(), get_dialog_item(d, 33)); })
        .keys("Alt+G")
        .keys("Alt+D")
        .then(pressed)
        .then([](window_handle d) { set_focus(get_dialog_item(d, 36)); })
        .keys("Alt+S")
        .then(pressed)
        .then([](window_handle d) { EXPECT_EQ(get_focus(), get_dialog_item(d, 36)); })
        .keys("Alt+2")
        .then(pressed)
        .press(1);
    run_dialog(904, open(), sample_procedure);
    // X, W, S and 2 give 31, 33, 30 and 37. Alt+G meets the greyed button and Alt+D finds none, so
    // neither adds a command.
    EXPECT_EQ(state().commands, (std::vector<int>{31, 33, 30, 37, 1}));
}

TEST_F(DialogTest, PicturesAndGreyFrameAreShown) {
    ui_script script;
    // Picture button 18 spans pixels 248..287 x 8..47; picture 17 sits at 248, 80.
    script.dialog(900)
        .then([](window_handle d) {
            // Near the middle of the button: 20 units are 40 pixels, starting at 248 and 8. The
            // picture is only 2 x 2 pixels, so a point closer to the edge would miss it.
            EXPECT_EQ(client_pixel(d, 267, 27), rgb(255, 0, 0)) << "normal picture";
            EXPECT_EQ(client_pixel(d, 248, 80), rgb(255, 255, 0)) << "static picture";
            EXPECT_EQ(client_pixel(d, 296, 196), rgb(192, 192, 192)) << "grey dialog frame";
            // From here on the button has the focus. The pressed picture must win over the focused
            // one, which is why the button is held down only after the blue one has been seen.
            set_focus(get_dialog_item(d, 18));
            EXPECT_EQ(client_pixel(d, 267, 27), rgb(0, 0, 255)) << "focused picture";
            const window_handle button = get_focus();
            ASSERT_EQ(button, get_dialog_item(d, 18));
            hold_down(button, true);
            EXPECT_EQ(client_pixel(d, 267, 27), rgb(0, 255, 0)) << "pressed picture";
            hold_down(button, false);
        })
        .press(1);
    run_dialog(900, open(), sample_procedure);
}

TEST_F(DialogTest, DialogPlacesItselfTopmostWithoutChangingItsSize) {
    state().place_centred = true;
    ui_script script;
    script.dialog(900)
        .then([](window_handle d) {
            // The procedure moved the dialog while handling its init message, before the script's
            // first step, so the final position can be read here.
            rect at = window_rect(d);
            EXPECT_EQ(at.left, (screen_width() - 300) / 2);
            EXPECT_EQ(at.top, (screen_height() - 200) / 2);
            EXPECT_EQ(at.right - at.left, 300) << "two pixels per dialog unit";
            EXPECT_EQ(at.bottom - at.top, 200);
            EXPECT_EQ(get_active_window(), d);
        })
        .press(1);
    run_dialog(900, open(), sample_procedure);
}

// A dialog of fixed size can only be moved and closed; its controls have no system menu at all,
// and asking for one with the standard items put back finds nothing to put them in.
TEST_F(DialogTest, ADialogsSystemMenuMovesAndClosesAndAControlHasNone) {
    ui_script script;
    script.dialog(900)
        .then([](window_handle d) {
            const menu_handle menu = get_system_menu(d, false);
            std::vector<int> commands;
            for (int i = 0; i < menu_item_count(menu); ++i)
                commands.push_back(menu_item_command(menu, i));
            // The 0 is the command number of the entry between the two, one that carries no
            // command.
            EXPECT_EQ(commands, (std::vector<int>{sys_move, 0, sys_close}));
            EXPECT_FALSE(get_system_menu(get_dialog_item(d, 10), true));
        })
        .press(1);
    run_dialog(900, open(), sample_procedure);
}

TEST_F(DialogTest, TimerTicksArriveInsideTheDialogsLoop) {
    ui_script script;
    // No step presses a button, so the dialog can end only through its procedure, which closes it
    // on the third tick. That shows timer messages being delivered by the dialog's own loop.
    script.dialog(900).then([](window_handle d) { set_timer(d, 1, 5); }).wait(5000);
    EXPECT_EQ(run_dialog(900, open(), sample_procedure), 30);
    EXPECT_EQ(state().ticks, 3);
}

// The driver's own failures, caught so that this test can look at them.
std::vector<std::string> failures_of(const std::function<void()>& run) {
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // Runs while the fake reporter is in place; the end of the block removes it, so checks
        // made by the caller count as real again. Only failures raised on this thread are caught.
        run();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

// Looks for a part of the message, so that the tests do not depend on its full wording.
bool mentions(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

TEST_F(DialogTest, ADialogLeftOpenFailsTheTestAndIsClosed) {
    state().cancel_closes = false; // even a procedure that refuses Cancel cannot hang the test
    // Opened outside failures_of, so that a failure in setting up is reported as usual and not
    // collected.
    window_handle owner = open();
    // A value that run_dialog does not give in these tests, so the 0 expected below must come from
    // the call itself.
    int result = -2;
    auto failures = failures_of([&] {
        ui_script script;
        script.dialog(900).type(10, "1");
        result = run_dialog(900, owner, sample_procedure);
    });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(mentions(failures[0], "dialog 900 (step 1) is still open")) << failures[0];
    // The procedure ignores Cancel here and no button was pressed, so the dialog was closed by the
    // driver and not by the procedure.
    EXPECT_EQ(result, 0);
}

TEST_F(DialogTest, UnexpectedAndMissingStepsAreNamed) {
    window_handle owner = open();
    auto failures = failures_of([&] {
        // Created inside the callback, so that the script also ends there and a failure reported
        // at that point is still caught.
        ui_script script;
        script.dialog(901).press(1);
        run_dialog(900, owner, sample_procedure);
    });
    // Two failures from one mistake, in this order: the dialog that opened out of turn, then the
    // expected step that was never reached.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_TRUE(
        mentions(failures[0], "dialog 900 opened, but the script expected step 1, dialog 901"))
        << failures[0];
    EXPECT_TRUE(mentions(failures[1], "step 1 (dialog 901) never opened")) << failures[1];
}

} // namespace
