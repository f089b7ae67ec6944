// Top-level windows: creation with its messages, class icons, owners, placement, sizing,
// timers at destruction, quitting and files dropped on a window.
#include "platform/window.h"

#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/testing.h"
#include "platform/timer.h"
#include "test_window.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using WindowTest = window_fixture;

constexpr dialog_control start_controls[] = {
    {control_kind::toolkit_button, 1, nullptr, 10, 10, 30, 14, button_default},
};
// Each test that runs this dialog registers it itself, so that it also works when run alone.
constexpr dialog_template start_screen{
    950, "Start", "BorDlg", 0, 0, 80, 40, dialog_caption | dialog_system_menu, start_controls};

// Closes the dialog with the command as its result, so pressing button 1 makes run_dialog answer
// 1. The return value is 1 for msg_init_dialog and 0 for everything else, msg_command included.
std::int32_t closing_procedure(window_handle d, std::uint32_t message, std::uint16_t word,
                               std::int32_t) {
    if (message == msg_command && (word == 1 || word == 2)) end_dialog(d, word);
    return message == msg_init_dialog;
}

TEST_F(WindowTest, CreateRunsAModalDialogBeforeTheWindowIsShown) {
    register_dialog(start_screen);
    // Starts as true, the value the test does not want, so that a creator that never ran could not
    // pass unnoticed.
    bool visible_during_dialog = true;
    int dialog_result = 0;
    // Runs inside open(), while test_window_procedure handles msg_create. The 0 it answers lets
    // the creation go on.
    test_creator() = [&](window_handle w) {
        dialog_result = run_dialog(950, w, closing_procedure);
        visible_during_dialog = is_window_visible(w);
        return 0;
    };
    ui_script script;
    // The steps must be laid down before open(), because the dialog runs inside that call and
    // open() returns only after the dialog has been closed.
    script.dialog(950).press(1);
    window_handle w = open();
    EXPECT_TRUE(is_window(w));
    EXPECT_EQ(dialog_result, 1);
    EXPECT_FALSE(visible_during_dialog);
    EXPECT_TRUE(is_window_visible(w));
    ASSERT_GE(received().size(), 1u);
    EXPECT_EQ(received()[0].message, msg_create);
    EXPECT_EQ(received()[0].long_param, 1) << "the instance travels with msg_create";
}

TEST_F(WindowTest, RefusedCreationGivesNoWindowAndADestroyMessage) {
    test_creator() = [](window_handle) { return -1; };
    window_handle w = open();
    EXPECT_FALSE(w);
    // open() gave back no handle to ask about, so the messages of all windows are counted.
    EXPECT_EQ(count_of(msg_destroy), 1);
    EXPECT_FALSE(create_window("No such class", "x", 0, 0, 0, 10, 10, {}, {}));
}

TEST_F(WindowTest, OwnedWindowsAreDestroyedFirstAndStaleHandlesAreIgnored) {
    window_handle owner = open();
    window_handle owned = open(100, 50, owner);
    // The three form a chain, each owned by the one before, so the order of destruction can be
    // checked over two levels.
    window_handle grandchild = open(100, 50, owned);
    EXPECT_EQ(window_owner(owned), owner);
    received().clear();
    destroy_window(owner);
    ASSERT_EQ(count_of(msg_destroy), 3);
    // Destruction starts at the far end of the chain: grandchild first, then owned, and the owner
    // last.
    EXPECT_EQ(received()[0].window, grandchild);
    EXPECT_EQ(received()[2].window, owner);
    EXPECT_FALSE(is_window(owned));
    invalidate_window(owned, true); // stale: nothing happens
    set_window_pos(owned, z_order::topmost, 0, 0, 10, 10, 0);
    // The handle no longer names a window, so its rectangle reads 0 rather than the 10 asked for a
    // moment ago.
    EXPECT_EQ(client_rect(owned).right, 0);
}

// A window created visible inside its owner's msg_create waits for the owner to show: the
// desktop can keep an owned window above its owner only once it knows the owner.
TEST_F(WindowTest, AnOwnedWindowShowsWithItsOwnerAndStaysAboveIt) {
    window_handle owned;
    bool visible_at_creation = true;
    test_creator() = [&](window_handle w) {
        if (owned) return 0;
        test_creator() = nullptr;
        owned = create_window(test_class(), "Owned", style_overlapped | style_visible, 0, 0, 80, 40,
                              w, program_instance_for_tests());
        visible_at_creation = is_window_visible(owned);
        return 0;
    };
    window_handle owner = open();
    ASSERT_TRUE(is_window(owned));
    EXPECT_FALSE(visible_at_creation);
    EXPECT_TRUE(is_window_visible(owner));
    EXPECT_TRUE(is_window_visible(owned)) << "shown with its owner";
    const frame_hints hints = frame_hints_of(owned);
    EXPECT_TRUE(hints.dialog_type) << "the type the desktop keeps above its owner";
    EXPECT_TRUE(hints.kept_in_front);
    // The owned window was created directly and is not in the fixture's list, so it goes by way of
    // its owner.
    destroy_window(owner);
}

// Where the frame stands in the layer's stacking, -1 when it is not there.
int stack_place(window_handle w) {
    const std::vector<window_handle> order = window_stacking();
    const auto at = std::find(order.begin(), order.end(), w);
    // The list runs from the bottom to the top, so a larger place means nearer to the user.
    return at == order.end() ? -1 : int(at - order.begin());
}

// The stacking that a back end without a window manager shows as it is: an activated window
// comes to the top with the windows it owns above it, and an open dialog stays above them all.
TEST_F(WindowTest, OwnedWindowsStackAboveTheirOwnersAndAnOpenDialogAboveAll) {
    register_dialog(start_screen);
    window_handle a = open(), b = open();
    window_handle owned = open(100, 50, a);
    // The three steps move the same windows about: with b active it stands above a's owned window,
    // with a active the order is b, a, owned, and later b rises again under the open dialog.
    set_active_window(b);
    EXPECT_LT(stack_place(owned), stack_place(b));
    set_active_window(a);
    EXPECT_LT(stack_place(b), stack_place(a));
    EXPECT_LT(stack_place(a), stack_place(owned)) << "the owned window comes up with its owner";
    ui_script script;
    script.dialog(950)
        .then([&](window_handle d) {
            // This step runs while run_dialog is still waiting, so b is activated with the dialog
            // open. It may rise above owned but not above d.
            set_active_window(b);
            EXPECT_LT(stack_place(b), stack_place(d)) << "the open dialog stays on top";
            EXPECT_LT(stack_place(owned), stack_place(b));
        })
        .press(1);
    // Taken before the dialog opens; the same number afterwards shows that its frame did not stay
    // in the list.
    const int before = int(window_stacking().size());
    run_dialog(950, a, closing_procedure);
    EXPECT_EQ(int(window_stacking().size()), before) << "a closed dialog leaves the stacking";
    destroy_window(owned);
    EXPECT_EQ(stack_place(owned), -1);
}

// The class's icon shows the desktop through its transparent colour, as a window icon should.
TEST_F(WindowTest, AClassIconKeepsItsTransparentColour) {
    // The header gives 2 by 2 pixels, 2 colours and 1 character for each. In the rows below only
    // the top left pixel is _ and so transparent; the other three are red.
    static const char* const icon_xpm[] = {"2 2 2 1", "r c #FF0000", "_ c None", "_r", "rr"};
    ASSERT_TRUE(register_icon(990, icon_xpm));
    register_class({"Icon test", test_window_procedure, load_icon(990), {}, {}, 0});
    window_handle w = create_window("Icon test", "Icon test", style_overlapped | style_visible, 0,
                                    0, 100, 50, {}, program_instance_for_tests());
    ASSERT_TRUE(is_window_visible(w));
    // The pixel holds its opacity in the top eight bits. Shifting by 24 leaves just that part, 0
    // for transparent, while the red pixel is compared whole with 0xFF at the front.
    EXPECT_EQ(window_icon_pixel(w, 2, 0, 0) >> 24, 0u) << "transparent, not the button face's grey";
    EXPECT_EQ(window_icon_pixel(w, 2, 1, 1), 0xFFFF0000u);
    destroy_window(w);
}

TEST_F(WindowTest, ResizeSendsSizeAndRepaintsTheWholeClient) {
    window_handle w = open();
    // Opening the window may already have painted it, so only a rise above this count shows that
    // the resize did.
    int paints_before = count_of(msg_paint, w);
    resize_client(w, 150, 70);
    rect client = client_rect(w);
    EXPECT_EQ(client.right, 150);
    EXPECT_EQ(client.bottom, 70);
    // Searched from the newest message backwards, because opening the window may have sent a
    // msg_size of its own.
    auto last_size = std::find_if(received().rbegin(), received().rend(),
                                  [](const received_message& m) { return m.message == msg_size; });
    ASSERT_NE(last_size, received().rend());
    // The message packs the client's width into the low word and its height into the high word.
    EXPECT_EQ(low_word(last_size->long_param), 150);
    EXPECT_EQ(high_word(last_size->long_param), 70);
    EXPECT_GT(count_of(msg_paint, w), paints_before);
}

TEST_F(WindowTest, PlacementTopmostAndNarrowestWidth) {
    window_handle w = open(0, 45);
    EXPECT_GE(window_rect(w).right - window_rect(w).left, 100) << "width 0 is widened";
    // With pos_keep_size the two zeros are not taken as a size; only the place and the stacking
    // change.
    set_window_pos(w, z_order::topmost, 30, 40, 0, 0, pos_keep_size);
    rect at = window_rect(w);
    EXPECT_EQ(at.left, 30);
    EXPECT_EQ(at.top, 40);
    EXPECT_TRUE(is_window(w));
    EXPECT_GT(screen_width(), 0);
    EXPECT_GT(screen_height(), 0);
}

TEST_F(WindowTest, CloseBoxGoesThroughSystemCommandAndCloseToDestroy) {
    window_handle w = open();
    // Drops the messages of the creation, so that index 0 is the first one the click caused.
    received().clear();
    click_close_box(w);
    ASSERT_GE(received().size(), 3u);
    // test_window_procedure hands each step to default_window_procedure, which turns the system
    // command into msg_close and that into the window's destruction.
    EXPECT_EQ(received()[0].message, msg_system_command);
    EXPECT_EQ(received()[0].word, sys_close);
    EXPECT_EQ(received()[1].message, msg_close);
    EXPECT_FALSE(is_window(w));
}

TEST_F(WindowTest, QuitEndsTheLoopWithItsCode) {
    window_handle w = open();
    test_on_message() = [](window_handle, std::uint32_t message, std::uint16_t word) {
        if (message == msg_command && word == 77) post_quit(7);
    };
    // Posted before the loop starts, so it waits until the loop delivers it. Only then does the
    // hook call post_quit, whose code becomes the loop's result.
    post_message(w, msg_command, 77, 0);
    EXPECT_EQ(run_message_loop({}, w), 7);
    post_quit(3); // a quit posted before the loop ends it at once
    EXPECT_EQ(run_message_loop({}, w), 3);
}

// A msg_destroy may ask the user something, as the mouse entry window does; the window's
// timers must not tick into it. In the main loop, as in the program, a timer's deletion waits
// for the loop to come back.
TEST_F(WindowTest, NoTimerTickReachesAWindowBeingDestroyed) {
    register_dialog(start_screen);
    bool destroying = false;
    int late_ticks = 0;
    test_on_message() = [&](window_handle w, std::uint32_t message, std::uint16_t) {
        if (message == msg_timer && destroying) ++late_ticks;
        if (message != msg_destroy) return;
        // Set before the dialog opens, so that every tick arriving while it waits is counted.
        // Ticks before the destruction are allowed and are not.
        destroying = true;
        run_dialog(950, w, closing_procedure);
    };
    window_handle w = open();
    ASSERT_TRUE(set_timer(w, 1, 1));
    ui_script script;
    // The dialog stays open for a wait of 50 against a timer interval of 1, which leaves a timer
    // that is still alive many chances to tick.
    script.dialog(950).wait(50).press(1);
    // Puts the destruction off until run_message_loop is running. destroy_window comes back only
    // after the dialog in msg_destroy has closed, and then post_quit ends the loop.
    soon([w] {
        destroy_window(w);
        post_quit(0);
    });
    run_message_loop({}, {});
    // Without a dialog that really opened and closed, a count of 0 late ticks would say nothing.
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(late_ticks, 0);
}

// The last mouse message a window received, as (message, x, y).
struct MouseSeen {
    std::uint32_t message = 0;
    int x = 0, y = 0;
};
// Goes from the newest message backwards and takes the first one for this window whose number lies
// from msg_mouse_move to msg_left_up. When there is none, the answer is all zeros.
MouseSeen last_mouse_of(window_handle w) {
    for (auto m = received().rbegin(); m != received().rend(); ++m) {
        if (m->window == w && m->message >= msg_mouse_move && m->message <= msg_left_up)
            return {m->message, low_word(m->long_param), high_word(m->long_param)};
    }
    return {};
}

TEST_F(WindowTest, ACapturedMouseSpeaksToTheCaptorInItsClientCoordinates) {
    window_handle captor = open(200, 100), other = open(200, 100);
    // Both windows have the same size and style, so their clients lie as far apart as their
    // frames: 310 - 10 = 300 across and 60 - 10 = 50 down. The point (5, 7) in other is therefore
    // (305, 57) for captor.
    set_window_pos(captor, z_order::keep, 10, 10, 0, 0, pos_keep_size);
    set_window_pos(other, z_order::keep, 310, 60, 0, 0, pos_keep_size);
    process_events();
    EXPECT_FALSE(set_capture(captor)) << "no window had the capture";
    EXPECT_EQ(get_capture(), captor);
    received().clear();
    mouse_up(other, 5, 7);
    EXPECT_EQ(count_of(msg_left_up, other), 0);
    MouseSeen seen = last_mouse_of(captor);
    EXPECT_EQ(seen.message, msg_left_up);
    EXPECT_EQ(seen.x, 305) << "outside the captor's client, to its right";
    EXPECT_EQ(seen.y, 57);

    release_capture();
    EXPECT_FALSE(get_capture());
    // The same click as before; with the capture released it goes to the window under it, in that
    // window's own coordinates.
    mouse_up(other, 5, 7);
    EXPECT_EQ(last_mouse_of(other).message, msg_left_up);
    EXPECT_EQ(last_mouse_of(other).x, 5);

    set_capture(other);
    destroy_window(other);
    EXPECT_FALSE(get_capture()) << "a destroyed window gives the capture up";
    mouse_move(captor, 3, 4);
    EXPECT_EQ(last_mouse_of(captor).message, msg_mouse_move);
}

// A file dropped on a window that leaves it alone reaches its owner, named while it is
// handled; none reaches any window while a dialog keeps the user from them.
TEST_F(WindowTest, ADroppedFileGoesToTheOwnerButNotPastAnOpenDialog) {
    register_dialog(start_screen);
    window_handle owner = open(), owned = open(100, 50, owner);
    std::vector<std::pair<window_handle, std::string>> dropped;
    // The name is read while the message is being handled, since afterwards dropped_file_name
    // answers an empty string.
    test_on_message() = [&](window_handle w, std::uint32_t message, std::uint16_t) {
        if (message == msg_file_dropped) dropped.emplace_back(w, dropped_file_name());
    };
    drop_file(owned, "/uploads/lesson.qvxlesson");
    // The hook only watches, and the procedure passes the message to the default handling, so the
    // owned window sees the file first and its owner second.
    const std::vector<std::pair<window_handle, std::string>> both = {
        {owned, "/uploads/lesson.qvxlesson"}, {owner, "/uploads/lesson.qvxlesson"}};
    EXPECT_EQ(dropped, both);
    EXPECT_STREQ(dropped_file_name(), "");

    dropped.clear();
    ui_script script;
    // The drop is made from inside the dialog's script, the only place where the test has a turn
    // while run_dialog is waiting.
    script.dialog(950).then([&](window_handle) { drop_file(owner, "/uploads/other"); }).press(1);
    run_dialog(950, owner, closing_procedure);
    // Shows that the step with the drop was carried out, so the empty list below is not empty for
    // want of a drop.
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(dropped.empty()) << "dropped while the dialog was open";
}

TEST_F(WindowTest, ActivationChangeReachesEveryWindow) {
    window_handle a = open(), b = open();
    process_events();
    received().clear();
    send_activation_change(false);
    for (window_handle w : {a, b}) {
        // Exactly one message for each window, with false arriving as 0 in word; a second one
        // would fail as well as none.
        EXPECT_EQ(std::count_if(received().begin(), received().end(),
                                [&](const received_message& m) {
                                    return m.window == w && m.message == msg_activate_app &&
                                           m.word == 0;
                                }),
                  1);
    }
}

} // namespace
