// The Evaluate dialog: reading x and y, the three invalid-value messages, the result formats
// and the evaluation errors, which leave the last result on display.
#include "flow_fixture.h"

#include "expr/eval_error.h"
#include "expr/evaluator.h"
#include "expr/function_store.h"
#include "expr/ui/show_eval_error.h"
#include "resources/resource_ids.h"

namespace {

// Presses OK in the Evaluate dialog with many texts for x and y and checks the result shown and
// any message. The table test opens a new dialog for each case; the next keeps one dialog open
// through a success and two failures to show that the old result stays. The last calls
// show_eval_error directly, with codes that have no text.
class EvaluateTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start_main_window();
    }
};

struct Case {
    const char* function;
    const char* x;
    const char* y;
    const char* result;  // what 603 shows after OK
    const char* caption; // a message's caption, or null
    const char* message;
};

// The captions tell the two kinds of failure apart: this one is for a field that holds no number,
// the next for a formula that could not be evaluated.
constexpr const char* invalid = "Error!";
constexpr const char* evaluation = "Error while evaluating f(x,y)";

TEST_F(EvaluateTest, EdgeCases) {
    // An empty or blank field counts as 0 as long as the other has a number: 10*0+3 = 3. Reading
    // stops at the first character that cannot belong to the number, so "-1.5abc" and " +2" give
    // 10*(-1.5)+2 = -13. "1e999" is too large for a double and is refused like a text with no
    // number. A tiny result such as 1e-12 is shown as "0.".
    const Case cases[] = {
        {"10*x+y", "2", "", "20.", nullptr, nullptr},
        {"10*x+y", "", "3", "3.", nullptr, nullptr},
        {"10*x+y", "", "", "", nullptr, nullptr}, // nothing happens
        {"10*x+y", "   ", "3", "3.", nullptr, nullptr},
        {"10*x+y", "1e3", "", "10000.", nullptr, nullptr},
        {"10*x+y", "-1.5abc", " +2", "-13.", nullptr, nullptr},
        {"10*x+y", "abc", "1", "", invalid, "Invalid x value"},
        {"10*x+y", "1", "z", "", invalid, "Invalid y value"},
        {"10*x+y", "abc", "abc", "", invalid, "Invalid x and y values"},
        {"10*x+y", "1e999", "", "", invalid, "Invalid x value"},
        {"x/2", "3", "", "1.5", nullptr, nullptr},
        {"x/2", "4", "", "2.", nullptr, nullptr},
        {"x**3", "10000", "", "1e+12", nullptr, nullptr},
        {"x/10**12", "1", "", "0.", nullptr, nullptr},
        {"1/x", "0", "", "", evaluation, "Division by zero!"},
        {"log(x)", "0", "", "", evaluation, "Log function domain error!!"},
        {"2x", "1", "", "", evaluation, eval_error_text(invalid_formula_code)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.function << " at x '" << c.x << "', y '" << c.y << "'");
        define(0, c.function);
        window_handle dialog{};
        ui_script script;
        script.dialog(dlg_evaluate)
            .then([&](window_handle d) { dialog = d; })
            .type(evaluate_x_field, c.x)
            .type(evaluate_y_field, c.y)
            .press(id_ok)
            .expect_open()
            .expect_text(evaluate_result_text, c.result)
            .press(id_cancel);
        // A message is scripted only where the case has a caption; in the other cases any box is
        // unexpected.
        if (c.caption) script.message_box(c.caption, c.message);
        send_command(main, cmd_evaluate);
        if (c.caption) {
            ASSERT_EQ(script.message_boxes().size(), 1u);
            expect_warning_box(script.message_boxes()[0], dialog);
        }
    }
}

TEST_F(EvaluateTest, AnErrorLeavesTheLastResultOnDisplay) {
    // Here log is the base-10 logarithm, so x = 100 gives exactly 2, a result easy to recognise
    // after the two errors.
    define(1, "log(x)");
    current_function = 1;
    ui_script script;
    script.dialog(dlg_evaluate)
        .type(evaluate_x_field, "100")
        .press(id_ok)
        .expect_text(evaluate_result_text, "2.")
        .type(evaluate_x_field, "0")
        .press(id_ok)
        .expect_text(evaluate_result_text, "2.")
        .type(evaluate_x_field, "abc")
        .press(id_ok)
        .expect_text(evaluate_result_text, "2.")
        .press(id_cancel);
    script.message_box(evaluation, "Log function domain error!!");
    script.message_box(invalid, "Invalid x value");
    send_command(main, cmd_evaluate);
    // The refused "abc" came last but did not reach the evaluator, so the code is still that of
    // log(0), and eval_result still holds the one success.
    EXPECT_EQ(EvalError, log_domain_code);
    EXPECT_EQ(eval_result, 2.0);
}

TEST_F(EvaluateTest, NoMessageForCodesWithoutText) {
    ui_script script; // a message box would fail the test
    for (std::int16_t code : {0, 7}) {
        // The code is passed through the shared EvalError; show_eval_error takes only the owner
        // window.
        EvalError = code;
        show_eval_error(main);
    }
    EXPECT_TRUE(script.message_boxes().empty());
}

} // namespace
