// What the flow tests of the numerical methods share: the main window started, the methods'
// state cleared, and the steps a student takes in the point dialogs.
#pragma once

#include "flow_fixture.h"

#include "methods/approximation.h"
#include "methods/data_points.h"
#include "platform/programs.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

#include <filesystem>
#include <string>
#include <vector>

class MethodsFlow : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start_main_window();
        derivation_kind[0] = derivation_kind[1] = derived_none;
        ApproxKind = 0;
    }

    // Expects dialog 310 for one point, showing its number when one is given, and types it.
    static void type_point(ui_script& script, const char* x, const char* y,
                           const char* number = nullptr) {
        dialog_step& step = script.dialog(dlg_point);
        if (number) step.expect_text(point_number_text, number);
        step.type(point_x_field, x).type(point_y_field, y).press(id_ok);
    }

    // Expects a point-count dialog (309 for interpolation, 311 for approximation), types the
    // number of points, then each point: xy holds x and y in turn.
    static void enter_points(ui_script& script, int dialog, const std::vector<const char*>& xy) {
        script.dialog(dialog).type(count_field, std::to_string(xy.size() / 2).c_str()).press(id_ok);
        for (std::size_t i = 0; i < xy.size(); i += 2) type_point(script, xy[i], xy[i + 1]);
    }

    // Gives function k a saved set of points.
    static void save_points(int k, const std::vector<double>& x, const std::vector<double>& y) {
        for (std::size_t i = 0; i < x.size(); ++i) {
            entry_points[k].x[i] = x[i];
            entry_points[k].y[i] = y[i];
        }
        entry_points[k].last = double(x.size()) - 1;
    }

    static std::vector<double> saved_x(int k) {
        return {entry_points[k].x, entry_points[k].x + int(entry_points[k].last) + 1};
    }

    // Opens the Show window of the command through the menu and returns it, in front and owned
    // by the main window.
    window_handle open(int command, const char* caption) {
        choose_menu_item(main, command);
        process_events();
        const window_handle w = find_window_by_caption(caption);
        EXPECT_TRUE(w) << caption;
        EXPECT_EQ(window_owner(w), main);
        EXPECT_EQ(get_active_window(), w);
        return w;
    }

    // Integrates the current function from xo to xn within the tolerance the dialog offers, and
    // closes the integration dialog.
    void integrate(const char* xo, const char* xn) {
        ui_script script;
        script.dialog(dlg_tolerance).press(id_ok);
        script.dialog(dlg_integration)
            .type(xo_field, xo)
            .type(xn_field, xn)
            .press(id_ok)
            .press(id_cancel);
        send_command(main, cmd_integration);
    }

    // Solves y' = formula from 0 to xn with y(0) = 1 within tolerance (the one the dialog offers
    // when null), and takes what follows the table's writing (table_handed_on).
    void solve(const char* formula, const char* tolerance, const char* xn) {
        define(0, formula);
        ui_script script;
        dialog_step& bound = script.dialog(dlg_tolerance);
        if (tolerance) bound.type(tolerance_field, tolerance);
        bound.press(id_ok);
        script.dialog(dlg_differential_equation)
            .type(y0_field, "1")
            .type(xo_field, "0")
            .type(xn_field, xn)
            .press(id_ok);
        const bool has_editor = finds_text_editor();
        if (!has_editor) script.message_box("Quadrivex", "");
        send_command(main, cmd_differential_equation);
        table_handed_on(script, has_editor);
    }

    // Whether RK-4 finds a program to show eqdif.txt in, as it looks for one: notepad on the
    // search path, else the program for text files. A desktop of the tests has none; the page
    // always has its own text window (a program of its own, with a Download button).
    bool finds_text_editor() const {
        char program[1024];
        if (find_program_on_path("notepad", program, sizeof program) == find_result::found)
            return true;
        write_file("probe.txt", "");
        const bool found =
            find_program_for_document("probe.txt", program, sizeof program) == find_result::found;
        std::filesystem::remove(directory / "probe.txt");
        return found;
    }

    // With an editor, the table went to it (recorded by the script, never started); without,
    // the message box that names the file came instead, which the script answered.
    static void table_handed_on(const ui_script& script, bool has_editor) {
        if (!has_editor) return;
        ASSERT_EQ(script.started_programs().size(), 1u);
        EXPECT_EQ(script.started_programs()[0].arguments, std::vector<std::string>{"eqdif.txt"});
    }
};

// One try in a dialog's fields: a text for each field, and the message it gives.
struct FieldCase {
    std::vector<const char*> texts;
    const char* message; // shown with the caption "Error!"; null: OK does nothing
};

// In the dialog of step, types each case into the fields and presses OK; expects the case's
// message and the dialog still open. Escape closes the dialog at the end. The dialog's handle
// goes to dialog, for the owners of the messages.
inline void try_fields(ui_script& script, dialog_step& step, const std::vector<int>& fields,
                       const std::vector<FieldCase>& cases, window_handle& dialog) {
    step.then([&dialog](window_handle d) { dialog = d; });
    for (const FieldCase& c : cases) {
        for (std::size_t i = 0; i < fields.size(); ++i) step.type(fields[i], c.texts[i]);
        step.press(id_ok).expect_open();
    }
    step.keys("Escape");
    for (const FieldCase& c : cases)
        if (c.message) script.message_box("Error!", c.message);
}

// Checks that every message the script answered was owned by owner.
inline void expect_owned_by(const ui_script& script, window_handle owner) {
    for (const recorded_message_box& box : script.message_boxes()) EXPECT_EQ(box.owner, owner);
}

// The window a step's check saw, for the owners of the messages that followed.
inline std::function<void(window_handle)> keep_handle(window_handle& kept) {
    return [&kept](window_handle dialog) { kept = dialog; };
}

// Checks the owner of an open dialog.
inline std::function<void(window_handle)> owned_by(const window_handle& owner) {
    return [&owner](window_handle dialog) { EXPECT_EQ(window_owner(dialog), owner); };
}
