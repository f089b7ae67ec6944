// Hostile values typed into every numeric field, through the real dialogs: the ends of the
// double range and beyond, subnormals, infinities and NaN spelled out, 400-digit numbers,
// blanks and signs alone, bounds a bit apart, and the longest formula of nested parentheses.
// Each is read, refused with the field's message or computed to a sane result; every loop it
// drives ends; the dialog and the program stay usable for the next, ordinary value.
#include "methods_flow.h"

#include "expr/eval_error.h"
#include "expr/function_store.h"
#include "expr/grammar.h"
#include "methods/method_bounds.h"
#include "methods/runge_kutta.h"
#include "methods/simpson.h"
#include "platform/dialog.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string nines(400, '9'); // the field keeps 259 of them: 9.99...e258
const std::string nested = std::string(129, '(') + "x" + std::string(129, ')'); // 259 characters

class HostileValues : public MethodsFlow {
protected:
    void SetUp() override {
        MethodsFlow::SetUp();
        use_search_path("bin");
        use_desktop_with_browser(false);
        install_program("bin/notepad", "#!/bin/sh\n");
    }
};

// A text that the program may take as a formula: what a result dialog's OK puts into a slot.
void expect_usable_formula(const char* text) {
    EXPECT_LT(std::strlen(text), text_capacity);
    check_syntax(text);
    EXPECT_EQ(EvalError, 0) << text;
}

// One value in the Evaluate dialog's x field: what 603 shows, or the message it gives.
struct EvaluateCase {
    const char* function;
    std::string x;
    const char* shows;   // after OK; the previous result stays when a message is given
    const char* message; // caption "Error!", or null
};

TEST_F(HostileValues, EvaluateReadsOrRefusesEveryValueAndStaysUsable) {
    const EvaluateCase cases[] = {
        {"x", "1e308", "1e+308", nullptr},   {"x", "-1e308", "-1e+308", nullptr},
        {"x", "1e-320", "0.", nullptr},      {"x", nines, "1e+259", nullptr},
        {"x", "1e-99999", "0.", nullptr}, // too small to tell from 0
        {"x*x", "1e308", "inf", nullptr},    {"x*x-x*x", "1e308", "-nan", nullptr},
        {"1/x", "1e-320", "inf", nullptr},   {"x", "inf", "", "Invalid x value"},
        {"x", "nan", "", "Invalid x value"}, {"x", "1e99999", "", "Invalid x value"},
        {"x", "+", "", "Invalid x value"},   {"x", "-", "", "Invalid x value"},
        {"x", ".", "", "Invalid x value"},   {"x", "-e5", "", "Invalid x value"},
        {"x", "   ", "", nullptr}, // neither field holds a number: nothing happens
    };
    for (const EvaluateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.function << " at '" << c.x.substr(0, 12) << "'");
        define(0, c.function);
        ui_script script;
        script.dialog(dlg_evaluate)
            .type(evaluate_x_field, c.x.c_str())
            .press(id_ok)
            .expect_text(evaluate_result_text, c.shows)
            .type(evaluate_x_field, "0.5") // an ordinary value afterwards
            .then([](window_handle) { define(0, "x"); })
            .press(id_ok)
            .expect_text(evaluate_result_text, "0.5")
            .press(id_cancel);
        if (c.message) script.message_box("Error!", c.message);
        send_command(main, cmd_evaluate);
        EXPECT_TRUE(script.finished());
    }
}

// Hostile counts in the point-count dialogs: every one refused with its message, the dialog
// open, and then an ordinary count of two points runs to its result.
TEST_F(HostileValues, PointCountsAreRefusedUntilAnOrdinaryOne) {
    const char* const range_309 = "The number of points must be between 2 and 11";
    const char* const range_311 = "It's necessary at least 2 points and at most 260";
    const char* const invalid = "Invalid number of points value";
    const struct {
        std::string count;
        bool in_range_message; // else "Invalid number of points value"
        int only_in = 0;       // a dialog that alone refuses it, or 0 for both
    } counts[] = {
        {"1e308", true},
        {"-1e308", true},
        {"1e-320", true},
        {nines, true},
        {"11.5", true, dlg_point_count},
        {"260.5", true, dlg_approximation},
        {"inf", false},
        {"nan", false},
        {"1e99999", false},
        {"   ", false},
        {"+", false},
        {"-", false},
        {".", false},
    };
    const struct {
        int command, dialog, result_dialog;
        const char* range;
        const char* result;
    } dialogs[] = {
        {cmd_interpolate_keyboard, dlg_point_count, dlg_interpolation_result, range_309, "+x +1"},
        {cmd_straight_line, dlg_approximation, dlg_approximation_result, range_311, "x +1"},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.dialog);
        ui_script script;
        dialog_step& step = script.dialog(d.dialog);
        for (const auto& c : counts) {
            if (c.only_in != 0 && c.only_in != d.dialog) continue;
            step.type(count_field, c.count.c_str()).press(id_ok).expect_open();
            script.message_box("Error!", c.in_range_message ? d.range : invalid);
        }
        step.type(count_field, "2.999").press(id_ok); // two points
        type_point(script, "0", "1", "point #1");
        type_point(script, "1", "2", "point #2");
        script.dialog(d.result_dialog).expect_text(formula_output, d.result).press(id_ok);
        send_command(main, d.command);
        EXPECT_TRUE(script.finished());
        EXPECT_STREQ(function_slots[0], d.result);
    }
}

// Dialog 310 refuses every value that is not a number, and takes the ends of the range.
TEST_F(HostileValues, PointDialogRefusesWhatIsNotANumber) {
    window_handle dialog{};
    ui_script script;
    script.dialog(dlg_approximation).type(count_field, "2").press(id_ok);
    try_fields(script, script.dialog(dlg_point), {point_x_field, point_y_field},
               {
                   {{"inf", "1"}, "Invalid x value"},
                   {{"1", "nan"}, "Invalid y value"},
                   {{"1e99999", "-1e99999"}, "Invalid x and y values"},
                   {{"   ", "1"}, "Invalid x value"},
                   {{"+", "-"}, "Invalid x and y values"},
                   {{"", "."}, "Invalid y value"}, // an empty field is not invalid
                   {{nines.c_str(), ""}, nullptr},
               },
               dialog);
    send_command(main, cmd_straight_line);
    EXPECT_TRUE(script.finished());
    expect_owned_by(script, dialog);
}

// Points at the ends of the range through interpolation and the fits: a result that is a
// formula of the language, or the method's message.
struct PointSetCase {
    int command;
    std::vector<std::pair<const char*, const char*>> points;
    std::vector<const char*> messages; // caption "Error!"
    const char* result;                // the text OK puts into f1, or null: no result dialog
};

TEST_F(HostileValues, ExtremePointsGiveAFormulaOrAMessage) {
    const char* const coefficients =
        "The fitted coefficients are too large to be written as a formula.";
    const PointSetCase cases[] = {
        // the slope -5e-309 overflows the divided difference to -0, and "+1" misses (-1e308, 2);
        // written in full it needs more than 259 characters
        {cmd_interpolate_keyboard,
         {{"1e308", "1"}, {"-1e308", "2"}},
         {"The polynomial cannot be written closely enough in the 259 characters of a function "
          "to pass through the points. Use fewer points, or smaller numbers, and try again."},
         nullptr},
        {cmd_interpolate_keyboard,
         {{"1e-320", "1"}, {"0", "2"}},
         {"The points' values are too large: the polynomial's coefficients overflow."},
         nullptr},
        {cmd_interpolate_keyboard, {{"1", "1e-320"}, {"2", "0"}, {"3", "1e-320"}}, {}, "0"},
        {cmd_straight_line, {{"1", "1e308"}, {"2", "-1e308"}}, {coefficients}, nullptr},
        {cmd_exponential, {{"1", "1e308"}, {"2", "1e-320"}}, {coefficients}, nullptr},
        {cmd_power, {{"1e308", "1e308"}, {"1e-320", "1e-320"}}, {}, "x"},
        {cmd_best_fit,
         {{"1", "1e308"}, {"2", "1e-320"}, {"3", "-1e308"}},
         {"The numbers are too large to measure. (Approximation to a straight line)",
          "Division by zero! (Approximation to a parabola)",
          "Ln function domain error! (Approximation to an exponential)",
          "Ln function domain error! (Approximation to a power)",
          "The numbers are too large to measure. (Approximation to a rational)"},
         nullptr},
    };
    for (const PointSetCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " from " << c.points[0].first);
        define(0, "y");
        const bool interpolation = c.command == cmd_interpolate_keyboard;
        ui_script script;
        script.dialog(interpolation ? dlg_point_count : dlg_approximation)
            .type(count_field, std::to_string(c.points.size()).c_str())
            .press(id_ok);
        for (const auto& p : c.points) type_point(script, p.first, p.second);
        for (const char* message : c.messages) script.message_box("Error!", message);
        if (c.result)
            script.dialog(interpolation ? dlg_interpolation_result : dlg_approximation_result)
                .expect_text(formula_output, c.result)
                .press(id_ok);
        send_command(main, c.command);
        EXPECT_TRUE(script.finished());
        EXPECT_STREQ(function_slots[0], c.result ? c.result : "y");
        expect_usable_formula(function_slots[0]);
    }
}

// The sampling dialog: its count and bounds, refused or sampled within their bounds.
TEST_F(HostileValues, SamplingTakesTheWholeRangeAndRefusesTheRest) {
    define(0, "x");
    window_handle dialog{};
    const char* const count = "The n value must be between 1 and 10";
    ui_script script;
    try_fields(script, script.dialog(dlg_interpolation), {n_field, xo_field, xn_field},
               {
                   {{"1e308", "0", "1"}, count},
                   {{"-1e308", "0", "1"}, count},
                   {{"1e-320", "0", "1"}, count},
                   {{nines.c_str(), "0", "1"}, count},
                   {{"inf", "0", "1"}, "Invalid n value"},
                   {{"   ", "nan", "1"}, "Invalid n and xo values"},
                   {{"2", "+", "-"}, "Ivalid xo and xn values"},
                   {{"2", "1e99999", "1"}, "Ivalid xo value"},
                   {{"2", "1e-99999", "-0"}, "Initial x = final x"},
               },
               dialog);
    send_command(main, cmd_interpolate_entry_function);
    EXPECT_TRUE(script.finished());

    const struct {
        const char *n, *from, *to;
        const char* message; // caption "Error!", else the result "+x " is offered
    } runs[] = {
        {"10", "-1e308", "1e308", nullptr},
        {"10", "0", "1e-320", nullptr},
        {"1", "1", "1.000000000000001", nullptr},
        {"10", "1", "1.000000000000001", "You can't have two points with the same x coordinate!"},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(testing::Message() << r.from << " to " << r.to);
        ui_script run;
        run.dialog(dlg_interpolation)
            .type(n_field, r.n)
            .type(xo_field, r.from)
            .type(xn_field, r.to)
            .press(id_ok);
        if (r.message)
            run.message_box("Error!", r.message);
        else
            run.dialog(dlg_interpolation_result)
                .expect_text(formula_output, "+x ")
                .press(id_cancel);
        send_command(main, cmd_interpolate_entry_function);
        EXPECT_TRUE(run.finished());
    }
}

// The tolerance dialog, then the integration dialog with what the tolerance let through.
TEST_F(HostileValues, ToleranceAndBoundsOfTheIntegration) {
    define(0, "x**4");
    window_handle dialog{};
    {
        ui_script script;
        try_fields(script, script.dialog(dlg_tolerance), {tolerance_field},
                   {
                       {{"-1e308"}, "Invalid error value"},
                       {{"inf"}, "Invalid error value"},
                       {{"nan"}, "Invalid error value"},
                       {{"1e99999"}, "Invalid error value"},
                       {{"   "}, "Invalid error value"},
                       {{"+"}, "Invalid error value"},
                       {{"-0"}, "The error value can't be 0"},
                       {{"1e-99999"}, "The error value can't be 0"},
                   },
                   dialog);
        send_command(main, cmd_integration);
        EXPECT_TRUE(script.finished());
    }
    const char* const too_many = simpson_message(SimpsonMessage::too_many_steps).text;
    const struct {
        std::string tolerance;
        const char *from, *to;
        const char* steps; // shown on success; null: the message follows
        const char* message;
    } runs[] = {
        {"1e-320", "0", "1", nullptr, too_many},
        {"1e308", "0", "1", "2", nullptr},
        {nines, "0", "1", "2", nullptr},
        {"1e-6", "-1e308", "1e308", nullptr, simpson_message(SimpsonMessage::too_long).text},
        {"1e-6", "1e-320", "0", "2", nullptr},
        {"1e-6", "1", "1.000000000000001", "2", nullptr},
        {"1e-6", "1", "1.0000000000000004", nullptr,
         simpson_message(SimpsonMessage::too_close).text},
        {"1e-6", "1e300", "1e301", nullptr, nullptr}, // x**4 overflows: an evaluation error
        {"1e-6", "0", "1", "20", nullptr},            // and an ordinary integral afterwards
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(testing::Message()
                     << r.tolerance.substr(0, 8) << ", " << r.from << " to " << r.to);
        ui_script script;
        script.dialog(dlg_tolerance).type(tolerance_field, r.tolerance.c_str()).press(id_ok);
        script.dialog(dlg_integration)
            .type(xo_field, r.from)
            .type(xn_field, r.to)
            .press(id_ok)
            .expect_text(steps_output, r.steps ? r.steps : "")
            .press(id_cancel);
        if (r.message)
            script.message_box("Error!", r.message);
        else if (!r.steps)
            script.message_box("Error while evaluating f(x,y)",
                               eval_error_text(power_overflow_code));
        send_command(main, cmd_integration);
        EXPECT_TRUE(script.finished());
    }
}

// The RK-4 dialog: values it refuses keep it open, and so does the step bound's message, with
// the values typed; the others give a bounded table.
TEST_F(HostileValues, RungeKuttaRefusesOrWritesABoundedTable) {
    define(0, "y");
    window_handle dialog{};
    {
        ui_script script;
        script.dialog(dlg_tolerance).press(id_ok);
        try_fields(script, script.dialog(dlg_differential_equation), {y0_field, xo_field, xn_field},
                   {
                       {{"inf", "0", "1"}, "Ivalid y(xo) value"},
                       {{"1", "nan", "1e99999"}, "Ivalid xo and xn values"},
                       {{"+", "-", "."}, "Invalid values"},
                       {{"   ", "0", "1"}, "Ivalid y(xo) value"},
                       {{"1", "1e-99999", "-0"}, "Initial x = final x"},
                   },
                   dialog);
        send_command(main, cmd_differential_equation);
        EXPECT_TRUE(script.finished());
    }
    const char* const too_many = "This solution would need more than 50000 steps.\n"
                                 "Use a larger error value or a shorter interval.";
    const struct {
        const char *tolerance, *y0, *from, *to;
        std::size_t rows; // of the table; 0: refused with the step bound's message
    } runs[] = {
        {"0.000001", "1e308", "0", "1", 33}, // y overflows to inf on the way: rows all the same
        {"0.000001", "-1e308", "0", "1", 33},
        {"0.000001", "1", "-1e308", "1e308", 0},
        {"1e308", "1", "-1e308", "1e308", 0},
        {"1e-320", "1", "0", "1", 0},
        {"0.000001", "1e-320", "0", "1e-320", 2},
        {"0.000001", "1", "1", "1.000000000000001", 2},
        {"1000", "1", "0", "1", 2},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(testing::Message() << r.y0 << ", " << r.from << " to " << r.to);
        fs::remove(directory / eqdif_file_name);
        ui_script script;
        script.dialog(dlg_tolerance).type(tolerance_field, r.tolerance).press(id_ok);
        dialog_step& step = script.dialog(dlg_differential_equation)
                                .then(keep_handle(dialog))
                                .type(y0_field, r.y0)
                                .type(xo_field, r.from)
                                .type(xn_field, r.to)
                                .press(id_ok);
        if (r.rows == 0) {
            script.message_box("Error!", too_many);
            step.expect_open()
                .expect_text(y0_field, r.y0)
                .expect_text(xo_field, r.from)
                .expect_text(xn_field, r.to)
                .press(id_cancel);
        }
        send_command(main, cmd_differential_equation);
        EXPECT_TRUE(script.finished());
        if (r.rows == 0) expect_owned_by(script, dialog);
        const std::string table = read_file(eqdif_file_name);
        std::size_t lines = 0;
        for (std::size_t at = table.find("\r\n"); at != std::string::npos;
             at = table.find("\r\n", at + 2))
            ++lines;
        EXPECT_EQ(lines, r.rows == 0 ? 0 : r.rows + 2) << "the head and the rows";
        EXPECT_EQ(script.started_programs().size(), r.rows == 0 ? 0u : 1u);
    }
}

// The longest formula of nested parentheses, typed into Define Function, then evaluated,
// sampled, integrated and solved as any other formula.
TEST_F(HostileValues, TheLongestNestedFormulaWorksEverywhere) {
    ASSERT_EQ(nested.size(), 259u);
    ui_script script;
    script.dialog(dlg_define_function).type(define_formula_field, nested.c_str()).press(id_ok);
    script.dialog(dlg_evaluate)
        .type(evaluate_x_field, "2.5")
        .press(id_ok)
        .expect_text(evaluate_result_text, "2.5")
        .press(id_cancel);
    script.dialog(dlg_interpolation)
        .type(n_field, "10")
        .type(xo_field, "0")
        .type(xn_field, "1")
        .press(id_ok);
    script.dialog(dlg_interpolation_result).expect_text(formula_output, "+x ").press(id_cancel);
    script.dialog(dlg_tolerance).press(id_ok);
    script.dialog(dlg_integration)
        .type(xo_field, "0")
        .type(xn_field, "1")
        .press(id_ok)
        .expect_text(steps_output, "2")
        .expect_text(integral_output, "0.5")
        .press(id_cancel);
    script.dialog(dlg_tolerance).press(id_ok);
    script.dialog(dlg_differential_equation)
        .type(y0_field, "0")
        .type(xo_field, "0")
        .type(xn_field, "1")
        .press(id_ok);
    send_command(main, cmd_define_function);
    EXPECT_STREQ(function_slots[0], nested.c_str());
    send_command(main, cmd_evaluate);
    send_command(main, cmd_interpolate_entry_function);
    send_command(main, cmd_integration);
    send_command(main, cmd_differential_equation);
    EXPECT_TRUE(script.finished());
    EXPECT_NE(read_file(eqdif_file_name).find("\r\n32    1.000000    0.500000"), std::string::npos);
}

} // namespace
