// Finding and starting other programs: the core records every start for the test driver and
// keeps every answer inside its buffer; the back end knows the desktop's programs.
#include "platform/programs.h"

#include "base/fixed_text.h"
#include "platform/backend.h"
#include "platform/core/observer.h"
#include "platform/core/records.h"

#include <cstring>
#include <string>
#include <vector>

using namespace platform_core;

namespace {

// The path into buffer when it fits whole: a path cut short would name another file.
find_result give(const std::string& path, char* buffer, std::size_t size) {
    // The terminating zero needs room too: a path of 10 characters fits a buffer of 11 but not of
    // 10. A size of 0 refuses every path.
    if (path.size() >= size) return find_result::no_program;
    copy_text(buffer, size, path.c_str());
    return find_result::found;
}

} // namespace

find_result find_program_for_document(const char* document, char* buffer, std::size_t size) {
    // Emptied before anything can fail, so that a failure leaves no old text in the buffer.
    copy_text(buffer, size, "");
    ensure_started();
    std::vector<std::string> command;
    const find_result result = backend().default_command(document, document, command);
    return result == find_result::found ? give(command.front(), buffer, size) : result;
}

bool start_default_program(const char* document, const char* argument) {
    ensure_started();
    std::vector<std::string> command;
    // A null argument goes on as an empty text, since a std::string must not be built from null.
    if (backend().default_command(document, argument ? argument : "", command) !=
        find_result::found)
        return false;
    // These pointers lead into command's strings, so command must stay alive and unchanged until
    // the start returns. Its first entry is the program: {"p", "-f", "x"} starts p with the two
    // arguments -f and x.
    std::vector<const char*> arguments;
    for (std::size_t k = 1; k < command.size(); ++k) arguments.push_back(command[k].c_str());
    return start_program(command.front().c_str(), arguments);
}

find_result find_program_on_path(const char* name, char* buffer, std::size_t size) {
    copy_text(buffer, size, "");
    if (!name || !*name) return find_result::no_program;
    ensure_started();
    const std::string path = backend().find_on_path(name);
    return path.empty() ? find_result::no_program : give(path, buffer, size);
}

// Returns the length without the terminating zero; 0 stands both for an unknown folder and for one
// that does not fit.
std::size_t program_directory(char* buffer, std::size_t size) {
    copy_text(buffer, size, "");
    const std::string folder = backend().program_directory();
    if (folder.empty()) return 0;
    return give(folder, buffer, size) == find_result::found ? std::strlen(buffer) : 0;
}

bool start_program(const char* program, std::span<const char* const> arguments) {
    if (!program || !*program) return false;
    std::vector<std::string> args;
    for (const char* a : arguments) args.emplace_back(a ? a : "");
    // An observer that answers true takes the start over: the back end is not asked, and the
    // caller sees success.
    if (observer() && observer()->program_started(program, args)) return true;
    ensure_started();
    return backend().start_program(program, args);
}
