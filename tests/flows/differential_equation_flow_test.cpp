// Differential Equation through the menu: 506 with the tolerance dialog 306 and the RK-4 dialog
// 305, the table eqdif.txt byte for byte, the editor it opens in, and what goes wrong on the
// way.
#include "methods_flow.h"

#include "expr/eval_error.h"
#include "methods/method_bounds.h"

#include <filesystem>
#include <string>

namespace {

// Sends the Differential Equation command with its tolerance and RK-4 dialogs scripted, then
// checks the bytes of eqdif.txt, the program started to open it and any message. The fixture
// confines the program search and the desktop settings to the test's own folders, so an editor is
// found only when a test installs one. The solve helper queues both dialogs in the order they open
// and must come before the command is sent. The constant head is the column line and the rule that
// precede the rows.
const std::string head =
    "n       xn          yn          k1          k2          k3          k4\r\n" +
    std::string(75, '-') + "\r\n";

class DifferentialEquationFlow : public MethodsFlow {
protected:
    void SetUp() override {
        MethodsFlow::SetUp();
        use_search_path("bin");
        use_desktop_with_browser(false); // a desktop of the test's own, with no programs
    }

    // A program named notepad on the search path.
    std::string install_notepad() { return install_program("bin/notepad", "#!/bin/sh\n"); }
    // The desktop's default program for text files.
    void set_default_text_editor() {
        // Both files are needed: the list maps plain text to editor.desktop, and that entry's Exec
        // line gives the program, with %f standing for the file to open.
        write_file("desktop/config/mimeapps.list",
                   "[Default Applications]\ntext/plain=editor.desktop;\n");
        write_file("desktop/data/applications/editor.desktop",
                   "[Desktop Entry]\nType=Application\nName=Editor\nExec=true %f\n");
    }

    // Expects 306 accepting tol, then 305 with these fields and OK.
    static dialog_step& solve(ui_script& script, const char* tol, const char* y0, const char* from,
                              const char* to) {
        script.dialog(dlg_tolerance).type(tolerance_field, tol).press(id_ok);
        // The step is returned so that a caller can go on scripting the same dialog, as the test
        // of a refused step count does.
        return script.dialog(dlg_differential_equation)
            .type(y0_field, y0)
            .type(xo_field, from)
            .type(xn_field, to)
            .press(id_ok);
    }
};

TEST_F(DifferentialEquationFlow, WritesTheTableAndOpensItInNotepad) {
    define(0, "y");
    const std::string notepad = install_notepad();
    set_default_text_editor(); // notepad comes first
    ui_script script;
    // With f = y and h = 1 the slopes are 1, 1.5, 1.75 and 2.75, so y1 = 1 + (1 + 2*1.5 + 2*1.75 +
    // 2.75)/6 = 2.708333, the yn of row 1.
    solve(script, "1000", "1", "0", "1"); // one step
    send_command(main, cmd_differential_equation);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(read_file("eqdif.txt"),
              head +
                  "0    0.000000    1.000000    1.000000    1.500000    1.750000    2.750000\r\n"
                  "1    1.000000    2.708333    2.708333    4.062500    4.739583    7.447917\r\n");
    ASSERT_EQ(script.started_programs().size(), 1u);
    EXPECT_EQ(script.started_programs()[0].program, notepad);
    EXPECT_EQ(script.started_programs()[0].arguments, std::vector<std::string>{"eqdif.txt"});
    // The interval typed in the dialog is still in the shared xo and xn after the run.
    EXPECT_EQ(xo, 0);
    EXPECT_EQ(xn, 1);
}

TEST_F(DifferentialEquationFlow, WithoutNotepadTheDesktopsTextEditorOpensTheTable) {
    define(0, "y");
    set_default_text_editor();
    ui_script script;
    // This tolerance gives 32 steps. The k columns hold h*f, not f: in the last row k1 =
    // 2.718282/32 = 0.084946. With the single step of the test above, h = 1 hides the difference.
    solve(script, "0.000001", "1", "0", "1");
    // Sends the button's command instead of the menu item's, so both ways in are covered.
    send_command(main, button_differential_equation);
    const std::string table = read_file("eqdif.txt");
    EXPECT_EQ(table.substr(0, head.size()), head);
    EXPECT_NE(table.find("\r\n32    1.000000    2.718282    0.084946    0.086274    0.086294    "
                         "0.087643\r\n"),
              std::string::npos);
    ASSERT_EQ(script.started_programs().size(), 1u);
    EXPECT_EQ(script.started_programs()[0].program, "/usr/bin/true");
    EXPECT_EQ(script.started_programs()[0].arguments, std::vector<std::string>{"eqdif.txt"});
}

TEST_F(DifferentialEquationFlow, WithNoEditorAtAllTheTableIsStillWrittenAndNamed) {
    define(0, "y");
    ui_script script;
    solve(script, "1000", "1", "0", "1");
    // The message says where the table is: in the folder the program was started in.
    const std::string message =
        "No text editor was found to open eqdif.txt.\nThe table is in that file, in the folder\n" +
        directory.string();
    script.message_box("Quadrivex", message.c_str());
    send_command(main, cmd_differential_equation);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.message_boxes()[0].owner, main);
    EXPECT_NE(read_file("eqdif.txt"), "");
    EXPECT_TRUE(script.started_programs().empty());
}

TEST_F(DifferentialEquationFlow, EvaluationErrorKeepsTheRowsBeforeItAndOpensThem) {
    define(0, "1/x");
    install_notepad();
    ui_script script;
    solve(script, "0.2", "0", "-1", "1"); // h = 0.5: row 1's fourth evaluation is at x = 0
    script.message_box("Error while evaluating f(x,y)", eval_error_text(division_by_zero_code));
    send_command(main, cmd_differential_equation);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.message_boxes()[0].owner, main);
    const std::string table = read_file("eqdif.txt");
    // Row 0 evaluates at x = -1, -0.75 and -0.5, where 1/x exists, so it is complete. Row 1 starts
    // at -0.5 and reaches 0 only in its last evaluation, so it must be missing as a whole.
    EXPECT_EQ(table.substr(0, head.size() + 2), head + "0 ");
    EXPECT_EQ(table.find("\r\n1 "), std::string::npos) << "no row after the error";
    EXPECT_EQ(script.started_programs().size(), 1u);
}

TEST_F(DifferentialEquationFlow, TableThatCannotBeCreatedIsReportedAndNotOpened) {
    define(0, "y");
    install_notepad();
    // A directory with the table's name makes creating the file fail.
    std::filesystem::create_directory(directory / "eqdif.txt");
    ui_script script;
    solve(script, "1000", "1", "0", "1");
    script.message_box("Error!", ""); // with the system's reason
    send_command(main, cmd_differential_equation);
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(script.message_boxes().size(), 1u);
    // Only the beginning is compared, because the reason that follows comes from the system.
    EXPECT_EQ(script.message_boxes()[0].text.rfind("Can't create the file eqdif.txt:\n", 0), 0u);
    EXPECT_TRUE(script.started_programs().empty());
}

// The refusal leaves the dialog open with its values, so that a shorter interval can be typed.
TEST_F(DifferentialEquationFlow, StepCountBeyondTheBoundIsRefusedAndNothingWritten) {
    define(0, "y");
    install_notepad();
    window_handle dialog{};
    ui_script script;
    solve(script, "1e-30", "1", "0", "1")
        .expect_open()
        .expect_text(y0_field, "1")
        .expect_text(xo_field, "0")
        .expect_text(xn_field, "1")
        .then([&](window_handle d) {
            dialog = d;
            // Runs after the refusal and before the second OK, the only moment that shows the
            // refused run wrote nothing; the shorter interval then does create the file.
            EXPECT_FALSE(std::filesystem::exists(directory / "eqdif.txt"));
            EXPECT_TRUE(script.started_programs().empty());
        })
        .type(xn_field, "0.001") // 5624 steps
        .press(id_ok);
    script.message_box("Error!", "This solution would need more than 50000 steps.\n"
                                 "Use a larger error value or a shorter interval.");
    send_command(main, cmd_differential_equation);
    EXPECT_TRUE(script.finished());
    expect_owned_by(script, dialog);
    // Rows count from 0, so a run of 5624 steps ends with a row numbered 5624.
    EXPECT_NE(read_file("eqdif.txt").find("\r\n5624  "), std::string::npos) << "the last row";
    EXPECT_EQ(script.started_programs().size(), 1u);
}

TEST_F(DifferentialEquationFlow, RkDialogNamesTheFieldsThatAreNotNumbers) {
    define(0, "y");
    window_handle dialog{};
    ui_script script;
    script.dialog(dlg_tolerance).press(id_ok);
    // The texts stand in the order y(xo), xo, xn. A blank xo is reported, while the empty fields
    // beside it are not. A null message means that OK says nothing, as for an empty y(xo). The
    // last case shows that the ends are compared as numbers: "2" equals "2.0".
    try_fields(script, script.dialog(dlg_differential_equation), {y0_field, xo_field, xn_field},
               {
                   {{"1", "0", "b"}, "Ivalid xn value"},
                   {{"1", "a", "1"}, "Ivalid xo value"},
                   {{"1", "a", "b"}, "Ivalid xo and xn values"},
                   {{"y", "0", "1"}, "Ivalid y(xo) value"},
                   {{"y", "0", "b"}, "Ivalid y(xo) and xn values"},
                   {{"y", "a", "1"}, "Ivalid y(xo) and xo values"},
                   {{"y", "a", "b"}, "Invalid values"},
                   {{"", " ", ""}, "Ivalid xo value"},
                   {{"", "0", "1"}, nullptr},
                   {{"1", "2", "2.0"}, "Initial x = final x"},
               },
               dialog);
    send_command(main, cmd_differential_equation);
    EXPECT_TRUE(script.finished());
    expect_owned_by(script, dialog);
    EXPECT_FALSE(std::filesystem::exists(directory / "eqdif.txt"));
}

TEST_F(DifferentialEquationFlow, CancelAtEitherDialogSolvesNothing) {
    define(0, "y");
    install_notepad();
    ui_script script;
    // The first command ends at this dialog. The two steps after it belong to the second command,
    // which gets as far as the RK-4 dialog.
    script.dialog(dlg_tolerance).close_box();
    script.dialog(dlg_tolerance).press(id_ok);
    script.dialog(dlg_differential_equation).type(y0_field, "1").keys("Escape");
    send_command(main, cmd_differential_equation);
    send_command(main, cmd_differential_equation);
    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(std::filesystem::exists(directory / "eqdif.txt"));
    EXPECT_TRUE(script.started_programs().empty());
}

} // namespace
