// Finding and starting the text editor.
#include "methods/text_editor.h"

#include "app/fixed_text.h"
#include "app/program_messages.h"
#include "platform/programs.h"

#include <array>

namespace {

// The editor's program path; false when there is none.
bool find_editor(const char* file, char* path, std::size_t size) {
    // Notepad on the path wins over the program registered for the file's type, which is looked up
    // just when Notepad is not found and then fills the same path buffer.
    if (find_program_on_path("notepad", path, size) == find_result::found) return true;
    return find_program_for_document(file, path, size) == find_result::found;
}

} // namespace

// The file must already be written when this is called: both failure messages tell the user that
// the table is in it, so that it can be opened by hand.
void open_in_text_editor(const char* file, window_handle owner) {
    char editor[1024];
    char text[3 * text_capacity];
    if (!find_editor(file, editor, sizeof editor)) {
        format_text(text, sizeof text,
                    "No text editor was found to open %s.\nThe table is in that file.", file);
        show_program_message(owner, text);
        return;
    }
    const std::array<const char*, 1> arguments{file};
    if (start_program(editor, arguments)) return;
    format_text(text, sizeof text,
                "The text editor %s could not be started.\nThe table is in the file %s.", editor,
                file);
    show_program_message(owner, text);
}
