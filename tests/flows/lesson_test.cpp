// Lessons through the program's own commands: a lesson saved and opened in a fresh process
// gives the same state, windows and Show tables; every bad file is refused with a message that
// says which and where, and changes nothing; the command line opens one at start-up, and a file
// dropped on a window opens as one; the notes window keeps what is typed in it.
#include "methods_flow.h"

#include "app/notes_window.h"
#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "graphs/ui/graph_registry.h"
#include "lesson/lesson_json.h"
#include "methods/last_runs.h"
#include "methods/runge_kutta.h"
#include "methods/ui/show_windows.h"
#include "platform/text_pane.h"
#include "ui/main_window_handle.h"

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Each test queues the dialogs and messages it expects in a ui_script, sends a real command of the
// main window, and then reads the program's globals, windows and files. The round trip starts this
// same test program a second time, hands it the test's directory through an environment variable
// and compares the files it leaves there. The refusal tests write a good lesson with write_lesson,
// break one thing in its text and expect the exact message. Others cover opening without a dialog,
// saves that fail, and notes typed by key.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Where a child process finds the lesson of its parent, and leaves what it opened.
constexpr char child_folder_variable[] = "QUADRIVEX_LESSON_CHILD";

// A lesson stores both the records of the last runs and the notes. These are globals, so SetUp
// empties them; otherwise what one test left behind could turn up in the file that the next one
// saves.
class LessonFlow : public MethodsFlow {
protected:
    void SetUp() override {
        MethodsFlow::SetUp();
        last_runs = LastRuns{};
        lesson_notes.clear();
    }

    std::string path(const char* name) const { return (directory / name).string(); }

    // The dialog's answer is queued before the command is sent, because the command asks for the
    // file name while it runs. The check of finished() straight afterwards expects that dialog to
    // have been used up.
    void save_lesson_as(const std::string& file) {
        ui_script script;
        script.save_file_dialog("Save lesson", file.c_str());
        send_command(main, cmd_save_lesson);
        EXPECT_TRUE(script.finished());
    }

    // Every open Show window's table, as its copy gives it, after its caption and place.
    static std::string shown_tables() {
        std::string all;
        for (int i = 0; i < show_window_count(); ++i) {
            const char* caption = show_window_caption(ShowWindow(i));
            const window_handle w = show_window_handle(ShowWindow(i));
            // A Show window that is not open adds nothing, so it is noticed by its caption missing
            // from the text.
            if (!w) continue;
            // The clipboard is shared, so each table is added to the text before the next window's
            // copy replaces it. A window at (12, 14) gives "Fit comparison at 12,14", a line break
            // and its table; the size is not part of the text.
            press_keys_on_focus(w, "Ctrl+C");
            const rect r = window_rect(w);
            all += std::string(caption) + " at " + std::to_string(r.left) + "," +
                   std::to_string(r.top) + "\n" + clipboard_text() + "\n";
        }
        return all;
    }

    // A lesson with every method run, every Show window open, both graphs with their views,
    // and notes.
    void prepare_a_lesson() {
        {
            ui_script script;
            // (1, 2), (2, 4), (3, 8) and (4, 16) all satisfy y = 2**x, so the fit is exact. The
            // result is accepted with id_ok, not only looked at.
            enter_points(script, dlg_approximation, {"1", "2", "2", "4", "3", "8", "4", "16"});
            script.dialog(dlg_approximation_result).press(id_ok);
            send_command(main, cmd_best_fit);
        }
        // An accepted result goes to the current function. Without the change to slot 1 the
        // interpolation would overwrite the fit just accepted.
        current_function = 1;
        {
            ui_script script;
            // (0, 1), (1, 2) and (2, 5) lie on x**2 + 1, so the second function differs from the
            // first.
            enter_points(script, dlg_point_count, {"0", "1", "1", "2", "2", "5"});
            script.dialog(dlg_interpolation_result).press(id_ok);
            send_command(main, cmd_interpolate_keyboard);
        }
        current_function = 0;
        integrate("0", "2");
        solve("2**x", "0.0001", "1"); // the best fit of the points above
        // Comes after the runs, because a Show window needs the record of its run to have
        // something to show.
        for (int i = 0; i < show_window_count(); ++i) reopen_show_window(ShowWindow(i), main);
        // Moved by the user: the lesson keeps them where they are now.
        set_window_pos(find_window_by_caption("Fit comparison"), z_order::keep, 12, 14, 520, 260,
                       0);
        set_window_pos(find_window_by_caption("Solution graph"), z_order::keep, 200, 5, 300, 250,
                       0);
        for (int k : {0, 1}) {
            // The graph command takes the current function, so each pass selects slot k first and
            // then accepts the scale dialog as it comes up.
            current_function = std::int16_t(k);
            ui_script script;
            script.dialog(dlg_scale).press(id_ok);
            send_command(main, cmd_function_graph);
        }
        current_function = 1;
        // The two graphs get different options: axis numbers for function 0, the other function
        // for function 1. The fresh process looks for exactly this pair, so a view lost or given
        // to the wrong graph is noticed.
        choose_system_menu_item(graph_window[0], cmd_axis_numbers);
        choose_system_menu_item(graph_window[1], cmd_other_function);
        set_window_pos(graph_window[0], z_order::keep, 30, 40, 300, 200, 0);
        choose_menu_item(main, cmd_lesson_notes);
        // Quotes and a line break have to be escaped in JSON text, and the accented letter is
        // outside ASCII, so these notes test the writing and the reading of strings as well.
        show_text_pane(lesson_notes_window(), "Week 3: \"fits\", then the area.\nÉtape 2.");
        set_window_pos(lesson_notes_window(), z_order::keep, 400, 300, 250, 150, 0);
        process_events();
    }
};

// A second process is needed because this one already holds the state: anything the file failed to
// carry would still be there in the globals. The child opens week.qvxlesson, saves what it then
// has as child.qvxlesson and leaves its own tables beside it for the comparison.
TEST_F(LessonFlow, SavedLessonOpensTheSameInAFreshProcess) {
    prepare_a_lesson();
    save_lesson_as(path("week.qvxlesson"));
    const std::string tables = shown_tables();
    for (int i = 0; i < show_window_count(); ++i)
        EXPECT_NE(tables.find(std::string(show_window_caption(ShowWindow(i))) + " at "),
                  std::string::npos)
            << "every Show window is open";

    // On Linux /proc/self/exe names the running program, so the child is the very same build. The
    // filter limits it to the one test that opens the parent's lesson.
    std::vector<std::string> args = {"/proc/self/exe",
                                     "--gtest_filter=LessonFreshProcess.OpensWhatItIsGiven"};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must therefore stay unchanged until the
    // spawn. The list ends with the null pointer that posix_spawn expects.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The child receives the variable through environ. setenv may move that array, so environ is
    // read only afterwards, in the spawn call.
    setenv(child_folder_variable, directory.c_str(), 1);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ), 0);
    unsetenv(child_folder_variable);
    int status = 0;
    // The child writes its files while it runs, so they can be read only after it has ended.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WEXITSTATUS has a meaning only after a normal exit, hence WIFEXITED is tested first.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the fresh process failed";

    // Exit status 0 is not proof enough: a skipped test ends with 0 too. Only the child's table
    // file shows that the lesson was really opened.
    ASSERT_FALSE(read_file("child-tables.txt").empty()) << "the fresh process opened nothing";
    EXPECT_EQ(read_file("child-tables.txt"), tables) << "the same Show tables, where they were";
    // The files are compared byte for byte, so the same state must give the same text each time; a
    // time stamp or process number in a lesson would break this.
    EXPECT_EQ(read_file("child.qvxlesson"), read_file("week.qvxlesson"))
        << "saved again there, the same lesson: functions, points, settings, runs, windows";
}

// Run by the test above in a process of its own; skipped when run on its own.
class LessonFreshProcess : public LessonFlow {};
TEST_F(LessonFreshProcess, OpensWhatItIsGiven) {
    const char* parent = std::getenv(child_folder_variable);
    if (!parent) GTEST_SKIP() << "run by LessonFlow.SavedLessonOpensTheSameInAFreshProcess";
    // The parent's directory and this process's own directory are kept apart: the lesson is read
    // from the first, while path() and write_file work in the second.
    const fs::path from = parent;
    {
        ui_script script;
        script.open_file_dialog("Open lesson", (from / "week.qvxlesson").c_str());
        send_command(main, cmd_open_lesson);
        EXPECT_TRUE(script.finished());
    }
    EXPECT_TRUE(lesson_notes_window()) << "the notes show";
    EXPECT_EQ(graph_windows(0).size(), 1u);
    EXPECT_TRUE(view_of(graph_windows(0)[0]).numbers_and_grid);
    EXPECT_TRUE(view_of(graph_windows(1)[0]).other_function);
    EXPECT_FALSE(fs::exists(eqdif_file_name)) << "the solution was rebuilt without its table";
    write_file("tables.txt", shown_tables());
    save_lesson_as((from / "child.qvxlesson").string());
    // copy_file without options throws if the target exists, so the parent's directory must not
    // already hold child-tables.txt.
    fs::copy_file(directory / "tables.txt", from / "child-tables.txt");
}

// The cases run one after another on a single prepared state, which is checked after each of them.
// A refusal that changed something fails under the name of its own case.
TEST_F(LessonFlow, BadFilesAreRefusedAndChangeNothing) {
    define(0, "x**2");
    define(1, "sin(x)");
    {
        ui_script script;
        enter_points(script, dlg_approximation, {"0", "1", "1", "3", "2", "5"});
        // Cancelling leaves x**2 in slot 0 but keeps the record of the fit, which is all that the
        // Fit comparison window needs.
        script.dialog(dlg_approximation_result).press(id_cancel);
        send_command(main, cmd_straight_line);
    }
    choose_menu_item(main, cmd_show_fit_comparison);
    // The handle is kept along with the table's text, so a window closed and opened again with the
    // same table would still be caught.
    const window_handle shown = find_window_by_caption("Fit comparison");
    const std::string table = text_table_of(shown).cells;
    lesson_notes = "mine";

    // Formula and notes differ from the prepared ones, so even a lesson applied only in part would
    // show.
    Lesson good;
    good.functions[0].text = "2*x";
    good.notes = "theirs";
    const std::string lesson = write_lesson(good);
    std::string newer = lesson;
    // The length is that of the text looked for: 9 characters for the quoted name, then colon,
    // space and digit make 12. If write_lesson laid its text out differently, find would give npos
    // and replace would throw.
    newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 7");
    std::string bad_formula = lesson;
    bad_formula.replace(bad_formula.find("\"2*x\""), 5, "\"2*\"");
    std::string shared_x = lesson;
    // (1, 1) and (1, 2) share x = 1. The result is still well-formed JSON, so the refusal has to
    // come from running the interpolation again, not from reading the text.
    shared_x.replace(shared_x.find("\"last_runs\": {}"), 15,
                     "\"last_runs\": {\"interpolation\": {\"function\": \"f1\", \"points\": "
                     "[[1, 1], [1, 2]]}}");
    // The oversized case adds only spaces, which JSON allows after its value, and as many as the
    // limit itself. The total is therefore over the limit however long the lesson is, and nothing
    // but its size is wrong.
    const struct {
        const char* name;
        std::string bytes;
        std::string text; // after "The file\nPATH\n"; "" when there is no file
    } cases[] = {
        {"not a lesson", "x;y\n1;2\n",
         "is not a Quadrivex lesson: it is not JSON text (line 1, column 1)."},
        {"damaged", lesson.substr(0, 40),
         "is damaged at line 3, column 7: the text ends before the lesson does."},
        {"too large", lesson + std::string(lesson_size_limit, ' '),
         "is too large to be a lesson: it holds more than the 1048576 bytes (1 MB) that a lesson "
         "may hold."},
        {"newer", newer,
         "comes from a newer Quadrivex: its format version is 7, and this one reads version 1 "
         "(at version)."},
        {"an invalid formula", bad_formula,
         "holds a formula that is not valid at functions[0].text: \"2*\" is not a formula (a "
         "syntax error)."},
        {"a run that fails", shared_x,
         "is damaged at methods.last_runs.interpolation: the interpolation does not run again: "
         "You can't have two points with the same x coordinate!."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_file("bad.qvxlesson", c.bytes);
        ui_script script;
        script.open_file_dialog("Open lesson", path("bad.qvxlesson").c_str());
        script.message_box("Quadrivex", ("The file\n" + path("bad.qvxlesson") + "\n" + c.text +
                                         "\nNothing was changed.")
                                            .c_str());
        send_command(main, cmd_open_lesson);
        EXPECT_TRUE(script.finished());
        // at(0) throws when no box was shown, where an index would read past the end.
        expect_warning_box(script.message_boxes().at(0), main);
        EXPECT_STREQ(function_slots[0], "x**2");
        EXPECT_STREQ(function_slots[1], "sin(x)");
        EXPECT_EQ(find_window_by_caption("Fit comparison"), shown);
        EXPECT_EQ(text_table_of(shown).cells, table);
        EXPECT_EQ(lesson_notes, "mine");
        // The refused lesson carries notes, and a lesson with notes opens their window, so its
        // absence is one more sign that nothing was applied.
        EXPECT_FALSE(lesson_notes_window());
    }
    ui_script script;
    // A file that is not there gets a different message, with the system's reason and without the
    // closing line about changes.
    script.open_file_dialog("Open lesson", path("none.qvxlesson").c_str());
    script.message_box("Quadrivex", ("Can't open the lesson\n" + path("none.qvxlesson") +
                                     ":\nNo such file or directory.")
                                        .c_str());
    send_command(main, cmd_open_lesson);
    EXPECT_TRUE(script.finished());
    EXPECT_STREQ(function_slots[0], "x**2");
}

TEST_F(LessonFlow, TheCommandLineOpensALessonOnceTheMainWindowShows) {
    // The start-up run below creates a main window of its own, reached as main_window, so the
    // fixture's window is closed first.
    close_main_window();
    Lesson l;
    l.functions[1].text = "x**2";
    l.functions[1].entry_points = {{0, 0}, {1, 1}};
    l.current_function = 1;
    // The first window lies on the screen with its numbers and grid on; the second is placed far
    // outside to test how it is brought back.
    l.functions[1].windows = {{{50, 60, 400, 300}, std::nullopt, true, false},
                              {{5000, 4000, 400, 300}, std::nullopt, false, false}};
    l.notes = "Open me";
    write_file("start.qvxlesson", write_lesson(l));
    const std::string file = path("start.qvxlesson");
    ui_script script;
    script.dialog(dlg_about).press(id_ok);
    // An ASSERT inside the lambda leaves only the lambda. The flag stays false then, and also if
    // the callback never runs, so the check at the end fails in both cases.
    bool opened = false;
    run_win_main(
        [&] {
            const std::vector<window_handle> graphs = graph_windows(1);
            ASSERT_EQ(graphs.size(), 2u);
            const rect r = window_inner_rect(graphs[0]);
            // From a larger screen: moved in as far as it takes to reach it.
            const rect far = window_rect(graphs[1]);
            // A corner of 120 by 60 pixels remains within reach. The saved place (5000, 4000) is
            // beyond both limits on a screen narrower than 5120 and lower than 4060 pixels.
            EXPECT_EQ(far.left, screen_width() - 120);
            EXPECT_EQ(far.top, screen_height() - 60);
            const window_handle graph = graphs[0];
            // last is the index of the last point counted from 0, so the two points (0, 0) and (1,
            // 1) give 1.
            opened = r.left == 50 && r.top == 60 && view_of(graph).numbers_and_grid &&
                     text_pane_text(lesson_notes_window()) == "Open me" &&
                     std::string(function_slots[1]) == "x**2" && current_function == 1 &&
                     entry_points[1].last == 1;
            // Exit ends the program's run, which lets run_win_main return to the test.
            choose_menu_item(main_window, button_exit);
        },
        file.c_str());
    EXPECT_TRUE(opened);
}

// A file dropped on a window of the program (the browser's page lets the user drop one) is
// opened as a lesson, as the Open lesson dialog opens it: a graph window hands it to the main
// window, and a file that is no lesson changes nothing.
TEST_F(LessonFlow, ADroppedFileOpensAsALesson) {
    define(0, "x**2");
    {
        ui_script script;
        script.dialog(dlg_scale).press(id_ok);
        send_command(main, cmd_function_graph);
    }
    const window_handle graph = graph_window[0];
    ASSERT_TRUE(graph);
    write_file("table.csv", "x;y\n1;2\n");
    {
        ui_script script;
        // No file dialog is queued, since the dropped path takes its place. The box must belong to
        // main although the file fell on the graph.
        script.message_box("Quadrivex", ("The file\n" + path("table.csv") +
                                         "\nis not a Quadrivex lesson: it is not JSON text (line "
                                         "1, column 1).\nNothing was changed.")
                                            .c_str());
        drop_file(graph, path("table.csv").c_str());
        EXPECT_TRUE(script.finished());
        expect_warning_box(script.message_boxes().at(0), main);
    }
    EXPECT_STREQ(function_slots[0], "x**2");
    EXPECT_EQ(graph_window[0], graph);
    Lesson l;
    l.functions[0].text = "2*x";
    write_file("dropped.qvxlesson", write_lesson(l));
    // An empty script: a good lesson has to open without a question or a message.
    ui_script script;
    drop_file(graph, path("dropped.qvxlesson").c_str());
    EXPECT_TRUE(script.finished());
    EXPECT_STREQ(function_slots[0], "2*x");
    EXPECT_FALSE(is_window(graph)) << "the lesson's windows replace those open";
}

TEST_F(LessonFlow, SavingSaysWhyWhenItCannot) {
    define(0, "2*");
    {
        ui_script script; // no save dialog: the lesson could not be opened again
        script.message_box("Quadrivex",
                           "The lesson is not saved, since it could not be opened again:\nit "
                           "holds a formula that is not valid at functions[0].text: \"2*\" is "
                           "not a formula (a syntax error).");
        send_command(main, cmd_save_lesson);
        EXPECT_TRUE(script.finished());
    }
    define(0, "x");
    // A directory under the chosen name makes writing fail even for the root user, whom file
    // permissions would not stop.
    fs::create_directory(directory / "folder.qvxlesson");
    ui_script script;
    script.save_file_dialog("Save lesson", path("folder.qvxlesson").c_str());
    script.message_box(
        "Quadrivex",
        ("Can't save the lesson as\n" + path("folder.qvxlesson") + ":\nIs a directory.").c_str());
    send_command(main, cmd_save_lesson);
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(fs::is_directory(directory / "folder.qvxlesson"));
}

TEST_F(LessonFlow, NotesAreTypedKeptAndSaved) {
    ui_script script; // Return in the notes is a new line, never a command of the main window
    choose_menu_item(main, cmd_lesson_notes);
    const window_handle notes = find_window_by_caption("Lesson notes");
    ASSERT_TRUE(notes);
    EXPECT_EQ(window_owner(notes), main);
    EXPECT_EQ(get_active_window(), notes);
    // The letter keys come without Shift, so H types a small h; Return adds a line break and
    // Ctrl+F adds no text. The five keys thus leave "hi", a line break and "x".
    for (const char* key : {"H", "i", "Return", "Ctrl+F", "x"}) press_keys_as_routed(notes, key);
    EXPECT_EQ(text_pane_text(notes), "hi\nx");
    // Escape closes the window, and the text must have reached lesson_notes by then, because the
    // window opened next is filled from what was kept.
    press_keys_as_routed(notes, "Escape");
    EXPECT_FALSE(is_window(notes));
    EXPECT_EQ(lesson_notes, "hi\nx");
    EXPECT_EQ(mouse_window_open, 0);

    choose_menu_item(main, cmd_lesson_notes);
    EXPECT_EQ(text_pane_text(lesson_notes_window()), "hi\nx") << "opened again, the same notes";
    save_lesson_as(path("notes.qvxlesson"));
    // In the file the line break is written as a backslash and an n, hence the doubled backslash
    // here.
    EXPECT_NE(read_file("notes.qvxlesson").find("\"notes\": \"hi\\nx\""), std::string::npos);
}

} // namespace
