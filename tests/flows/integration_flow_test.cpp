// Integration through the menu: 512 with the tolerance dialog 306 and the integration dialog
// 313, the messages of both, evaluation errors and the bound on the step count.
#include "methods_flow.h"

#include "expr/eval_error.h"
#include "graphs/ui/area_window.h"
#include "graphs/ui/graph_picture.h"
#include "graphs/ui/graph_registry.h"
#include "methods/method_bounds.h"
#include "methods/simpson.h"
#include "platform/dialog.h"
#include "platform/menu.h"

#include <algorithm>
#include <iterator>

namespace {

// Drives the integration command from the menu to its last message box. A test queues the dialogs,
// entries and boxes it expects in a ui_script, and send_command then plays them, so lambdas run
// only then and what they capture by reference must still be alive. The tolerance dialog comes
// first, and its accepted bound decides the step count shown by the integration dialog. The
// function slot, the tolerance and the bounds are globals that tests change while a dialog is open
// or read after it has closed.
class IntegrationFlow : public MethodsFlow {
protected:
    // Expects dialog 306 with its offered bound, and accepts it.
    static void accept_tolerance(ui_script& script) {
        script.dialog(dlg_tolerance).expect_text(tolerance_field, "0.000001").press(id_ok);
    }
    // Types the bounds into dialog 313 and computes.
    static dialog_step& integrate(dialog_step& step, const char* from, const char* to) {
        // Hands back the same step, so checks chain onto this computation and a further call types
        // into the dialog that is still open.
        return step.type(xo_field, from).type(xn_field, to).press(id_ok);
    }
};

TEST_F(IntegrationFlow, IntegratesAsOftenAsAskedAndEnablesShowArea) {
    define(0, "x**4");
    ui_script script;
    accept_tolerance(script);
    dialog_step& step = script.dialog(dlg_integration)
                            .expect_enabled(show_area_button, false)
                            .expect_text(steps_output, "")
                            .expect_text(integral_output, "");
    integrate(step, "0", "1")
        .expect_text(steps_output, "20")
        .expect_text(integral_output, "0.2000008333")
        .expect_enabled(show_area_button, true)
        .then([](window_handle) { define(0, "x**2"); });
    integrate(step, "3", "0").expect_text(steps_output, "2").expect_text(integral_output, "9");
    integrate(step, "0", "3").expect_text(steps_output, "2").expect_text(integral_output, "9");
    // A press opens the dialog's area window, the next one brings that window up again, one
    // after the user closed it opens a new one; the window closes with the dialog.
    window_handle areas[3];
    step.press(show_area_button)
        .then([&](window_handle d) {
            areas[0] = area_window;
            EXPECT_EQ(window_owner(areas[0]), d);
        })
        .press(show_area_button)
        .then([&](window_handle) {
            areas[1] = area_window;
            click_close_box(areas[1]);
        })
        .press(show_area_button)
        .then([&](window_handle) { areas[2] = area_window; })
        .expect_open()
        .press(id_cancel);
    send_command(main, cmd_integration);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(areas[0], areas[1]) << "Show Area again uses the open window";
    EXPECT_NE(areas[1], areas[2]) << "once closed, a new one";
    EXPECT_FALSE(is_window(areas[0]));
    EXPECT_FALSE(is_window(areas[2]));
    EXPECT_EQ(tolerance, 1e-6);
    EXPECT_EQ(xo, 0);
    EXPECT_EQ(xn, 3);
}

// Show Area leaves the keyboard with the dialog, in the control that had it: Tab moves on in
// the dialog and Escape closes it. The area window comes up again, with the bounds computed
// since, when Show Area is pressed while it is open; closing it leaves the dialog active.
TEST_F(IntegrationFlow, ShowAreaLeavesTheKeyboardWithTheDialog) {
    define(0, "sin(x)*x");
    ui_script script;
    accept_tolerance(script);
    dialog_step& step = script.dialog(dlg_integration);
    integrate(step, "0", "3")
        .then([](window_handle d) { focus_dialog_item(d, xo_field); })
        .press(show_area_button)
        .then([](window_handle d) {
            ASSERT_TRUE(is_window(area_window));
            EXPECT_TRUE(is_window_visible(area_window));
            EXPECT_TRUE(is_window_visible(readout_of(area_window))) << "with its read-out";
            EXPECT_EQ(get_active_window(), d) << "not the area window nor its read-out";
            EXPECT_EQ(get_focus(), get_dialog_item(d, xo_field));
            const window_handle stacked = window_stacking().back();
            EXPECT_EQ(stacked, d) << "the dialog stays in front";
        })
        .keys("Tab")
        .then([](window_handle d) { EXPECT_EQ(get_focus(), get_dialog_item(d, xn_field)); });
    integrate(step, "0", "1")
        .press(show_area_button)
        .then([](window_handle d) {
            resize_client(area_window, 400, 300);
            EXPECT_EQ(client_pixel(area_window, 212, 149), shading_colour)
                << "x = 0.75 inside the new bounds";
            EXPECT_NE(client_pixel(area_window, 240, 149), shading_colour)
                << "x = 2.5 outside them";
            choose_system_menu_item(area_window, sys_close);
            EXPECT_EQ(get_active_window(), d);
        })
        .keys("Escape");
    send_command(main, cmd_integration);
    EXPECT_TRUE(script.finished());
}

// Show Area moves the dialog beside the new area window, frames apart and on the screen, and
// leaves the area window where it opens: at its right where that fits, else at its left. On a
// screen where no side fits (a projector's 1024 x 768, the offscreen platform's 800 x 800) the
// two share the screen: the
// dialog goes to the screen's right edge and the area window moves left of it, its size kept
// while it fits there. Pressed again, Show Area leaves both where they are. The other screens
// run from tests/flows/CMakeLists.txt.
TEST_F(IntegrationFlow, ShowAreaMovesTheDialogBesideTheAreaWindow) {
    enum class Side { right, left, share };
    const struct {
        int width, height;
        Side side;
    } screens[] = {{1920, 1080, Side::right},
                   {1280, 800, Side::left},
                   {1024, 768, Side::share},
                   {800, 800, Side::share}};
    const int W = screen_width(), H = screen_height();
    const auto row = std::find_if(std::begin(screens), std::end(screens),
                                  [&](const auto& s) { return s.width == W && s.height == H; });
    if (row == std::end(screens))
        GTEST_SKIP() << "no expectation for a screen of " << W << " x " << H;
    define(0, "sin(x)*x");
    rect centred{};
    const auto check_place = [&](window_handle d) {
        const rect dialog = window_frame_rect(d), area = window_frame_rect(area_window);
        EXPECT_EQ(window_rect(area_window).top, H / 4) << "the area window keeps its height";
        EXPECT_EQ(window_rect(area_window).right - window_rect(area_window).left, W / 2)
            << "and its size";
        EXPECT_EQ(dialog.right - dialog.left, centred.right - centred.left) << "and the dialog";
        EXPECT_EQ(dialog.bottom - dialog.top, centred.bottom - centred.top);
        EXPECT_TRUE(dialog.left >= 0 && dialog.top >= 0 && dialog.right <= W && dialog.bottom <= H)
            << "on the screen";
        EXPECT_TRUE(area.left >= 0 && area.right <= W) << "the area window too";
        EXPECT_EQ(get_active_window(), d) << "the dialog keeps the keyboard";
        switch (row->side) {
        case Side::right:
            EXPECT_EQ(window_rect(area_window).left, W / 4) << "the area window keeps its place";
            EXPECT_EQ(dialog.left, area.right);
            break;
        case Side::left:
            EXPECT_EQ(window_rect(area_window).left, W / 4) << "the area window keeps its place";
            EXPECT_EQ(dialog.right, area.left);
            break;
        case Side::share:
            EXPECT_EQ(dialog.right, W) << "against the screen's right edge";
            EXPECT_LE(area.right, dialog.left) << "the area window left of it";
            break;
        }
        EXPECT_EQ(dialog.top, area.top) << "level with the area window";
    };
    ui_script script;
    accept_tolerance(script);
    dialog_step& step = script.dialog(dlg_integration);
    integrate(step, "0", "3")
        .then([&](window_handle d) { centred = window_frame_rect(d); })
        .press(show_area_button)
        .then(check_place)
        .press(show_area_button) // the open area window again
        .then(check_place)
        .keys("Escape");
    send_command(main, cmd_integration);
    EXPECT_TRUE(script.finished());
}

TEST_F(IntegrationFlow, ToleranceDialogRefusesBoundsThatAreNotPositive) {
    define(0, "x");
    tolerance = 0.25;
    window_handle dialog{};
    ui_script script;
    // A null message means that OK does nothing: an empty field is passed over in silence, while a
    // blank one is invalid. "0e5x" is read up to the x and so counts as 0, not as text.
    try_fields(script, script.dialog(dlg_tolerance), {tolerance_field},
               {
                   {{""}, nullptr},
                   {{"-1"}, "Invalid error value"},
                   {{"abc"}, "Invalid error value"},
                   {{" "}, "Invalid error value"},
                   {{"0"}, "The error value can't be 0"},
                   {{"0e5x"}, "The error value can't be 0"},
               },
               dialog);
    send_command(main, cmd_integration); // a cancelled tolerance opens no 313
    EXPECT_TRUE(script.finished());
    expect_owned_by(script, dialog);
    EXPECT_EQ(tolerance, 0.25);
    EXPECT_EQ(ApproxKind, 0);
}

TEST_F(IntegrationFlow, ToleranceIsOfferedAnewAtEveryOpening) {
    define(0, "x");
    ui_script script;
    script.dialog(dlg_tolerance).type(tolerance_field, "0.5").press(id_ok);
    script.dialog(dlg_integration).press(id_cancel);
    // The 0.5 accepted just before must not reappear here: the field is filled with the default
    // again, not from the global.
    accept_tolerance(script);
    script.dialog(dlg_integration).press(id_cancel);
    send_command(main, button_integration);
    EXPECT_EQ(tolerance, 0.5);
    send_command(main, cmd_integration);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(tolerance, 1e-6);
}

TEST_F(IntegrationFlow, IntegrationDialogNamesTheBoundsThatAreNotNumbers) {
    define(0, "x");
    window_handle dialog{};
    ui_script script;
    accept_tolerance(script);
    dialog_step& step = script.dialog(dlg_integration);
    step.then([](window_handle d) {
        EXPECT_FALSE(is_window_enabled(get_dialog_item(d, show_area_button)));
    });
    // Only the leading number of a field is read, so "2abc" equals 2 and the bounds coincide. In
    // the row with an empty xo and a blank xn only xn is named.
    try_fields(script, step, {xo_field, xn_field},
               {
                   {{"abc", "1"}, "Ivalid xo value"},
                   {{"1", "x"}, "Ivalid xn value"},
                   {{"a", "b"}, "Ivalid xo and xn values"},
                   {{"", " "}, "Ivalid xn value"},
                   {{"2abc", "2"}, "Initial x = final x"},
                   {{"", "1"}, nullptr},
                   {{"1", ""}, nullptr},
               },
               dialog);
    send_command(main, cmd_integration);
    EXPECT_TRUE(script.finished());
    expect_owned_by(script, dialog);
}

TEST_F(IntegrationFlow, EvaluationErrorsLeaveTheOutputsTheyDidNotReach) {
    define(0, "1/x");
    window_handle dialog{};
    ui_script script;
    accept_tolerance(script);
    dialog_step& step = script.dialog(dlg_integration).then(keep_handle(dialog));
    // The step count is written after the estimate and the integral after the sum, so a failure in
    // the estimate leaves both empty. The area button is enabled all the same.
    integrate(step, "-1", "1") // the estimate meets x = 0
        .expect_text(steps_output, "")
        .expect_text(integral_output, "")
        .expect_enabled(show_area_button, true);
    integrate(step, "1", "2")
        .expect_text(steps_output, "12")
        .expect_text(integral_output, "0.6931486622")
        .then([](window_handle) {
            define(0, "sqr((x-0.1)*(x-0.2))"); // defined at the estimate's points only
        });
    // The product under sqr is negative between 0.1 and 0.2. With 28 steps the node 3/28, about
    // 0.107, falls there, so the new count is shown beside the integral of the previous run.
    integrate(step, "0", "1") // the sum meets x = 0.15
        .expect_text(steps_output, "28")
        .expect_text(integral_output, "0.6931486622")
        .press(id_cancel);
    // The boxes are queued after the dialog's steps but appear while it is open, which the owner
    // check below confirms.
    script.message_box("Error while evaluating f(x,y)", eval_error_text(division_by_zero_code));
    script.message_box("Error while evaluating f(x,y)", eval_error_text(sqr_domain_code));
    send_command(main, cmd_integration);
    EXPECT_TRUE(script.finished());
    for (const recorded_message_box& box : script.message_boxes()) EXPECT_EQ(box.owner, dialog);
}

TEST_F(IntegrationFlow, StepCountBeyondTheBoundIsRefusedWithItsReason) {
    define(0, "x**4");
    window_handle dialog{};
    ui_script script;
    // By the error term h**4 * 24/180, a bound of 1e-30 would take about 19 million steps.
    script.dialog(dlg_tolerance).type(tolerance_field, "1e-30").press(id_ok);
    integrate(script.dialog(dlg_integration).then(keep_handle(dialog)), "0", "1")
        .expect_text(integral_output, "")
        .press(id_cancel);
    script.message_box("Error!", simpson_message(SimpsonMessage::too_many_steps).text);
    send_command(main, cmd_integration);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.message_boxes()[0].owner, dialog);
}

// A sum that a check at other points contradicts is shown with a message that says it is not
// the integral; a sound one after it goes without a word.
TEST_F(IntegrationFlow, AResultThatIsNotTheIntegralIsShownWithWhatIsWrong) {
    define(0, "1/(x-0.3)"); // a pole between the samples: no integral exists
    window_handle dialog{};
    ui_script script;
    accept_tolerance(script);
    dialog_step& step = script.dialog(dlg_integration).then(keep_handle(dialog));
    integrate(step, "0", "1")
        .expect_text(steps_output, "110")
        .expect_text(integral_output, "218356345569479.09375");
    integrate(step, "0.5", "1")
        .expect_text(integral_output, "1.2527657386") // ln 3.5
        .press(id_cancel);
    script.message_box("Error!", simpson_message(SimpsonMessage::disputed).text);
    send_command(main, cmd_integration);
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(script.message_boxes().size(), 1u);
    EXPECT_EQ(script.message_boxes()[0].owner, dialog);
}

} // namespace
