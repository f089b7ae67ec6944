// Finding and starting the text editor.
#include "methods/ui/text_editor.h"

#include "base/fixed_text.h"
#include "platform/programs.h"
#include "ui/program_messages.h"

#include <array>
#include <filesystem>
#include <string>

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

// The folder the file lies in, as a full path on a line of its own (so that it is read, and
// copied, whole), for the user to find the table without an editor; the file's own name when
// the folder cannot be told.
std::string folder_of(const char* file) {
    std::error_code failed;
    const std::filesystem::path full = std::filesystem::absolute(file, failed);
    if (failed || !full.has_parent_path()) return file;
    return full.parent_path().string();
}

} // namespace

void open_in_text_editor(const char* file, window_handle owner) {
    char editor[1024];
    const editor_start outcome = start_editor(file, editor, sizeof editor);
    if (outcome == editor_start::started) return;
    const std::string folder = folder_of(file);
    std::string text(sizeof editor + 2 * text_capacity + folder.size(), '\0');
    if (outcome == editor_start::not_found)
        format_text(text.data(), text.size(),
                    "No text editor was found to open %s.\nThe table is in that file, in the "
                    "folder\n%s",
                    file, folder.c_str());
    else
        format_text(text.data(), text.size(),
                    "The text editor %s could not be started.\nThe table is in the file %s, in "
                    "the folder\n%s",
                    editor, file, folder.c_str());
    show_program_message(owner, text.c_str());
}
