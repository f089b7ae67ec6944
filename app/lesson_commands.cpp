// Saving and opening lessons: the state taken and put back, the files, and the messages.
#include "app/lesson_commands.h"

#include "app/lesson_windows.h"
#include "app/notes_window.h"
#include "lesson/lesson_json.h"
#include "lesson/lesson_state.h"
#include "platform/window.h"
#include "ui/document_files.h"
#include "ui/program_messages.h"

#include <memory>
#include <string>

namespace {

// Saves the program's state as a lesson and puts a saved one back. Saving captures state and
// windows, turns them into bytes and reads those back as a test before asking for a file. Opening
// passes from the file dialog through open_lesson_file to open_lesson_bytes, which reads the
// lesson and runs its methods before it replaces the current state. Both ways end by updating
// lesson_path when they succeed.
constexpr DocumentKind lessons = {"Save lesson", "Open lesson", "Quadrivex lessons",
                                  lesson_file_ending, "the lesson"};

// The last lesson saved or opened: the save dialog offers it first.
std::string lesson_path;

void show_problem(window_handle main, const char* name, const LessonProblem& problem) {
    const std::string text = std::string("The file\n") + name + "\n" +
                             lesson_problem_text(problem) + "\nNothing was changed.";
    show_program_message(main, text.c_str());
}

} // namespace

void save_lesson(window_handle main) {
    Lesson lesson;
    capture_lesson_state(lesson);
    capture_lesson_windows(lesson);
    const std::string bytes = write_lesson(lesson);
    // What this program cannot open again is not saved.
    if (const LessonProblem problem = read_lesson(bytes).problem) {
        const std::string text =
            "The lesson is not saved, since it could not be opened again:\nit " +
            lesson_problem_text(problem);
        show_program_message(main, text.c_str());
        return;
    }
    const char* suggested = lesson_path.empty() ? "lesson.qvxlesson" : lesson_path.c_str();
    std::string saved_as;
    // The path is taken over only after a successful save, so a save that fails leaves the earlier
    // suggestion in place.
    if (save_document(main, lessons, suggested, bytes, &saved_as)) lesson_path = saved_as;
}

void open_lesson(window_handle main) {
    std::string name;
    if (ask_document(main, lessons, name)) open_lesson_file(main, name.c_str());
}

void open_lesson_file(window_handle main, const char* path) {
    const OpenedDocument d = read_document(main, lessons, path, lesson_size_limit);
    if (d.too_large) show_problem(main, path, too_large_lesson());
    // Apart from the size message above, a file that was not read ends the command here without a
    // further message.
    if (!d.read) return;
    open_lesson_bytes(main, d.bytes, path);
}

bool open_lesson_bytes(window_handle main, std::string_view bytes, const char* name) {
    const LessonReading reading = read_lesson(bytes);
    if (reading.problem) {
        show_problem(main, name, reading.problem);
        return false;
    }
    // The results are gathered in a separate object and handed to apply_lesson_state only once
    // every check has passed.
    const auto runs = std::make_unique<LastRuns>();
    if (const LessonProblem problem = run_lesson_methods(reading.lesson, *runs)) {
        show_problem(main, name, problem);
        return false;
    }
    // No check can refuse the lesson from here on. The old windows close before the state they
    // belong to is replaced, and the new ones open after the state and the notes are in place.
    close_lesson_windows();
    apply_lesson_state(reading.lesson, std::move(*runs));
    lesson_notes = reading.lesson.notes;
    open_lesson_windows(reading.lesson, main);
    invalidate_window(main, true); // the main window's summary of the functions
    lesson_path = name;
    return true;
}
