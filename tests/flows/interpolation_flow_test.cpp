// Interpolation through the menu: the sampled function (508 with dialogs 307 and 308), typed
// points (509 with 309, 310 and 308), the reuse of saved points, and every message on the way.
#include "methods_flow.h"

#include "expr/eval_error.h"
#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "graphs/ui/graph_registry.h"
#include "graphs/ui/mouse_window.h"
#include "methods/method_bounds.h"
#include "methods/result_texts.h"
#include "methods/ui/point_entry.h"

namespace {

// Tests here queue the dialogs and message boxes they expect in a ui_script, in the order they
// should appear, and only then start the flow, in nearly every case by sending a menu command to
// the main window. The flow meets the queued steps while it runs, and finished() tells afterwards
// whether the script was used up. Outcomes are read from shared globals: the function texts, how
// each was derived, the saved points and the choice of points to show. A saved set stores the
// index of its last point, so -1 means empty and three points give 2.
class InterpolationFlow : public MethodsFlow {};

TEST_F(InterpolationFlow, SampledFunctionBecomesItsSimplifiedPolynomialOnOk) {
    define(0, "x**2");
    ui_script script;
    script.dialog(dlg_interpolation)
        .type(n_field, "2.9") // the whole part: 3 points
        .type(xo_field, "0")
        .type(xn_field, "2")
        .press(id_ok);
    // The samples of x**2 at 0, 1 and 2 are 0, 1 and 4. Their divided differences are 0, 1 and 1,
    // which gives the Newton form (x) + (x)(x-1), and multiplied out that is x**2.
    script.dialog(dlg_interpolation_result)
        .then(owned_by(main)) // the window active once 307 has closed
        .expect_text(degree_output, "2")
        .expect_text(newton_output, "(x) + (x)(x-1)")
        .expect_text(formula_output, "+x**2 ")
        .press(id_ok);
    send_command(main, cmd_interpolate_entry_function);
    EXPECT_TRUE(script.finished());
    EXPECT_STREQ(function_slots[0], "+x**2 ");
    EXPECT_EQ(derivation_kind[0], derived_interpolation);
    EXPECT_EQ(saved_x(0), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(xo, 0);
    EXPECT_EQ(xn, 2);
}

// Cancel is pressed at two stages: in the sampling dialog, before anything is sampled, and in the
// result dialog, after the polynomial has been computed. Neither may touch the function's text.
TEST_F(InterpolationFlow, CancelOrDoneChangesNothing) {
    define(0, "x**2");
    {
        // The inner block ends this script's lifetime before the next one is created.
        ui_script script;
        script.dialog(dlg_interpolation).type(n_field, "2").press(id_cancel); // DONE
        send_command(main, cmd_interpolate_entry_function);
    }
    EXPECT_EQ(entry_points[0].last, -1);
    ui_script script;
    script.dialog(dlg_interpolation)
        .type(n_field, "2")
        .type(xo_field, "-1")
        .type(xn_field, "1")
        .press(id_ok);
    script.dialog(dlg_interpolation_result).press(id_cancel);
    send_command(main, cmd_interpolate_entry_function);
    EXPECT_STREQ(function_slots[0], "x**2");
    EXPECT_EQ(derivation_kind[0], derived_none);
}

TEST_F(InterpolationFlow, SamplingDialogNamesWhatIsWrongAndStaysOpen) {
    define(0, "x");
    window_handle dialog{};
    ui_script script;
    // Each row gives the texts for the three fields in the order of the id list, then the message
    // OK must bring; null stands for no message. "1abc" counts as 1, the number it starts with, so
    // it equals the initial x. Both 0.5 and 11 fall outside 1 to 10.
    try_fields(script, script.dialog(dlg_interpolation), {n_field, xo_field, xn_field},
               {
                   {{"2", "0", "b"}, "Ivalid xn value"},
                   {{"2", "a", "1"}, "Ivalid xo value"},
                   {{"2", " ", "b"}, "Ivalid xo and xn values"},
                   {{"n", "0", "1"}, "Invalid n value"},
                   {{"n", "0", "b"}, "Invalid n and xn values"},
                   {{"n", "a", "1"}, "Invalid n and xo values"},
                   {{"n", "a", "b"}, "Invalid values"},
                   {{"q", "", ""}, "Invalid n value"}, // an empty field is not invalid
                   {{"", "0", "1"}, nullptr},
                   {{"2", "0", ""}, nullptr},
                   {{"2", "1", "1abc"}, "Initial x = final x"},
                   {{"0.5", "0", "1"}, "The n value must be between 1 and 10"},
                   {{"11", "0", "1"}, "The n value must be between 1 and 10"},
                   {{"10.5", "1", "1"}, "Initial x = final x"}, // the bounds come first
               },
               dialog);
    // None of the rows types 7, so the check at the end can tell a kept old value from one that a
    // refused OK stored. It has to be set before the command runs.
    xo = 7;
    send_command(main, cmd_interpolate_entry_function);
    EXPECT_TRUE(script.finished());
    expect_owned_by(script, dialog);
    EXPECT_EQ(xo, 7) << "refused bounds are not kept";
}

TEST_F(InterpolationFlow, EvaluationErrorWhileSamplingShowsItsMessageAndNoResult) {
    // With n = 2 the step from -1 to 1 is 1, so the samples fall at -1, 0 and 1, and the middle
    // one divides by zero. No result dialog is queued, because the flow must stop at the message.
    define(0, "1/x");
    ui_script script;
    script.dialog(dlg_interpolation)
        .type(n_field, "2")
        .type(xo_field, "-1")
        .type(xn_field, "1")
        .press(id_ok);
    script.message_box("Error while evaluating f(x,y)", eval_error_text(division_by_zero_code));
    send_command(main, cmd_interpolate_entry_function);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.message_boxes()[0].owner, main);
    EXPECT_STREQ(function_slots[0], "1/x");
}

TEST_F(InterpolationFlow, TypedPointsAreInterpolatedAndSaved) {
    ui_script script;
    // The fraction is dropped, so 3.7 asks for three points and the point dialog comes up three
    // times. The parabola through (-1, 0), (0, 1) and (1, 0) is 1 - x**2.
    script.dialog(dlg_point_count).type(count_field, "3.7").press(id_ok);
    type_point(script, "-1", "0", "point #1");
    type_point(script, "0", "1", "point #2");
    type_point(script, "1", "0", "point #3");
    script.dialog(dlg_interpolation_result)
        .expect_text(degree_output, "2")
        .expect_text(formula_output, "-1*x**2 +1")
        .press(id_ok);
    send_command(main, cmd_interpolate_keyboard);
    EXPECT_TRUE(script.finished());
    EXPECT_STREQ(function_slots[0], "-1*x**2 +1");
    EXPECT_EQ(derivation_kind[0], derived_interpolation);
    EXPECT_EQ(saved_x(0), (std::vector<double>{-1, 0, 1}));
    // 0 stands for newly entered points; 1 and 2 stand for the saved set of f1 and f2.
    EXPECT_EQ(view_entry_points, 0);
}

TEST_F(InterpolationFlow, RepeatedXIsRefusedAndTheSamePointAskedAgain) {
    ui_script script;
    script.dialog(dlg_point_count).type(count_field, "2").press(id_ok);
    type_point(script, "1", "5");
    type_point(script, "1", "6", "point #2");
    script.message_box("Error!", "You can't have two points with the same x coordinate!");
    // The number is still #2 because the refused point does not count. The lambda runs when this
    // dialog is reached, not while the script is being built, so it sees the set between the
    // refusal and the new entry: one point, index 0.
    script.dialog(dlg_point)
        .expect_text(point_number_text, "point #2")
        .then([](window_handle) {
            EXPECT_EQ(entry_points[0].last, 0) << "the refused point was taken back";
        })
        .type(point_x_field, "2")
        .type(point_y_field, "7")
        .press(id_ok);
    // The line through (1, 5) and (2, 7) has slope 2 and meets x = 0 at 3.
    script.dialog(dlg_interpolation_result).expect_text(formula_output, "+2*x +3").press(id_ok);
    send_command(main, cmd_interpolate_keyboard);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.message_boxes()[0].owner, main);
    EXPECT_EQ(saved_x(0), (std::vector<double>{1, 2}));
}

TEST_F(InterpolationFlow, CancelKeepsThePointsSoFarAndInterpolatesNothing) {
    define(0, "x");
    // Three older points are saved first, to show that a shorter entry replaces them: after two
    // points and a Cancel the set is 0 and 1, with nothing left of 7, 8 and 9.
    save_points(0, {7, 8, 9}, {1, 2, 3});
    {
        ui_script script;
        script.dialog(dlg_point_count).type(count_field, "5").press(id_ok);
        type_point(script, "0", "1");
        type_point(script, "1", "2");
        script.dialog(dlg_point).expect_text(point_number_text, "point #3").press(id_cancel);
        send_command(main, cmd_interpolate_keyboard);
    }
    EXPECT_EQ(saved_x(0), (std::vector<double>{0, 1}));
    EXPECT_STREQ(function_slots[0], "x");
    {
        ui_script script; // a cancel at the first point stores nothing
        script.dialog(dlg_point_count).type(count_field, "2").press(id_ok);
        script.dialog(dlg_point).keys("Escape");
        send_command(main, cmd_interpolate_keyboard);
    }
    // The set is still the one from the block above, so an older set survives until a first new
    // point is accepted.
    EXPECT_EQ(saved_x(0), (std::vector<double>{0, 1}));
    ui_script script; // Cancel in the count dialog
    script.dialog(dlg_point_count).type(count_field, "2").press(id_cancel);
    send_command(main, cmd_interpolate_keyboard);
}

TEST_F(InterpolationFlow, PointDialogNamesTheFieldsThatAreNotNumbers) {
    window_handle dialog{};
    ui_script script;
    script.dialog(dlg_point_count).type(count_field, "2").press(id_ok);
    // A blank counts as invalid but an empty field does not, which is why the row with a blank x
    // and an empty y names x alone. An OK with one field empty brings no message.
    try_fields(script, script.dialog(dlg_point), {point_x_field, point_y_field},
               {
                   {{"a", "1"}, "Invalid x value"},
                   {{"1", "b"}, "Invalid y value"},
                   {{"a", "b"}, "Invalid x and y values"},
                   {{" ", ""}, "Invalid x value"},
                   {{"", "1"}, nullptr},
                   {{"1", ""}, nullptr},
               },
               dialog);
    send_command(main, cmd_interpolate_keyboard);
    EXPECT_TRUE(script.finished());
    expect_owned_by(script, dialog);
    EXPECT_EQ(entry_points[0].last, -1) << "nothing was entered";
}

TEST_F(InterpolationFlow, CountDialogTakesTwoToElevenPoints) {
    window_handle dialog{};
    ui_script script;
    // The range is checked before the fraction is dropped: 11.5 would become 11, which is allowed,
    // yet it is refused.
    try_fields(script, script.dialog(dlg_point_count), {count_field},
               {
                   {{"1.5"}, "The number of points must be between 2 and 11"},
                   {{"11.5"}, "The number of points must be between 2 and 11"},
                   {{"abc"}, "Invalid number of points value"},
                   {{"  "}, "Invalid number of points value"},
                   {{""}, nullptr},
               },
               dialog);
    send_command(main, cmd_interpolate_keyboard);
    EXPECT_TRUE(script.finished());
    expect_owned_by(script, dialog);
}

TEST_F(InterpolationFlow, TheOtherFunctionsSavedPointsAreCopiedAndUsed) {
    // The points lie on 2x + 1, so the second difference is zero and three points still give a
    // polynomial of degree 1.
    save_points(1, {0, 1, 2}, {1, 3, 5});
    ui_script script;
    script.dialog(dlg_point_count)
        .expect_enabled(reuse_f1_box, false) // f1 has no saved points
        .expect_enabled(reuse_f2_box, true)
        .tick(reuse_f2_box)
        .press(id_ok);
    script.dialog(dlg_interpolation_result).expect_text(formula_output, "+2*x +1").press(id_ok);
    send_command(main, cmd_interpolate_keyboard);
    EXPECT_TRUE(script.finished());
    EXPECT_STREQ(function_slots[0], "+2*x +1");
    EXPECT_EQ(view_entry_points, 2);
    EXPECT_EQ(saved_x(0), (std::vector<double>{0, 1, 2}));
    // The source is changed after the copy was made; a set shared between the two functions would
    // show 9 in f1 as well.
    entry_points[1].x[0] = 9;
    EXPECT_EQ(entry_points[0].x[0], 0) << "the copy is independent of its source";
}

TEST_F(InterpolationFlow, ReuseBoxesAreExclusiveAndNeedTwoSavedPoints) {
    save_points(0, {0, 1}, {1, 2});
    save_points(1, {4}, {5});
    ui_script script;
    // f2 has one point here, index 0, so its box starts disabled. The lambda raises the index to
    // 1, meaning two points, while this dialog is open, and the second dialog then finds the box
    // enabled.
    script.dialog(dlg_point_count)
        .expect_enabled(reuse_f1_box, true)
        .expect_enabled(reuse_f2_box, false)
        .then([](window_handle) { entry_points[1].last = 1; })
        .press(id_cancel);
    script.dialog(dlg_point_count)
        .expect_enabled(reuse_f2_box, true)
        .tick(reuse_f1_box)
        .tick(reuse_f2_box)
        .expect_checked(reuse_f1_box, false)
        .tick(reuse_f1_box)
        .expect_checked(reuse_f2_box, false)
        .press(id_cancel);
    // Cancel ends the command, so each of the two queued dialogs needs a command of its own.
    send_command(main, cmd_interpolate_keyboard);
    send_command(main, cmd_interpolate_keyboard);
    EXPECT_TRUE(script.finished());
}

// The graph windows mark the points of whichever choice an OK made, so the choice is stored
// also when the count or the saved set is then refused.
TEST_F(InterpolationFlow, EveryOkOfACountDialogStoresItsChoiceOfPoints) {
    save_points(1, {0, 1}, {1, 2}); // too few for a parabola
    // In every row the value before differs from the value after, so a choice that was not stored
    // cannot pass unnoticed.
    const struct {
        int command, dialog;
        int box; // ticked, or 0 for new points
        const char* count;
        const char* message; // caption "Error!"; null: OK does nothing
        std::int16_t before, after;
    } cases[] = {
        {cmd_interpolate_keyboard, dlg_point_count, 0, "abc", "Invalid number of points value", 1,
         0},
        {cmd_interpolate_keyboard, dlg_point_count, 0, "", nullptr, 2, 0},
        {cmd_straight_line, dlg_approximation, 0, "1",
         "It's necessary at least 2 points and at most 260", 1, 0},
        {cmd_parabola, dlg_approximation, reuse_f2_box, "",
         "It's necessary at least 3 points and at most 260", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " with '" << c.count << "'");
        view_entry_points = c.before;
        ui_script script;
        dialog_step& step = script.dialog(c.dialog);
        if (c.box) step.tick(c.box);
        // OK must leave the dialog open, so Cancel is needed to end the command. The stored choice
        // has to outlast that Cancel too.
        step.type(count_field, c.count).press(id_ok).expect_open().press(id_cancel);
        if (c.message) script.message_box("Error!", c.message);
        send_command(main, c.command);
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(view_entry_points, c.after);
    }
}

// New points for the mouse close the dialog and open the mouse window (mouse_window_test.cpp).
TEST_F(InterpolationFlow, MouseEntryClosesTheCountDialogAndOpensTheMouseWindow) {
    ui_script script;
    script.dialog(dlg_point_count).type(count_field, "3").press(id_ok);
    send_command(main, cmd_interpolate_mouse);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(points_from_keyboard, 0);
    // Three points are asked for, so the last index is 2.
    EXPECT_EQ(point_table.last, 2);
    EXPECT_EQ(mouse_window_open, 1);
    EXPECT_TRUE(is_window(mouse_window));
}

// The mouse window hands its points over in the current function's saved set, with no dialog.
TEST_F(InterpolationFlow, ClickedPointsAreInterpolatedFromTheCurrentSavedSet) {
    current_function = 1;
    // With f2 current, its points (0, 0), (1, 1) and (2, 4) give x**2. The result must land in
    // slot 1, and the choice of points must change from 1 to 2, the set of f2.
    save_points(1, {0, 1, 2}, {0, 1, 4});
    points_from_keyboard = 0;
    view_entry_points = 1; // whatever the scale dialog left there
    ui_script script;
    script.dialog(dlg_interpolation_result)
        .then(owned_by(main))
        .expect_text(formula_output, "+x**2 ")
        .press(id_ok);
    enter_points_and_interpolate({});
    EXPECT_TRUE(script.finished());
    EXPECT_STREQ(function_slots[1], "+x**2 ");
    EXPECT_EQ(view_entry_points, 2);
}

// While a dragged point is being derived again the methods leave their result unshown.
TEST_F(InterpolationFlow, NoResultDialogWhileADraggedPointIsDerivedAgain) {
    define(0, "x");
    // Neither command has a result dialog queued, only those for the count and the points. The
    // results are read from result_text instead, and f1 must keep its text.
    rederive_quietly = 1;
    ui_script script;
    script.dialog(dlg_point_count).type(count_field, "2").press(id_ok);
    type_point(script, "0", "1");
    type_point(script, "1", "3");
    script.dialog(dlg_approximation).type(count_field, "2").press(id_ok);
    type_point(script, "0", "1");
    type_point(script, "1", "2");
    send_command(main, cmd_interpolate_keyboard);
    // This has to be checked before the next command, which writes its own result into the same
    // buffer. The points (0, 1) and (1, 3) give 2x + 1 here; (0, 1) and (1, 2) give x + 1 below.
    EXPECT_STREQ(result_text, "+2*x +1");
    send_command(main, cmd_straight_line);
    rederive_quietly = 0;
    EXPECT_TRUE(script.finished());
    EXPECT_STREQ(result_text, "x +1");
    EXPECT_STREQ(function_slots[0], "x");
}

TEST_F(InterpolationFlow, ResultRepaintsTheOpenGraphWindows) {
    define(0, "x");
    const window_handle graph = open_stand_in_window(main);
    graph_open[1] = 1;
    graph_window[1] = graph;
    // The window's first paints are handled before the count is taken, so a higher count later can
    // only come from what follows.
    process_events();
    const int paints = paints_of(graph);
    ui_script script;
    script.dialog(dlg_point_count).type(count_field, "2").press(id_ok);
    type_point(script, "0", "0");
    type_point(script, "1", "1");
    script.dialog(dlg_interpolation_result).press(id_ok);
    send_command(main, cmd_interpolate_keyboard);
    process_events();
    EXPECT_GT(paints_of(graph), paints);
    // The window is destroyed and its open flag cleared together, so that no later repaint goes to
    // a handle that no longer exists.
    destroy_window(graph);
    graph_open[1] = 0;
}

} // namespace
