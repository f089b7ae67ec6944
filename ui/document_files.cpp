// Documents through the desktop's file dialogs and whole-file replacement.
#include "ui/document_files.h"

#include "base/file_bytes.h"
#include "platform/file_dialogs.h"
#include "ui/program_messages.h"

#include <cstring>

namespace {

// Carries a document between memory and a file picked in a dialog, telling the owner window when
// the file step fails. Saving asks for the path and replaces the file in one call, while opening
// is split: ask_document yields a name and read_document loads it, so a name from elsewhere can be
// read too. Cancelling a dialog returns false without a message.
constexpr std::size_t path_capacity = 4096;

// "Can't save the lesson as\nPATH:\nREASON.", "Can't open the lesson\nPATH:\nREASON."
void show_failure(window_handle owner, const std::string& failed, const char* name, int error) {
    const std::string text = failed + "\n" + name + ":\n" + std::strerror(error) + ".";
    show_program_message(owner, text.c_str());
}

} // namespace

bool save_document(window_handle owner, const DocumentKind& kind, const char* suggested,
                   std::string_view bytes, std::string* saved_as) {
    char path[path_capacity];
    if (!ask_save_file(owner, kind.save_title, kind.kind, kind.ending, suggested, path,
                       sizeof path))
        return false;
    const ReplaceResult result = replace_file_bytes(path, bytes);
    if (result.step != ReplaceStep::done) {
        show_failure(owner, std::string("Can't save ") + kind.named + " as", path, result.error);
        return false;
    }
    // Set only after the replacement succeeded, so a cancelled or failed save leaves the caller's
    // string as it was.
    if (saved_as) *saved_as = path;
    return true;
}

bool ask_document(window_handle owner, const DocumentKind& kind, std::string& name) {
    char path[path_capacity];
    if (!ask_open_file(owner, kind.open_title, kind.kind, kind.ending, path, sizeof path))
        return false;
    name = path;
    return true;
}

OpenedDocument read_document(window_handle owner, const DocumentKind& kind, const char* name,
                             std::size_t limit) {
    OpenedDocument d;
    d.name = name;
    FileReading r = read_file_bytes(name, limit);
    d.too_large = r.step == ReadStep::too_large;
    // Too large is also a step other than done, so it must return before the next test, which
    // would show a failure message.
    if (d.too_large) return d;
    if (r.step != ReadStep::done) {
        show_failure(owner, std::string("Can't open ") + kind.named, name, r.error);
        return d;
    }
    d.read = true;
    d.bytes = std::move(r.bytes);
    return d;
}
