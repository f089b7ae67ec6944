// The desktop's save and open dialogs for files of one kind: the back end asks, a test's
// observer answers instead.
#include "platform/file_dialogs.h"

#include "platform/backend.h"
#include "platform/core/observer.h"
#include "platform/core/records.h"

#include <cstring>
#include <string>
#include <vector>

using namespace platform_core;

namespace {

std::string filter_of(const char* kind, const char* ending) {
    return std::string(kind ? kind : "") + " (*" + (ending ? ending : "") + ")";
}

// The name into path; false for none, or for one that does not fit.
bool give(const std::string& name, char* path, std::size_t size) {
    if (name.empty() || !path || name.size() >= size) return false;
    std::memcpy(path, name.data(), name.size());
    path[name.size()] = '\0';
    return true;
}

// An observer in force answers in the dialog's place.
bool observed(const char* title, std::string& name) {
    return observer() && observer()->file_dialog_opened(title ? title : "", name);
}

} // namespace

bool ask_save_file(window_handle owner, const char* title, const char* kind, const char* ending,
                   const char* suggested, char* path, std::size_t size) {
    ensure_started();
    std::string name;
    if (!observed(title, name)) {
        const std::string bare = ending && *ending == '.' ? ending + 1 : (ending ? ending : "");
        int filter = 0;
        modal_scope modal;
        name = backend().ask_save_file(owner, title ? title : "", {filter_of(kind, ending)}, {bare},
                                       filter, suggested ? suggested : "");
    }
    return give(name, path, size);
}

bool ask_open_file(window_handle owner, const char* title, const char* kind, const char* ending,
                   char* path, std::size_t size) {
    ensure_started();
    std::string name;
    if (!observed(title, name)) {
        modal_scope modal;
        name = backend().ask_open_file(owner, title ? title : "",
                                       {filter_of(kind, ending), "All files (*)"});
    }
    return give(name, path, size);
}
