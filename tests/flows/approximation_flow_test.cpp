// Approximation through the menu: each model's command with dialogs 311, 310 and 312, the
// best-looking model with its messages and one result dialog per chosen model, the reuse of
// saved points, and the messages of the count and of the fits.
#include "methods_flow.h"

#include "expr/function_store.h"

#include <string>

namespace {

// Drives the approximation commands from the main window and checks what they leave in the
// function slots, derivation kinds and saved points. A test first scripts the answers to the
// coming dialogs and message boxes, then sends the command and asserts once it has returned, when
// script.finished() must hold. The usual path is a count, the points one by one, the fit and a
// result dialog, where OK stores the formula with its kind and Escape leaves both as they were. A
// refused count, a repeated x or a failed fit brings a message box into that path.
class ApproximationFlow : public MethodsFlow {
protected:
    // Expects dialog 311 with a count, then the points.
    static void type_points(ui_script& script, const std::vector<const char*>& xy) {
        enter_points(script, dlg_approximation, xy);
    }
};

TEST_F(ApproximationFlow, EachModelIsFittedShownAndAcceptedWithItsKind) {
    // The points of each case lie exactly on the expected curve, so the coefficients come out
    // whole: 2*x**3 gives 2, 16 and 128 at x = 1, 2 and 4. A formula is compared as text, spaces
    // and signs included.
    const struct {
        int command;
        std::vector<const char*> points; // x, y, x, y, ...
        const char* name;
        const char* formula;
        std::int16_t derivation;
    } cases[] = {
        {cmd_straight_line,
         {"0", "1", "1", "3", "2", "5"},
         "a straight line",
         "2*x +1",
         derived_straight_line},
        {cmd_parabola, {"-1", "2", "0", "1", "1", "2"}, "a parabola", "x**2 +1", derived_parabola},
        {cmd_exponential,
         {"0", "3", "1", "6", "2", "12"},
         "an exponential",
         "3*2**x",
         derived_exponential},
        {cmd_power, {"1", "2", "2", "16", "4", "128"}, "a power", "2*x**(+3)", derived_power},
        {cmd_rational, {"1", "1", "2", "0.5", "4", "0.25"}, "a rational", "1/x", derived_rational},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui_script script;
        type_points(script, c.points);
        script.dialog(dlg_approximation_result)
            .then(owned_by(main))
            .expect_text(model_name_output, c.name)
            .expect_text(formula_output, c.formula)
            .press(id_ok);
        send_command(main, c.command);
        EXPECT_TRUE(script.finished());
        EXPECT_STREQ(function_slots[0], c.formula);
        EXPECT_EQ(derivation_kind[0], c.derivation);
        // `last` is an index, not a count: six texts are three points, so it is 2.
        EXPECT_EQ(int(entry_points[0].last), int(c.points.size() / 2) - 1);
    }
}

TEST_F(ApproximationFlow, CancelInTheResultDialogKeepsTheFunction) {
    define(0, "x");
    // A kind that no fit produces, so that a straight line stored in spite of Escape would show in
    // the kind as well as in the formula.
    derivation_kind[0] = derived_interpolation;
    ui_script script;
    type_points(script, {"0", "1", "1", "3"});
    script.dialog(dlg_approximation_result).expect_text(formula_output, "2*x +1").keys("Escape");
    send_command(main, cmd_straight_line);
    EXPECT_TRUE(script.finished());
    EXPECT_STREQ(function_slots[0], "x");
    EXPECT_EQ(derivation_kind[0], derived_interpolation);
}

// The points lie on y = x, which a straight line and a power both match, so each gets its own
// result dialog. The parabola's failure is reported first and does not stop the other models.
TEST_F(ApproximationFlow, BestLookingModelsAreShownOneAfterAnother) {
    ui_script script;
    type_points(script, {"1", "1", "2", "2", "3", "3"});
    script.message_box("Error!", "Division by zero! (Approximation to a parabola)");
    script.dialog(dlg_approximation_result)
        .expect_text(model_name_output, "a straight line")
        .expect_text(formula_output, "x ")
        .press(id_ok);
    script.dialog(dlg_approximation_result)
        .expect_text(model_name_output, "a power")
        .expect_text(formula_output, "x")
        .press(id_ok);
    send_command(main, cmd_best_fit);
    EXPECT_TRUE(script.finished());
    // The two formulas differ only in a trailing space: "x " from the straight line and "x" from
    // the power. The comparison therefore tells which of them was stored last.
    EXPECT_STREQ(function_slots[0], "x") << "the text accepted last stays";
    EXPECT_EQ(derivation_kind[0], derived_power);
    EXPECT_EQ(ApproxKind, 3);
}

TEST_F(ApproximationFlow, BestLookingModelWithOneClearWinnerAndWithNone) {
    {
        // y doubles with each step of x, so 2**x fits exactly and a single result dialog is
        // expected. The enclosing block ends this script before the second one below is made.
        ui_script script;
        type_points(script, {"1", "2", "2", "4", "3", "8", "4", "16"});
        script.dialog(dlg_approximation_result)
            .expect_text(model_name_output, "an exponential")
            .expect_text(formula_output, "2**x")
            .press(id_ok);
        // Sent with the button's identifier instead of the menu command's; the same flow must
        // follow.
        send_command(main, button_best_fit);
        EXPECT_TRUE(script.finished());
    }
    EXPECT_EQ(derivation_kind[0], derived_exponential);
    ui_script script; // equal y values: no model applies, nothing is fitted
    type_points(script, {"1", "2", "2", "2", "3", "2"});
    for (const char* model : {"a straight line", "a parabola", "an exponential", "a power"})
        script.message_box(
            "Error!", (std::string("Division by zero! (Approximation to ") + model + ")").c_str());
    script.message_box("Error!", "Division by zero! (Approximation to a rational))");
    send_command(main, cmd_best_fit);
    EXPECT_TRUE(script.finished());
    // With no model left no result dialog is scripted, and the formula accepted in the first half
    // stays.
    EXPECT_STREQ(function_slots[0], "2**x");
    for (const recorded_message_box& box : script.message_boxes()) EXPECT_EQ(box.owner, main);
}

// The limits apply to the number as typed, before it is made whole: 2.9 is refused where 3 are
// needed, so it is not rounded up, and 260.5 is refused, so it is not cut down to 260. The least
// count is 3 for the parabola and the best fit, and 2 for the straight line and the rational.
TEST_F(ApproximationFlow, CountRulesFollowTheModel) {
    const struct {
        int command;
        const char* count;
        const char* message; // null: accepted, the first point is asked for
    } cases[] = {
        {cmd_parabola, "2", "It's necessary at least 3 points and at most 260"},
        {cmd_best_fit, "2.9", "It's necessary at least 3 points and at most 260"},
        {cmd_best_fit, "261", "It's necessary at least 3 points and at most 260"},
        {cmd_straight_line, "1", "It's necessary at least 2 points and at most 260"},
        {cmd_rational, "260.5", "It's necessary at least 2 points and at most 260"},
        {cmd_power, "x", "Invalid number of points value"},
        {cmd_exponential, "2", nullptr},
        {cmd_parabola, "260", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        window_handle dialog{};
        ui_script script;
        dialog_step& step =
            script.dialog(dlg_approximation).then(keep_handle(dialog)).type(count_field, c.count);
        if (c.message) {
            // A refusal leaves the dialog open for another try. OK on an empty count has no
            // message scripted for it and leaves the dialog open too, so Cancel is needed to end
            // the flow.
            step.press(id_ok).expect_open().type(count_field, "").press(id_ok).press(id_cancel);
            script.message_box("Error!", c.message);
        } else {
            step.press(id_ok);
            // The dialog for the first point proves that the count was accepted; cancelling there
            // saves typing as many as 260 points.
            script.dialog(dlg_point).press(id_cancel);
        }
        send_command(main, c.command);
        EXPECT_TRUE(script.finished());
        if (c.message) {
            // The count's message belongs to the dialog that is still open, whereas the messages
            // of the points and of the fits belong to the main window.
            EXPECT_EQ(script.message_boxes()[0].owner, dialog);
        }
    }
}

TEST_F(ApproximationFlow, RepeatedXIsRefusedUnderTheProgramsCaption) {
    ui_script script;
    script.dialog(dlg_approximation).type(count_field, "2").press(id_ok);
    type_point(script, "3", "1");
    type_point(script, "3", "2");
    script.message_box("Quadrivex", "You can't have two points with the same x coordinate!");
    // Only the refused point is asked for again, still as the second one. The fit then runs
    // through (3, 1) and (4, 2), which gives x - 2; the refused (3, 2) has no part in it.
    type_point(script, "4", "2", "point #2");
    script.dialog(dlg_approximation_result).expect_text(formula_output, "x -2").press(id_ok);
    send_command(main, cmd_straight_line);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.message_boxes()[0].owner, main);
}

// The exponential fails on the logarithm of y = -1, since x = 0 alone is accepted by that model
// elsewhere. The power fails on the logarithm of x = 0, as both of its y values are positive.
TEST_F(ApproximationFlow, RefusedPointsShowTheFitsMessageAndNoResult) {
    define(0, "x");
    const struct {
        int command;
        std::vector<const char*> points;
        const char* message;
    } cases[] = {
        {cmd_rational, {"0", "1", "1", "0"}, "Division by zero!"},
        {cmd_exponential, {"0", "1", "1", "-1"}, "Ln function domain error!!"},
        {cmd_power, {"0", "1", "1", "2"}, "Ln function domain error!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ui_script script;
        type_points(script, c.points);
        script.message_box("Error!", c.message);
        send_command(main, c.command);
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(script.message_boxes()[0].owner, main);
    }
    EXPECT_STREQ(function_slots[0], "x");
}

TEST_F(ApproximationFlow, SavedPointsOfTheOtherFunctionAreUsedByF2) {
    // The points are saved for f1 while f2 is current, so the formula, its kind and a copy of the
    // points must all land in slot 1.
    save_points(0, {0, 1, 2}, {1, 3, 5});
    current_function = 1;
    {
        ui_script script;
        script.dialog(dlg_approximation).tick(reuse_f1_box).press(id_ok);
        script.dialog(dlg_approximation_result).expect_text(formula_output, "2*x +1").press(id_ok);
        send_command(main, cmd_straight_line);
        EXPECT_TRUE(script.finished());
    }
    EXPECT_STREQ(function_slots[1], "2*x +1");
    EXPECT_EQ(derivation_kind[1], derived_straight_line);
    EXPECT_EQ(saved_x(1), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(view_entry_points, 1);
    // f2 still holds the three points copied above. Replacing f1's set with a shorter one makes it
    // visible whether the refused set overwrote them.
    save_points(0, {0, 1}, {1, 3}); // two points are too few for a parabola
    ui_script script;
    script.dialog(dlg_approximation).tick(reuse_f1_box).press(id_ok).press(id_cancel);
    script.message_box("Error!", "It's necessary at least 3 points and at most 260");
    send_command(main, cmd_parabola);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(saved_x(1), (std::vector<double>{0, 1, 2})) << "a refused set is not copied";
}

TEST_F(ApproximationFlow, MoreThanAHundredPointsAreFittedAndTheFirstHundredSaved) {
    ui_script script;
    script.dialog(dlg_approximation).type(count_field, "101").press(id_ok);
    std::vector<std::string> texts;
    // All the texts are made before the first c_str() is taken, because a growing vector moves its
    // strings and could leave earlier pointers dangling. The vector also outlives the command that
    // plays the script.
    for (int i = 0; i <= 100; ++i) texts.push_back(std::to_string(i));
    for (int i = 0; i <= 100; ++i) type_point(script, texts[i].c_str(), texts[i].c_str());
    script.dialog(dlg_approximation_result)
        .expect_text(formula_output, "x ")
        .then([](window_handle) {
            // Both are last indices: the fit works on all 101 points, 0 to 100, while the saved
            // set ends at 99. They are checked with the result dialog open, so the points are
            // saved before the result is accepted or cancelled.
            EXPECT_EQ(point_table.last, 100);
            EXPECT_EQ(entry_points[0].last, 99);
        })
        .press(id_cancel);
    send_command(main, cmd_straight_line);
    EXPECT_TRUE(script.finished());
}

} // namespace
