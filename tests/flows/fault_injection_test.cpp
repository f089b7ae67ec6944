// Faults around the files, programs and clipboard the program works with, met through its real
// windows: eqdif.txt that cannot be created or is cut short, a text editor that is missing or
// cannot start, a missing companion page or browser, a clipboard held by another window. Each
// gives a clear message or the silence its command keeps, and loses nothing: quadvx.def and both
// function texts stay as they were, an earlier table survives wherever there is one, and the next
// command works as usual.
#include "methods_flow.h"

#include "app/browser.h"
#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "graphs/ui/graph_menu.h"
#include "graphs/ui/graph_registry.h"
#include "platform/clipboard.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char earlier_table[] = "an earlier table\r\n";

class FaultInjection : public MethodsFlow {
protected:
    void SetUp() override {
        MethodsFlow::SetUp();
        use_search_path("bin");
        use_desktop_with_browser(false); // a desktop of the test's own, with no programs
        define(0, "y");
        define(1, "sin x");
        write_file("quadvx.def", saved);
    }
    // A program named notepad on the search path, with these contents.
    std::string install_notepad(const std::string& contents) {
        return install_program("bin/notepad", contents);
    }

    // After a fault: what was saved is still there, and Evaluate works as usual.
    void expect_nothing_lost_and_still_usable() {
        EXPECT_EQ(read_file("quadvx.def"), saved);
        EXPECT_STREQ(function_slots[0], "y");
        EXPECT_STREQ(function_slots[1], "sin x");
        ui_script script;
        script.dialog(dlg_evaluate)
            .type(evaluate_y_field, "3")
            .press(id_ok)
            .expect_text(evaluate_result_text, "3.")
            .press(id_cancel);
        send_command(main, cmd_evaluate);
        EXPECT_TRUE(script.finished());
    }

    // The files of the directory the test started in, without the desktop and the programs.
    std::vector<std::string> table_files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("eqdif", 0) == 0) names.push_back(name);
        }
        return names;
    }

    const std::string saved = std::string("y").append(259, '\0') + "sin x" + std::string(255, '\0');
};

// Lowers the largest file the program may write to limit bytes, for the lifetime of the object;
// a write beyond it then fails with EFBIG instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit lowered = before_;
        lowered.rlim_cur = limit;
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int) = SIG_DFL;
};

// One fault met by Differential Equation, whose table cannot be written where it belongs.
struct TableFault {
    const char* what;
    std::function<void(const fs::path& directory)> arrange; // makes the fault
    const char* message; // the message's first line, caption "Error!"; the reason follows
    int error;           // the reason, in the user's language as the program gives it
    bool earlier_kept;   // an earlier eqdif.txt is there to keep
    rlim_t file_size_limit = RLIM_INFINITY;
};

TEST_F(FaultInjection, ATableThatCannotBeWrittenIsReportedAndCostsNothing) {
    install_notepad("#!/bin/sh\n");
    const TableFault faults[] = {
        {"a folder named eqdif.txt",
         [](const fs::path& d) { fs::create_directory(d / "eqdif.txt"); },
         "Can't create the file eqdif.txt:\n", EISDIR, false},
        {"the current directory removed",
         [](const fs::path& d) {
             fs::create_directory(d / "gone");
             fs::current_path(d / "gone");
             fs::remove(d / "gone");
         },
         "Can't create the file eqdif.txt:\n", ENOENT, false},
        {"nothing may be written", nullptr, "Can't write the file eqdif.txt:\n", EFBIG, true, 0},
        {"the write cut inside the head", nullptr, "Can't write the file eqdif.txt:\n", EFBIG, true,
         100},
        {"the write cut inside the rows", nullptr, "Can't write the file eqdif.txt:\n", EFBIG, true,
         1000},
    };
    for (const TableFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        if (fault.earlier_kept) write_file("eqdif.txt", earlier_table);
        if (fault.arrange) fault.arrange(directory);
        ui_script script;
        script.dialog(dlg_tolerance).press(id_ok); // 33 rows, about 2.5 kB
        script.dialog(dlg_differential_equation)
            .type(y0_field, "1")
            .type(xo_field, "0")
            .type(xn_field, "1")
            .press(id_ok);
        script.message_box("Error!",
                           (fault.message + std::string(std::strerror(fault.error))).c_str());
        {
            FileSizeLimit limit(fault.file_size_limit);
            send_command(main, cmd_differential_equation);
        }
        fs::current_path(directory);
        EXPECT_TRUE(script.finished());
        EXPECT_TRUE(script.started_programs().empty()) << "the editor was started";
        if (fault.earlier_kept) {
            EXPECT_EQ(read_file("eqdif.txt"), earlier_table);
            EXPECT_EQ(table_files(), std::vector<std::string>{"eqdif.txt"}) << "a file left";
        }
        expect_nothing_lost_and_still_usable();
        fs::remove_all(directory / "eqdif.txt");
    }
}

// One fault of the text editor: the table is written and named in the message.
struct EditorFault {
    const char* what;
    const char* notepad; // the contents of a notepad on the search path, or none
    const char* message; // caption "Quadrivex"; %s is the notepad's path, %d the folder
};

TEST_F(FaultInjection, AMissingOrBrokenEditorLeavesTheTableAndSaysWhere) {
    const EditorFault faults[] = {
        {"no notepad and no program for text files", nullptr,
         "No text editor was found to open eqdif.txt.\nThe table is in that file, in the "
         "folder\n%d"},
        // Without a "#!" line the file is no program; it is never handed to a shell either.
        {"a notepad that cannot be run", "touch ran-by-a-shell\n",
         "The text editor %s could not be started.\nThe table is in the file eqdif.txt, in the "
         "folder\n%d"},
    };
    for (const EditorFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        fs::remove(directory / "bin/notepad");
        std::string message = fault.message;
        message.replace(message.find("%d"), 2, directory.string());
        if (fault.notepad) {
            const std::string notepad = install_notepad(fault.notepad);
            message.replace(message.find("%s"), 2, notepad);
        }
        ui_script script;
        script.carry_out_programs_and_help();
        script.dialog(dlg_tolerance).type(tolerance_field, "1000").press(id_ok);
        script.dialog(dlg_differential_equation)
            .type(y0_field, "1")
            .type(xo_field, "0")
            .type(xn_field, "1")
            .press(id_ok);
        script.message_box("Quadrivex", message.c_str());
        send_command(main, cmd_differential_equation);
        EXPECT_TRUE(script.finished());
        EXPECT_NE(read_file("eqdif.txt").find("\r\n1    1.000000    2.708333"), std::string::npos)
            << "the table";
        EXPECT_FALSE(fs::exists(directory / "ran-by-a-shell"));
        expect_nothing_lost_and_still_usable();
    }
}

// One way for the About box's address buttons to find no browser.
struct BrowserFault {
    const char* what;
    bool page;        // brightf.htm in the current directory
    bool browser;     // the desktop names an installed program for HTML pages
    const char* exec; // else the Exec line of the desktop entry it names, or none
};

TEST_F(FaultInjection, WithoutPageOrBrowserTheAddressButtonsKeepSilent) {
    const BrowserFault faults[] = {
        {"the companion page missing", false, true, nullptr},
        {"no browser in an empty desktop", true, false, nullptr},
        {"the browser named is not installed", true, false, "no-such-browser %u"},
    };
    for (const BrowserFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        fs::remove_all(directory / "desktop");
        use_desktop_with_browser(fault.browser);
        if (fault.exec) {
            write_file("desktop/config/mimeapps.list",
                       "[Default Applications]\ntext/html=gone.desktop;\n");
            write_file("desktop/data/applications/gone.desktop",
                       std::string("[Desktop Entry]\nType=Application\nName=Gone\nExec=") +
                           fault.exec + "\n");
        }
        fs::remove(directory / "brightf.htm");
        if (fault.page) write_file("brightf.htm", "<html></html>");
        ui_script script; // a message box would fail the test
        script.dialog(dlg_about)
            .press(about_home_page_button)
            .press(about_email_button)
            .expect_open()
            .press(id_ok);
        send_command(main, cmd_about);
        EXPECT_TRUE(script.finished());
        EXPECT_TRUE(script.started_programs().empty());
        EXPECT_STREQ(browser_command, "");
        expect_nothing_lost_and_still_usable();
    }
}

TEST_F(FaultInjection, ACopyToABusyClipboardSaysSoAndKeepsWhatItHolds) {
    ui_script script;
    script.dialog(dlg_scale).press(id_ok);
    send_command(main, cmd_function_graph);
    const window_handle graph = graph_window[0];
    resize_client(graph, 240, 180);
    choose_system_menu_item(graph, cmd_copy_to_clipboard);
    ASSERT_EQ(clipboard_image().width, 240);

    resize_client(graph, 200, 150);
    ASSERT_TRUE(open_clipboard(main)); // another window holds it
    script.message_box("Quadrivex", clipboard_failure_text);
    choose_system_menu_item(graph, cmd_copy_to_clipboard);
    close_clipboard();
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(script.message_boxes().size(), 1u);
    EXPECT_EQ(script.message_boxes()[0].owner, graph);
    EXPECT_EQ(clipboard_image().width, 240) << "the earlier picture is still there";

    choose_system_menu_item(graph, cmd_copy_to_clipboard); // free again
    EXPECT_EQ(clipboard_image().width, 200);
    expect_nothing_lost_and_still_usable();
}

} // namespace
