// Menu bars from resources with picture items and a right-aligned part, and system menus.
#include "platform/menu.h"

#include "platform/draw.h"
#include "platform/testing.h"
#include "test_window.h"

#include <cstring>

namespace {

using kind = menu_entry_kind;

// The table is flat: what stands between a popup and its end belongs to that popup. The bar itself
// therefore has three entries, &File, 522 and &Help. The right-aligned mark on 522 also takes
// along the entries after it.
constexpr menu_entry bar_table[] = {
    {kind::popup, 0, "&File"},
    {kind::item, 500, "&Open"},
    {kind::separator},
    {kind::item, 503, "E&xit\tCtrl+X"},
    {kind::end},
    {kind::item, 522, " ", menu_right_aligned},
    {kind::popup, 0, "&Help"},
    {kind::item, 517, "&Index\tF1"},
    {kind::end},
};

// The menu is registered before the class that names it by its number, 960. The static makes both
// registrations happen once, however many windows ask for the class name.
const char* menu_class() {
    static const bool registered = [] {
        register_menu(960, bar_table);
        return register_class({"Test menu window", test_window_procedure, {}, {}, {}, 960});
    }();
    (void)registered;
    return "Test menu window";
}

class MenuTest : public window_fixture {
protected:
    window_handle open_with_bar() {
        window_handle w = create_window(menu_class(), "Menu test", style_overlapped | style_visible,
                                        0, 0, 400, 200, {}, {});
        opened.push_back(w);
        return w;
    }
    void TearDown() override {
        for (window_handle w : opened) destroy_window(w);
        window_fixture::TearDown();
    }
    // window_fixture keeps its own list private and fills it only in open(), so windows created
    // directly are listed here and destroyed before the base class's turn.
    std::vector<window_handle> opened;
};

// Reads the top level of a menu in order. Entries without a command, pop-ups and separators,
// appear as 0 in the result.
std::vector<int> commands_of(menu_handle m) {
    std::vector<int> out;
    for (int i = 0; i < menu_item_count(m); ++i) out.push_back(menu_item_command(m, i));
    return out;
}

TEST_F(MenuTest, PictureItemsGoBeforeTheReferenceOrAtTheEnd) {
    window_handle w = open_with_bar();
    menu_handle bar = get_menu(w);
    bitmap_handle picture = create_bitmap({}, 30, 23);
    // Each insertion goes directly before 522, so 533 and then 534 end up in the order they were
    // inserted.
    EXPECT_TRUE(insert_picture_item(bar, 522, 533, picture));
    EXPECT_TRUE(insert_picture_item(bar, 522, 534, picture));
    EXPECT_TRUE(insert_picture_item(bar, 531, 540, picture)); // the bar holds no 531
    // The caller's bitmap goes while three items still use the picture; the bar must be built and
    // its items chosen without this handle.
    delete_bitmap(picture);
    EXPECT_EQ(commands_of(bar), (std::vector<int>{0, 533, 534, 522, 0, 540}));
    // Position 2 is 534, which stands before 522 and so stays on the left. Position 5 is 540,
    // inserted without any alignment, yet right-aligned because it follows 522.
    EXPECT_FALSE(menu_item_right_aligned(bar, 2));
    EXPECT_TRUE(menu_item_right_aligned(bar, 3));
    EXPECT_TRUE(menu_item_right_aligned(bar, 5));

    // On screen the right part is a second bar at the right end of the first.
    ASSERT_TRUE(is_window_visible(w));
    const shown_menu_bar shown = menu_bar_of(w);
    // The left part holds &File, 533 and 534; the right part holds 522, &Help and 540.
    ASSERT_EQ(shown.left.size(), 3u);
    ASSERT_EQ(shown.right.size(), 3u);
    EXPECT_EQ(shown.right[1], "&Help");
    EXPECT_GT(shown.right_part_left, shown.left_part_end);

    // A picture item on the bar and an item inside a pop-up report in the same way: msg_command
    // with the command in word.
    choose_menu_item(w, 540);
    choose_menu_item(w, 503);
    std::vector<int> got;
    for (const received_message& m : received())
        if (m.message == msg_command) got.push_back(m.word);
    EXPECT_EQ(got, (std::vector<int>{540, 503}));
}

// Every change of a bar's model builds its widgets again; what the old ones held must go.
TEST_F(MenuTest, PopupItemsKeepTheirShortcutTextAndRebuildsLeaveNoActionsBehind) {
    window_handle w = open_with_bar();
    menu_handle bar = get_menu(w);
    char text[64];
    menu_item_text(bar, 0, text, sizeof text);
    EXPECT_STREQ(text, "&File");
    ASSERT_TRUE(is_window_visible(w));
    // Counted once the window is visible and before the first change, as the number that the
    // rebuilds must come back to.
    const int actions = native_menu_items(w);
    EXPECT_TRUE(check_menu_item(bar, 517, menu_by::command, true)) << "found inside a pop-up";
    EXPECT_TRUE(is_menu_item_checked(bar, 517, menu_by::command));
    EXPECT_FALSE(check_menu_item(bar, 9999, menu_by::command, true));
    // The mark goes on, off, on, off, on, so that each call really changes the model. Actions kept
    // from earlier widgets would raise the count with every round.
    for (int i = 0; i < 5; ++i) check_menu_item(bar, 500, menu_by::command, i % 2 == 0);
    EXPECT_EQ(native_menu_items(w), actions);
}

TEST_F(MenuTest, EditedSystemMenuSendsTheProgramsItemsAsSystemCommands) {
    window_handle w = open();
    menu_handle sys = get_system_menu(w, false);
    ASSERT_EQ(menu_item_count(sys), 9);
    ASSERT_TRUE(delete_menu_item(sys, sys_minimise, menu_by::command));
    // Positions move up with each deletion: with minimise gone, the second separator stands at 6
    // instead of 7. Another order of these calls would need another position.
    ASSERT_TRUE(delete_menu_item(sys, 6, menu_by::position)); // separator before switch to
    ASSERT_TRUE(delete_menu_item(sys, sys_switch_to, menu_by::command));
    // Command 0 with a null text adds a separator, which is the 0 before 546 in the list below.
    append_menu_item(sys, 0, nullptr);
    append_menu_item(sys, 546, "Gray background");
    append_menu_item(sys, 545, "White background");
    check_menu_item(sys, 546, menu_by::command, true);
    EXPECT_EQ(commands_of(sys), (std::vector<int>{sys_restore, sys_move, sys_size, sys_maximise, 0,
                                                  sys_close, 0, 546, 545}));
    received().clear();
    // The program's item arrives as msg_system_command, not msg_command, with its number in word.
    choose_system_menu_item(w, 545);
    ASSERT_EQ(count_of(msg_system_command, w), 1);
    auto it = std::find_if(received().begin(), received().end(), [](const received_message& m) {
        return m.message == msg_system_command;
    });
    EXPECT_EQ(it->word, 545);
    EXPECT_TRUE(is_window(w)) << "a program's item does nothing by default";
    EXPECT_EQ(get_system_menu(w, true), sys);
    EXPECT_EQ(menu_item_count(sys), 9) << "revert restores the standard items";
}

TEST_F(MenuTest, AltSpaceOpensTheSystemMenuAndItsStandardItemsWork) {
    window_handle w = open();
    press_keys(w, "Alt+Space");
    EXPECT_TRUE(system_menu_open(true));
    // test_window_procedure passes these commands on to default_window_procedure, so it is the
    // default handling that minimises, restores and finally destroys the window.
    choose_system_menu_item(w, sys_minimise);
    EXPECT_TRUE(is_minimised(w));
    choose_system_menu_item(w, sys_restore);
    EXPECT_FALSE(is_minimised(w));
    choose_system_menu_item(w, sys_close);
    EXPECT_FALSE(is_window(w));
}

// The desktop's context-menu keys open the system menu at the client's top-left corner, below
// the bar, wherever the cursor is; a window without a system menu gets them as keys.
TEST_F(MenuTest, ShiftF10AndTheMenuKeyOpenTheSystemMenuAtTheClientsCorner) {
    window_handle w = open_with_bar();
    ASSERT_TRUE(is_window_visible(w));
    const pixel_position corner = client_origin_on_screen(w);
    // The pointer is put well away from the corner, so a menu opened at the cursor would fail the
    // position checks.
    put_pointer(w, 200, 130);
    for (const char* key : {"Shift+F10", "Menu"}) {
        // Cleared for each key, so that the count of key messages below speaks of this key alone.
        received().clear();
        press_keys(w, key);
        ASSERT_TRUE(system_menu_open(false)) << key;
        const pixel_position at = open_menu_position();
        EXPECT_EQ(at.x, corner.x) << key;
        EXPECT_EQ(at.y, corner.y) << key;
        EXPECT_TRUE(system_menu_open(true));
        EXPECT_EQ(count_of(msg_key_down, w), 0) << key << " is the menu's, not a key message";
    }
    // This style has a caption but no system menu, so the same key must now arrive as one
    // msg_key_down.
    window_handle plain = create_window(menu_class(), "No system menu",
                                        style_caption | style_visible, 0, 0, 400, 200, {}, {});
    opened.push_back(plain);
    received().clear();
    press_keys(plain, "Shift+F10");
    EXPECT_FALSE(system_menu_open(true));
    EXPECT_EQ(count_of(msg_key_down, plain), 1);
}

} // namespace
