// A dialog of the methods that cannot be opened: the failure message, owned by the window that
// asked for the dialog, and the operation given up, at every step of every command.
#include "methods_flow.h"

#include "expr/function_store.h"
#include "resources/resource_tables.h"
#include "ui/program_messages.h"

namespace {

// Each case registers a template that cannot be opened under the id of a real dialog, answers the
// dialogs that come before it and sends the command. The failure box must then be the only one,
// belong to main, and leave function 0 as it was. Registration is shared by the cases, so the real
// template goes back in before the next one starts.
class MethodDialogFailure : public MethodsFlow {};

constexpr dialog_control no_size[] = {{control_kind::toolkit_button, 1, nullptr, 0, 0, 0, 10}};

TEST_F(MethodDialogFailure, EachStepReportsTheFailureAndGivesUp) {
    define(0, "x");
    const struct {
        int command;
        // Refers to the real template: the broken one borrows only its id, and this one is
        // registered again afterwards.
        const dialog_template& broken;
        std::function<void(ui_script&)> steps_before; // the dialogs that still open
    } cases[] = {
        {cmd_integration, tolerance_template, nullptr},
        {cmd_integration, integration_template,
         [](ui_script& s) { s.dialog(dlg_tolerance).press(id_ok); }},
        {cmd_differential_equation, differential_equation_template,
         [](ui_script& s) { s.dialog(dlg_tolerance).press(id_ok); }},
        {cmd_interpolate_entry_function, interpolation_template, nullptr},
        {cmd_interpolate_entry_function, interpolation_result_template,
         [](ui_script& s) {
             s.dialog(dlg_interpolation)
                 .type(n_field, "1")
                 .type(xo_field, "0")
                 .type(xn_field, "1")
                 .press(id_ok);
         }},
        {cmd_interpolate_keyboard, point_count_template, nullptr},
        {cmd_interpolate_keyboard, point_template,
         [](ui_script& s) { s.dialog(dlg_point_count).type(count_field, "2").press(id_ok); }},
        {cmd_interpolate_keyboard, interpolation_result_template,
         [](ui_script& s) {
             // Earlier dialogs need valid answers, or the command would stop before it reached the
             // broken one.
             s.dialog(dlg_point_count).type(count_field, "2").press(id_ok);
             type_point(s, "0", "1");
             type_point(s, "1", "2");
         }},
        {cmd_best_fit, approximation_template, nullptr},
        {cmd_straight_line, approximation_result_template,
         [](ui_script& s) {
             s.dialog(dlg_approximation).type(count_field, "2").press(id_ok);
             type_point(s, "0", "1");
             type_point(s, "1", "2");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " with " << c.broken.id << " broken");
        const dialog_template broken{c.broken.id, "", "BorDlg", 0, 0, 10, 10, 0, no_size};
        register_dialog(broken);
        ui_script script;
        // Calling an empty std::function throws; nullptr marks the cases where the first dialog is
        // the broken one.
        if (c.steps_before) c.steps_before(script);
        script.message_box("Quadrivex", dialog_failure_text);
        send_command(main, c.command);
        // Restored ahead of the checks, because a failing ASSERT leaves the test at once.
        register_dialog(c.broken);
        EXPECT_TRUE(script.finished());
        ASSERT_EQ(script.message_boxes().size(), 1u);
        EXPECT_EQ(script.message_boxes()[0].owner, main);
        EXPECT_STREQ(function_slots[0], "x");
    }
}

} // namespace
