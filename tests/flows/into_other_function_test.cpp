// The Into button of the result dialogs 308 and 312: the result goes into the function that is
// not current, with its derivation and its points, and the current function keeps its text.
#include "methods_flow.h"

#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "graphs/ui/graph_registry.h"
#include "platform/dialog.h"

#include <cstring>

namespace {

// The tests run an interpolation or a straight-line fit from typed points and choose a button in
// the result dialog, then compare both function slots, so that a result in the wrong slot shows up
// as well as a missing one. The current function decides the target: Into writes to the other
// slot. Since the open-graph flags and the current function are globals that outlive a test, they
// are reset after each one.
class IntoOtherFunction : public MethodsFlow {
protected:
    void TearDown() override {
        graph_open[0] = graph_open[1] = 0;
        current_function = 0;
        MethodsFlow::TearDown();
    }

    // The button's place lies inside the dialog and clear of OK and Cancel.
    static void expect_clear_of_ok_and_cancel(window_handle dialog) {
        const rect into = window_rect(get_dialog_item(dialog, into_other_button));
        const rect box = window_rect(dialog);
        EXPECT_GE(into.left, box.left);
        EXPECT_LE(into.right, box.right);
        EXPECT_LE(into.bottom, box.bottom);
        for (int id : {id_ok, id_cancel}) {
            const rect other = window_rect(get_dialog_item(dialog, id));
            // Two rectangles are apart when one lies wholly beside, above or below the other.
            // Edges that merely touch count as apart: a left edge of 100 next to a right edge of
            // 100 passes.
            const bool apart = into.left >= other.right || into.right <= other.left ||
                               into.top >= other.bottom || into.bottom <= other.top;
            EXPECT_TRUE(apart) << "overlaps button " << id;
        }
    }
};

TEST_F(IntoOtherFunction, InterpolantGoesIntoF2AndF1KeepsItsText) {
    define(0, "sin(x)*x");
    define(1, "");
    window_handle graphs[2] = {open_stand_in_window(main), open_stand_in_window(main)};
    for (int k = 0; k < 2; ++k) {
        graph_window[k] = graphs[k];
        graph_open[k] = 1;
    }
    // Pending paints are handled first, so the count taken next excludes those from opening the
    // windows.
    process_events();
    const int paints_before = paints_of(graphs[0]);
    ui_script script;
    // The texts are x and y in turn: (-1, 0), (0, 1) and (1, 0).
    enter_points(script, dlg_point_count, {"-1", "0", "0", "1", "1", "0"});
    script.dialog(dlg_interpolation_result)
        .expect_text(into_other_button, "Into f&2")
        .then(expect_clear_of_ok_and_cancel)
        .press(into_other_button);
    send_command(main, cmd_interpolate_keyboard);
    EXPECT_TRUE(script.finished());
    EXPECT_STREQ(function_slots[0], "sin(x)*x");
    EXPECT_STREQ(function_slots[1], "-1*x**2 +1");
    EXPECT_EQ(derivation_kind[1], derived_interpolation);
    EXPECT_EQ(derivation_kind[0], derived_none);
    EXPECT_EQ(saved_x(1), (std::vector<double>{-1, 0, 1}));
    process_events();
    EXPECT_GT(paints_of(graphs[0]), paints_before) << "the open graphs are repainted";
    for (window_handle g : graphs) destroy_window(g);
}

TEST_F(IntoOtherFunction, FitGoesIntoF1WhileF2IsCurrent) {
    define(0, "x");
    define(1, "y");
    // Index 1 is f2, so the button must now offer f1. The points lie exactly on 2x + 1, which
    // makes the fitted line exact.
    current_function = 1;
    ui_script script;
    enter_points(script, dlg_approximation, {"0", "1", "1", "3", "2", "5"});
    script.dialog(dlg_approximation_result)
        .expect_text(into_other_button, "Into f&1")
        .then(expect_clear_of_ok_and_cancel)
        .press(into_other_button);
    send_command(main, cmd_straight_line);
    EXPECT_TRUE(script.finished());
    EXPECT_STREQ(function_slots[0], "2*x +1");
    EXPECT_STREQ(function_slots[1], "y");
    EXPECT_EQ(derivation_kind[0], derived_straight_line);
    EXPECT_EQ(saved_x(0), (std::vector<double>{0, 1, 2}));
}

TEST_F(IntoOtherFunction, OkAndCancelStillDoWhatTheyDid) {
    define(1, "y");
    for (int button : {id_ok, id_cancel}) {
        SCOPED_TRACE(button);
        // f1 is defined anew in each pass, because OK leaves "x +2" in it and the Cancel pass must
        // start from "x". f2 is set once, as neither button may change it.
        define(0, "x");
        ui_script script;
        enter_points(script, dlg_approximation, {"0", "2", "1", "3"});
        script.dialog(dlg_approximation_result).press(button);
        send_command(main, cmd_straight_line);
        EXPECT_STREQ(function_slots[0], button == id_ok ? "x +2" : "x");
        EXPECT_STREQ(function_slots[1], "y");
    }
}

} // namespace
