// Finding and starting the text editor.
#include "methods/ui/text_editor.h"

#include "base/fixed_text.h"
#include "platform/programs.h"
#include "ui/program_messages.h"

#include <array>

namespace {

enum class editor_start { started, not_found, failed };

// Starts the editor on file and writes its program path into editor ("" when there is none).
editor_start start_editor(const char* file, char* editor, std::size_t size) {
    if (find_program_on_path("notepad", editor, size) == find_result::found) {
        const std::array<const char*, 1> arguments{file};
        return start_program(editor, arguments) ? editor_start::started : editor_start::failed;
    }
    if (find_program_for_document(file, editor, size) != find_result::found)
        return editor_start::not_found;
    return start_default_program(file, file) ? editor_start::started : editor_start::failed;
}

} // namespace

void open_in_text_editor(const char* file, window_handle owner) {
    char editor[1024];
    char text[3 * text_capacity];
    switch (start_editor(file, editor, sizeof editor)) {
    case editor_start::started: return;
    case editor_start::not_found:
        format_text(text, sizeof text,
                    "No text editor was found to open %s.\nThe table is in that file.", file);
        break;
    case editor_start::failed:
        format_text(text, sizeof text,
                    "The text editor %s could not be started.\nThe table is in the file %s.",
                    editor, file);
        break;
    }
    show_program_message(owner, text);
}
