// A number written with a decimal comma ("2,5") in a numeric field: each dialog refuses it with
// that field's own message and stays open, as for a text with no number, instead of reading 2.
#include "methods_flow.h"

namespace {

// Types numbers with a decimal comma into the numeric fields of several dialogs and expects each
// to be refused. The first test is a table of dialogs, fields and texts run through try_fields;
// the second corrects a refused point and follows it into the fitted line.
class DecimalCommaTest : public MethodsFlow {};

TEST_F(DecimalCommaTest, EachFieldRefusesANumberWithADecimalComma) {
    struct DialogCase {
        int command;
        int dialog;
        std::vector<int> fields;
        std::vector<FieldCase> cases;
    };
    // Each case holds one text for each entry of fields, in the same order. Pairing a good value
    // with a bad one shows that the message names the right field.
    const DialogCase dialogs[] = {
        {cmd_evaluate,
         dlg_evaluate,
         {evaluate_x_field, evaluate_y_field},
         {{{"2,5", "1"}, "Invalid x value"},
          {{"1", "-0,5"}, "Invalid y value"},
          {{"2,", "1.5e2,1"}, "Invalid x and y values"}}},
        {cmd_function_graph,
         dlg_scale,
         {scale_field, quality_field},
         {{{"2,5", "5"}, "Invalid scale value"}, {{"16", "2,5"}, "Invalid quality value"}}},
        {cmd_integration, dlg_tolerance, {tolerance_field}, {{{"0,001"}, "Invalid error value"}}},
    };
    define(0, "x");
    for (const DialogCase& d : dialogs) {
        SCOPED_TRACE(testing::Message() << "dialog " << d.dialog);
        window_handle dialog{};
        ui_script script;
        try_fields(script, script.dialog(d.dialog), d.fields, d.cases, dialog);
        send_command(main, d.command);
        EXPECT_TRUE(script.finished());
        expect_owned_by(script, dialog);
    }
}

TEST_F(DecimalCommaTest, APointWithADecimalCommaIsRefusedAndAPointWithAPointTaken) {
    window_handle dialog{};
    ui_script script;
    script.dialog(dlg_approximation).type(count_field, "2").press(id_ok);
    dialog_step& first = script.dialog(dlg_point);
    first.then(keep_handle(dialog));
    first.type(point_x_field, "0,5").type(point_y_field, "1").press(id_ok).expect_open();
    // Only x is typed again, so y is still 1. The points (0.5, 1) and (1, 2) give 2*x; had "0,5"
    // been read as 0, the line would be x+1.
    first.type(point_x_field, "0.5").press(id_ok);
    script.message_box("Error!", "Invalid x value");
    type_point(script, "1", "2");
    script.dialog(dlg_approximation_result).expect_text(formula_output, "2*x ").press(id_ok);
    send_command(main, cmd_straight_line);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.message_boxes()[0].owner, dialog);
}

} // namespace
