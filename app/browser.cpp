// Finding and starting the web browser for the About box's buttons.
#include "app/browser.h"

#include "app/fixed_text.h"
#include "platform/programs.h"
#include "platform/window.h"

#include <cstring>

char browser_command[browser_command_capacity];

namespace {

constexpr char browser_page[] = "brightf.htm";
constexpr char minimise_marker[] = "minyes";
constexpr char minimised_marker[] = "*";

} // namespace

bool find_browser(char* program, std::size_t size) {
    char page[path_capacity];
    if (!find_companion_file(browser_page, page, sizeof page)) return false;
    return find_program_for_document(page, program, size) == find_result::found;
}

void start_browser(const char* program, const char* address) {
    format_text(browser_command, sizeof browser_command, "%s %s", program, address);
    const char* const arguments[] = {address};
    start_program(program, arguments);
    copy_text(browser_command, minimise_marker);
}

void minimise_after_browser_start(window_handle main) {
    if (std::strcmp(browser_command, minimise_marker) != 0) return;
    copy_text(browser_command, minimised_marker);
    minimise_window(main);
}
