// Starting the browser and the text editor: the program named by the desktop or found on the
// search path gets exactly the arguments its desktop entry writes and the address or the
// table's name, each whole; no outside text (a desktop entry's Exec line, the desktop ids in
// mimeapps.list, a found program's path, the function texts of quadvx.def) reaches a shell
// on the program's account, and the address never becomes part of a command's text. The
// starts are real: a recorder program writes the argument vector it received, and a marker
// file that a shell would create must never appear.
#include "flow_fixture.h"

#include "expr/eval_error.h"
#include "expr/function_store.h"
#include "resources/resource_ids.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What a shell would do with the texts below: create MARKER in the current directory.
const std::string shell_text = "; touch MARKER && $(touch MARKER) `touch MARKER` | sh >MARKER";
// A folder whose name is full of such text, for programs found there.
const std::string odd_folder = "odd folder" + shell_text;

class ProgramStart : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        use_desktop_with_browser(false);
    }

    // A copy of the recorder under name in the odd folder; its full path.
    std::string install_recorder(const char* name) const {
        const fs::path folder = directory / odd_folder;
        fs::create_directories(folder);
        fs::copy_file(PROGRAM_RECORDER, folder / name, fs::copy_options::overwrite_existing);
        return (folder / name).string();
    }

    // The argument vector the recorder received, once it has written it; empty after 10 s.
    std::vector<std::string> recorded_start() const {
        const fs::path file = directory / "started.txt";
        for (int i = 0; i < 1000 && !fs::exists(file); ++i) {
            process_events();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<std::string> arguments;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) arguments.push_back(line);
        fs::remove(file);
        return arguments;
    }

    bool shell_ran() const { return fs::exists(directory / "MARKER"); }
};

// text as a quoted argument of an Exec line in a .desktop file: the quoting's backslashes
// before " ` $ and \, then each backslash doubled for the file's own escapes.
std::string exec_quoted(const std::string& text) {
    std::string quoted;
    for (char c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    std::string escaped = "\"";
    for (char c : quoted) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped + '"';
}

// A default browser whose desktop entry is written to mislead: ids with shell text before it
// in mimeapps.list, and an Exec line whose arguments, quoted and not, are commands.
TEST_F(ProgramStart, TheBrowserGetsItsEntrysArgumentsAsWordsAndTheAddressWhateverTheySay) {
    const std::string browser = install_recorder("browser");
    write_file("desktop/config/mimeapps.list",
               "[Default Applications]\ntext/html=$(touch MARKER)"
               ".desktop;`touch MARKER`.desktop;browser.desktop;\n");
    write_file("desktop/data/applications/browser.desktop",
               "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + exec_quoted(browser) +
                   " --new-window " + exec_quoted(shell_text) + " " + shell_text + " %u\n");
    write_file("brightf.htm", "<html></html>");
    start_main_window();
    const struct {
        int button;
        const char* address;
    } buttons[] = {
        {about_home_page_button, "https://quadrivex.example.org/"},
        {about_email_button, "mailto:quadrivex@example.org"},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.address);
        ui_script script;
        script.carry_out_programs_and_help();
        script.dialog(dlg_about).press(b.button);
        send_command(main, cmd_about);
        ASSERT_EQ(script.started_programs().size(), 1u);
        EXPECT_EQ(script.started_programs()[0].program, browser);
        EXPECT_EQ(recorded_start(),
                  (std::vector<std::string>{browser, "--new-window", shell_text, ";", "touch",
                                            "MARKER", "&&", "$(touch", "MARKER)", "`touch",
                                            "MARKER`", "|", "sh", ">MARKER", b.address}));
    }
    EXPECT_FALSE(shell_ran());
}

// An Exec line that asks for a shell's command: the shell gets the command as the entry writes
// it, and the address only as an argument of its own, never within the command's text. An
// entry that would put the address there starts nothing.
TEST_F(ProgramStart, AShellInTheExecLineNeverGetsTheAddressWithinItsCommand) {
    const std::string address = "https://quadrivex.example.org/";
    const struct {
        const char* exec;
        std::vector<std::string> arguments; // none: nothing starts and the box stays open
    } cases[] = {
        {R"(sh -c "touch MARKER" %u)", {"-c", "touch MARKER", address}},
        {R"(sh -c "touch MARKER" sh)", {"-c", "touch MARKER", "sh", address}},
        {R"(sh -c "touch MARKER %u")", {}},
        {R"(sh -c "touch \\"MARKER\\" %U" sh)", {}},
    };
    write_file("desktop/config/mimeapps.list",
               "[Default Applications]\ntext/html=shell.desktop;\n");
    write_file("brightf.htm", "<html></html>");
    start_main_window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exec);
        write_file("desktop/data/applications/shell.desktop",
                   std::string("[Desktop Entry]\nType=Application\nName=Shell\nExec=") + c.exec +
                       "\n");
        ui_script script; // recorded, not carried out
        if (c.arguments.empty()) {
            script.dialog(dlg_about).press(about_home_page_button).expect_open().press(id_ok);
        } else {
            script.dialog(dlg_about).press(about_home_page_button);
        }
        send_command(main, cmd_about);
        EXPECT_TRUE(script.finished());
        ASSERT_EQ(script.started_programs().size(), c.arguments.empty() ? 0u : 1u);
        if (c.arguments.empty()) continue;
        EXPECT_EQ(fs::path(script.started_programs()[0].program).filename(), "sh");
        EXPECT_EQ(script.started_programs()[0].arguments, c.arguments);
    }
    EXPECT_FALSE(shell_ran());
}

// notepad found in a folder whose name is shell text, and function texts of quadvx.def that
// are shell text too: the editor gets the table's name alone, and the texts stay data.
TEST_F(ProgramStart, TheEditorGetsTheTablesNameAloneWhateverThePathsAndTextsHold) {
    const std::string notepad = install_recorder("notepad");
    use_search_path(odd_folder);
    std::string saved(definitions_file_size, '\0');
    const std::string texts[2] = {"y" + shell_text, "$(touch MARKER)"};
    saved.replace(0, texts[0].size(), texts[0]);
    saved.replace(text_capacity, texts[1].size(), texts[1]);
    write_file("quadvx.def", saved);
    start_main_window();
    ASSERT_STREQ(function_slots[0], texts[0].c_str());

    ui_script script;
    script.carry_out_programs_and_help();
    script.dialog(dlg_tolerance).press(id_ok);
    script.dialog(dlg_differential_equation)
        .type(y0_field, "1")
        .type(xo_field, "0")
        .type(xn_field, "1")
        .press(id_ok);
    script.message_box("Error while evaluating f(x,y)", eval_error_text(invalid_character_code));
    send_command(main, cmd_differential_equation);
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(script.started_programs().size(), 1u);
    EXPECT_EQ(script.started_programs()[0].program, notepad);
    EXPECT_EQ(recorded_start(), (std::vector<std::string>{notepad, "eqdif.txt"}));

    send_command(main, cmd_save_functions);
    EXPECT_EQ(read_file("quadvx.def"), saved);
    EXPECT_FALSE(shell_ran());
}

} // namespace
