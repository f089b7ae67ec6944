// The Define Function dialog: the keypad appends at the end, CLEAR, OK with its two check
// messages, an empty field, Cancel putting back the opening text, and the graph windows
// repainted after OK.
#include "flow_fixture.h"

#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "graphs/ui/graph_registry.h"
#include "platform/dialog.h"
#include "platform/draw.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

#include <cstring>
#include <functional>
#include <string>

namespace {

// Scripts sessions of the Define Function dialog and checks three things: the field, the
// function's slot in function_slots, and the message. Each test queues its dialog steps in a
// ui_script and then sends the command, which plays them. Checks on the state in mid-dialog are
// passed as callbacks with then, because the slot changes while the dialog is open. The last test
// looks at the graph windows instead, through the shared graph_window and graph_open arrays.
class DefineFunctionTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start_main_window();
    }
};

// This text and the next are matched against what the program shows, so they have to stay letter
// for letter as they are.
constexpr const char* syntax_error = "Sytax error!";
constexpr const char* lexical_error = "Lexicon Error!";

struct Case {
    const char* name;
    const char* before;                        // slot of f1 when the dialog opens
    std::function<void(dialog_step&)> actions; // ends with the dialog closed
    const char* message;                       // the check's message, or null
    const char* after;                         // slot of f1 after the dialog
};

// Gives a check that reads the slot when its step is played, not when the script is built. It
// keeps only the pointer, so text must outlive the script, as a string literal does.
std::function<void(window_handle)> slot_is(const char* text) {
    return [=](window_handle) { EXPECT_STREQ(function_slots[0], text); };
}

TEST_F(DefineFunctionTest, EdgeCases) {
    const Case cases[] = {
        {"an undefined function opens empty; Cancel leaves it undefined", "",
         [](dialog_step& s) { s.expect_text(define_formula_field, "").press(id_cancel); }, nullptr,
         ""},
        {"sin and then X gives sinx, which is accepted", "y",
         [](dialog_step& s) {
             s.type(define_formula_field, "sin")
                 .press(412)
                 .expect_text(define_formula_field, "sinx");
             s.then(slot_is("sinx")).press(id_ok);
         },
         nullptr, "sinx"},
        {"keys append at the end wherever the caret is", "",
         [](dialog_step& s) {
             // Home puts the caret before the x; keys that inserted at the caret would give "+1x"
             // instead of "x+1".
             s.type(define_formula_field, "x").keys("Home").press(416).press(401);
             s.expect_text(define_formula_field, "x+1").press(id_ok);
         },
         nullptr, "x+1"},
        {"2x is a syntax error; the dialog stays open and Cancel restores", "y",
         [](dialog_step& s) {
             // OK stores the text in the slot before checking it, so the slot holds "2x" while the
             // dialog stays open, and Cancel has to bring "y" back.
             s.type(define_formula_field, "2x").press(id_ok).expect_open().then(slot_is("2x"));
             s.expect_text(define_formula_field, "2x").press(id_cancel);
         },
         syntax_error, "y"},
        {"x^2 is a lexical error", "y",
         [](dialog_step& s) { s.type(define_formula_field, "x^2").press(id_ok).press(id_cancel); },
         lexical_error, "y"},
        {"1/0 is accepted: the check does not evaluate", "y",
         [](dialog_step& s) { s.type(define_formula_field, "1/0").press(id_ok); }, nullptr, "1/0"},
        {"blanks only are checked and rejected", "y",
         [](dialog_step& s) { s.type(define_formula_field, "   ").press(id_ok).press(id_cancel); },
         syntax_error, "y"},
        {"OK on an empty field stays open with the function undefined", "y",
         [](dialog_step& s) {
             // There is no message in this case, so the open dialog and the empty slot are the
             // only signs of what OK did.
             s.type(define_formula_field, "").press(id_ok).expect_open().then(slot_is(""));
             s.press(id_cancel);
         },
         nullptr, "y"},
        {"CLEAR empties slot and field and gives the field the focus", "y",
         [](dialog_step& s) {
             // CLEAR empties the slot at once, without waiting for OK.
             s.press(define_clear_button).expect_text(define_formula_field, "").then(slot_is(""));
             s.then([](window_handle d) {
                 EXPECT_EQ(get_focus(), get_dialog_item(d, define_formula_field));
             });
             s.type(define_formula_field, "pi").press(id_ok);
         },
         nullptr, "pi"},
        {"Cancel restores the opening text after keys, CLEAR and OK", "x*x",
         [](dialog_step& s) {
             // Key 410 appends "." to "x*x", CLEAR drops the whole text, and 417 leaves "-", which
             // OK refuses with the syntax message. Cancel must therefore undo three changes, one
             // of them made by OK itself.
             s.press(410).press(define_clear_button).press(417).press(id_ok).press(id_cancel);
         },
         syntax_error, "x*x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the slot anew makes each case independent of what the one before it left there.
        define(0, c.before);
        window_handle dialog{};
        ui_script script;
        // The handle exists only once the dialog is open, so a first step stores it for the owner
        // check after the command.
        c.actions(script.dialog(dlg_define_function).then([&](window_handle d) { dialog = d; }));
        if (c.message) script.message_box("Error while defining the function", c.message);
        send_command(main, cmd_define_function);
        EXPECT_STREQ(function_slots[0], c.after);
        if (c.message) {
            // Ends the test here if there is no message, since the next line reads the first one.
            ASSERT_EQ(script.message_boxes().size(), 1u);
            expect_warning_box(script.message_boxes()[0], dialog);
        }
    }
}

TEST_F(DefineFunctionTest, EachKeyAppendsItsText) {
    ui_script script;
    dialog_step& step = script.dialog(dlg_define_function);
    for (int id = define_first_key; id <= define_last_key; ++id) {
        // These two ids lie inside the range but have no text in the string expected below, which
        // lists the other keys' texts in id order.
        if (id != 411 && id != 419) step.press(id);
    }
    step.expect_text(define_formula_field, "0123456789.xy*/+-log()sqrlnsincostan").press(id_cancel);
    send_command(main, cmd_define_function);
}

TEST_F(DefineFunctionTest, AKeyWhoseTextNoLongerFitsIsRefused) {
    // The length is chosen so that a three-letter key goes one over the limit of 259 (257 + 3 =
    // 260) while two digits still fit. A key that does not fit adds nothing at all, not even its
    // first letters.
    const std::string long_text(257, '1');
    ui_script script;
    script.dialog(dlg_define_function)
        .type(define_formula_field, long_text.c_str())
        .press(424) // "sin" would need 260 characters
        .expect_text(define_formula_field, long_text.c_str())
        .press(401)
        .press(402) // 259 characters: full
        .press(403)
        .then([](window_handle) { EXPECT_EQ(std::strlen(function_slots[0]), 259u); })
        .expect_text(define_formula_field, (long_text + "12").c_str())
        .press(id_ok);
    send_command(main, cmd_define_function);
    EXPECT_EQ(std::string(function_slots[0]), long_text + "12");
}

TEST_F(DefineFunctionTest, ItEditsTheCurrentFunctionOnly) {
    define(0, "x");
    // The index counts from 0, so 1 selects the second function and slot 0 has to keep its "x".
    current_function = 1;
    ui_script script;
    script.dialog(dlg_define_function).type(define_formula_field, "y+1").press(id_ok);
    send_command(main, cmd_define_function);
    EXPECT_STREQ(function_slots[0], "x");
    EXPECT_STREQ(function_slots[1], "y+1");
}

TEST_F(DefineFunctionTest, OkRepaintsEveryOpenGraphWindowCancelNone) {
    // Two windows in the roles of the graph windows of f1 and f2, painted black.
    window_handle graphs[2] = {open_stand_in_window(main), open_stand_in_window(main)};
    for (int k = 0; k < 2; ++k) {
        graph_window[k] = graphs[k];
        graph_open[k] = 1;
    }
    // Paints a black square directly on each window, outside its own painting, so the black lasts
    // only until the window is next repainted.
    auto blacken = [&] {
        for (window_handle g : graphs) {
            client_pixel(g, 0, 0); // let pending paints happen first
            const context_handle dc = get_context(g);
            fill_rect(dc, {0, 0, 50, 50}, create_brush(rgb(0, 0, 0)));
            release_context(g, dc);
        }
    };
    struct Closing {
        const char* text;
        int button;
        bool repainted;
    };
    // The refused "2x" repaints too. Its session also ends with Cancel, but the third case shows
    // that Cancel alone repaints nothing, so the repaint comes from OK.
    const Closing cases[] = {{"x", id_ok, true}, {"2x", id_ok, true}, {"x", id_cancel, false}};
    for (const Closing& c : cases) {
        SCOPED_TRACE(c.text);
        blacken();
        ui_script script;
        dialog_step& step = script.dialog(dlg_define_function).type(define_formula_field, c.text);
        step.press(c.button);
        if (std::strcmp(c.text, "2x") == 0) {
            step.press(id_cancel);
            script.message_box("Error while defining the function", syntax_error);
        }
        send_command(main, cmd_define_function);
        // The pixel (10, 10) lies inside the 50 by 50 black square: white means the window was
        // repainted, black that it was left alone.
        for (window_handle g : graphs)
            EXPECT_EQ(client_pixel(g, 10, 10), c.repainted ? rgb(255, 255, 255) : rgb(0, 0, 0))
                << "a repaint erases the client first";
    }
    // The entries are cleared before the windows go, so that no graph marked open refers to a
    // destroyed window.
    graph_open[0] = graph_open[1] = 0;
    for (window_handle g : graphs) destroy_window(g);
}

} // namespace
