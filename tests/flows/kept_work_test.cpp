// Nothing overwritten or lost behind the user's back: a typed text is never replaced by a
// method the user did not run on it, the entered points go with the result that was taken, and
// the main window says which function texts are not yet in quadvx.def.
#include "graph_flow.h"

#include "app/function_panel.h"
#include "graphs/ui/mouse_window.h"
#include "methods/function_summary.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class KeptWorkTest : public GraphFlowTest {
protected:
    static std::vector<double> xs(int k) {
        return {entry_points[k].x, entry_points[k].x + saved_last(entry_points[k]) + 1};
    }
    static void give_points(int k, std::vector<double> x, std::int16_t kind) {
        for (std::size_t i = 0; i < x.size(); ++i)
            entry_points[k].x[i] = entry_points[k].y[i] = x[i];
        entry_points[k].last = double(x.size()) - 1;
        derivation_kind[k] = kind;
    }
};

// The lesson's case: a line fitted into f2, then f2 typed anew. The summary calls it typed, its
// points stay shown, and a drag moves a point without turning the typed text back into a line.
TEST_F(KeptWorkTest, ATypedTextKeepsItsPointsAndIsNotReplacedByADrag) {
    define(0, "sin(x)*x");
    fit_line_through_three_points(into_other_button);
    ASSERT_EQ(derivation_kind[1], derived_straight_line);
    select_function(1);
    define_in_dialog("x*y-1");
    EXPECT_EQ(derivation_kind[1], derived_none);
    EXPECT_STREQ(summarise_function(1).origin, "typed \xB7 3 entry points");

    const window_handle graph = open_graph(1);
    EXPECT_NE(view_entry_points, 0) << "the points stay shown";
    mouse_down(graph, 232, 118); // point (2, 2)
    mouse_up(graph, 232, 150);   // dropped at (2, 0)
    EXPECT_STREQ(function_slots[1], "x*y-1");
    EXPECT_EQ(derivation_kind[1], derived_none);
    EXPECT_EQ(entry_points[1].y[2], 0.0) << "the point moved";
}

// Only a text the user changed loses its method: OK on the same text, and Cancel, keep it.
TEST_F(KeptWorkTest, DefineFunctionForgetsTheMethodOnlyWhenTheTextChanges) {
    struct Case {
        const char* typed;
        int button;
        std::int16_t kind_after;
    };
    const Case cases[] = {
        {"x*y-1", id_ok, derived_none},
        {"2*x +1", id_ok, derived_straight_line},
        {"x*y-1", id_cancel, derived_straight_line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + std::string(c.button == id_ok ? " OK" : " Cancel"));
        define(0, "2*x +1");
        give_points(0, {0, 1, 2}, derived_straight_line);
        define_in_dialog(c.typed, c.button);
        EXPECT_EQ(derivation_kind[0], c.kind_after);
        EXPECT_EQ(xs(0), (std::vector<double>{0, 1, 2}));
    }
}

// One way of entering points for f1, which has the points 5 and 6 of its own text.
struct Entry {
    const char* what;
    int command;
    std::function<void(ui_script&)> dialogs; // up to the result dialog
    bool clicked;                            // the points are clicked in the mouse window
    std::vector<double> entered;
};

// Whichever way the points came in, they go with the result that was taken: into f1 on OK,
// into f2 on Into, nowhere on Cancel, and f1 keeps its own points unless it took the result.
TEST_F(KeptWorkTest, EnteredPointsGoWithTheResultAndTheCurrentFunctionKeepsItsOwn) {
    const auto typed = [](int dialog) {
        return [dialog](ui_script& s) {
            s.dialog(dialog).type(count_field, "2").press(id_ok);
            for (const char* x : {"0", "1"})
                s.dialog(dlg_point).type(point_x_field, x).type(point_y_field, x).press(id_ok);
        };
    };
    const Entry entries[] = {
        {"typed for interpolation",
         cmd_interpolate_keyboard,
         typed(dlg_point_count),
         false,
         {0, 1}},
        {"typed for a fit", cmd_straight_line, typed(dlg_approximation), false, {0, 1}},
        {"sampled",
         cmd_interpolate_entry_function,
         [](ui_script& s) {
             s.dialog(dlg_interpolation)
                 .type(n_field, "2")
                 .type(xo_field, "0")
                 .type(xn_field, "2")
                 .press(id_ok);
         },
         false,
         {0, 1, 2}},
        {"f2's set reused",
         cmd_straight_line,
         [](ui_script& s) { s.dialog(dlg_approximation).tick(reuse_f2_box).press(id_ok); },
         false,
         {7, 8}},
        {"clicked",
         cmd_interpolate_mouse,
         [](ui_script& s) { s.dialog(dlg_point_count).type(count_field, "2").press(id_ok); },
         true,
         {0, 1}},
    };
    struct Fate {
        int button;
        bool f1_takes, f2_takes;
    };
    const Fate fates[] = {
        {id_ok, true, false}, {into_other_button, false, true}, {id_cancel, false, false}};
    for (const Entry& entry : entries) {
        for (const Fate& fate : fates) {
            SCOPED_TRACE(std::string(entry.what) + ", button " + std::to_string(fate.button));
            define(0, "x*x");
            define(1, "y");
            give_points(0, {5, 6}, derived_interpolation);
            give_points(1, {7, 8}, derived_straight_line);
            ui_script script;
            entry.dialogs(script);
            const int result = entry.command == cmd_straight_line ? dlg_approximation_result
                                                                  : dlg_interpolation_result;
            if (!entry.clicked) script.dialog(result).press(fate.button);
            send_command(main, entry.command);
            if (entry.clicked) {
                ASSERT_TRUE(mouse_window_open);
                resize_client(mouse_window, 400, 300);
                click(mouse_window, 200, 150); // (0, 0)
                click(mouse_window, 216, 134); // (1, 1)
                script.dialog(result).press(fate.button);
                click_close_box(mouse_window);
            }
            EXPECT_TRUE(script.finished());
            const std::vector<double> f1_own{5, 6}, f2_own{7, 8};
            EXPECT_EQ(xs(0), fate.f1_takes ? entry.entered : f1_own);
            EXPECT_EQ(xs(1), fate.f2_takes ? entry.entered : f2_own);
        }
    }
}

// The main window marks every function whose text quadvx.def does not hold, and only those:
// what Save Functions wrote is what the next start loads.
TEST_F(KeptWorkTest, TheSummaryMarksEveryTextThatQuadvxDefDoesNotHold) {
    // The functions whose formula line is followed by the mark, before their origin line.
    const auto marked = [this] {
        process_events();
        const std::vector<std::string> texts = painted_texts(main);
        std::vector<std::string> functions;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!texts[i].starts_with("f")) continue;
            for (std::size_t j = i + 1; j < texts.size() && j <= i + 2; ++j)
                if (texts[j] == "(not saved)") functions.push_back(texts[i].substr(0, 2));
        }
        return functions;
    };
    using Marks = std::vector<std::string>;
    EXPECT_EQ(marked(), Marks{}) << "nothing defined, no file";
    define_in_dialog("x*x");
    EXPECT_EQ(marked(), Marks{"f1"}) << "typed, no file";
    {
        ui_script script;
        send_command(main, cmd_save_functions);
    }
    EXPECT_EQ(marked(), Marks{}) << "saved";
    define_in_dialog("x*x+1");
    EXPECT_EQ(marked(), Marks{"f1"}) << "changed after the save";
    define_in_dialog("x*x");
    EXPECT_EQ(marked(), Marks{}) << "back to the saved text";
    write_file("quadvx.def",
               std::string(text_capacity, '\0') + "y" + std::string(text_capacity - 1, '\0'));
    show_function_changes();
    EXPECT_EQ(marked(), (Marks{"f1", "f2"}))
        << "the file holds another f1, and an f2 not defined here";
    EXPECT_FALSE(summarise_function(1).saved);
}

} // namespace
