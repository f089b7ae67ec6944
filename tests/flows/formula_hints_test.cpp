// Hints where a formula goes wrong: after "Sytax error!" or "Lexicon Error!" the formula field
// selects the token where the text stopped being a formula and the main window's summary shows
// one line of hint under that function; a number field that refuses a number written as a
// formula says that a number is asked for.
#include "methods_flow.h"

#include "expr/function_store.h"
#include "platform/dialog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class FormulaHints : public MethodsFlow {
protected:
    // The summary's lines of function k, from its formula line to the line before the next
    // function's.
    std::vector<std::string> summary_lines(int k) const {
        process_events();
        const std::vector<std::string> texts = painted_texts(main);
        const std::string start = k == 0 ? "f1(x,y)" : "f2(x,y)";
        auto first = std::find_if(texts.begin(), texts.end(),
                                  [&](const std::string& t) { return t.starts_with(start); });
        auto last = std::find_if(first + 1, texts.end(),
                                 [](const std::string& t) { return t.starts_with("f2(x,y)"); });
        return {first, last};
    }
};

struct HintCase {
    const char* typed;
    const char* message;
    int start, length; // of the selection
    const char* hint;  // the summary's last line under the function; null for none
};

TEST_F(FormulaHints, ARefusedFormulaShowsWhereItStoppedAndAHintUnderItsFunction) {
    const HintCase cases[] = {
        {"2x+1", "Sytax error!", 1, 1, "multiply with *: write 2*x"},
        {"x^2", "Lexicon Error!", 1, 1, "powers are written **"},
        {"1e3*x", "Lexicon Error!", 1, 1, "write 1000: numbers have no exponent"},
        {"exp(x)", "Lexicon Error!", 0, 1, "the functions are sin, cos, tan, log, ln and sqr"},
        {"sin(x", "Sytax error!", 5, 0, "a ( without its ): close it with )"},
        {"(x+1))", "Sytax error!", 5, 1, "a ) too many: no ( is open for it"},
        {"x+", "Sytax error!", 2, 0, nullptr},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.typed);
        define(1, "y");
        current_function = 1;
        std::vector<std::string> while_open;
        ui_script script;
        script.dialog(dlg_define_function)
            .type(define_formula_field, c.typed)
            .press(id_ok)
            .expect_open()
            .then([&](window_handle d) {
                const field_selection selected = selection_of(d, define_formula_field);
                EXPECT_EQ(selected.start, c.start);
                EXPECT_EQ(selected.length, c.length);
                EXPECT_TRUE(selected.focused) << "the keys go on where the fault is";
                while_open = summary_lines(1);
            })
            .press(id_cancel);
        script.message_box("Error while defining the function", c.message);
        send_command(main, cmd_define_function);
        EXPECT_TRUE(script.finished());
        ASSERT_FALSE(while_open.empty());
        if (c.hint)
            EXPECT_EQ(while_open.back(), c.hint);
        else
            EXPECT_EQ(while_open.back(), "typed \xB7 no entry points") << "no hint line";
        EXPECT_EQ(summary_lines(0).size(), 2u) << "f1 shows no hint";
        EXPECT_EQ(summary_lines(1).back(), "typed \xB7 no entry points") << "Cancel: y, no hint";
    }
}

// The hint goes with the refused text: the corrected formula, accepted, shows none.
TEST_F(FormulaHints, TheHintGoesOnceTheFormulaIsMended) {
    ui_script script;
    script.dialog(dlg_define_function)
        .type(define_formula_field, "x^2")
        .press(id_ok)
        .then([&](window_handle) { EXPECT_EQ(summary_lines(0).back(), "powers are written **"); })
        .type(define_formula_field, "x**2")
        .press(id_ok);
    script.message_box("Error while defining the function", "Lexicon Error!");
    send_command(main, cmd_define_function);
    EXPECT_TRUE(script.finished());
    EXPECT_STREQ(function_slots[0], "x**2");
    EXPECT_EQ(summary_lines(0).back(), "typed \xB7 no entry points");
}

// A number written as a formula is refused as any text without a number at its start is, and
// the message says what is asked for; a text that is no formula, or names x or y, keeps the
// message as it was.
TEST_F(FormulaHints, NumberFieldsThatRefuseAFormulaSayANumberIsAskedFor) {
    const std::string line = "\nA number is asked for here, not a formula such as pi/2.";
    define(0, "x");
    window_handle dialog{};
    {
        const std::string xo = "Ivalid xo value" + line, xn = "Ivalid xn value" + line,
                          both = "Ivalid xo and xn values" + line;
        ui_script script;
        script.dialog(dlg_tolerance).press(id_ok);
        try_fields(script, script.dialog(dlg_integration), {xo_field, xn_field},
                   {
                       {{"pi/2", "1"}, xo.c_str()},
                       {{"0", "sqr(2)"}, xn.c_str()},
                       {{"abc", "-pi"}, both.c_str()},
                       {{"x", "1"}, "Ivalid xo value"},
                   },
                   dialog);
        send_command(main, cmd_integration);
        EXPECT_TRUE(script.finished());
    }
    struct Field {
        int command, dialog, field;
        const char* message;
    };
    const Field fields[] = {
        {cmd_straight_line, dlg_approximation, count_field, "Invalid number of points value"},
        {cmd_evaluate, dlg_evaluate, evaluate_x_field, "Invalid x value"},
        {cmd_integration, dlg_tolerance, tolerance_field, "Invalid error value"},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.message);
        ui_script script;
        script.dialog(f.dialog).type(f.field, "pi/4").press(id_ok).expect_open().keys("Escape");
        script.message_box("Error!", (f.message + line).c_str());
        send_command(main, f.command);
        EXPECT_TRUE(script.finished());
    }
}

} // namespace
