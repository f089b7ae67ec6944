// Finding and starting the web browser for the About box's buttons.
#include "app/browser.h"

#include "base/fixed_text.h"
#include "platform/programs.h"
#include "platform/window.h"

#include <cstring>

// Finds the program that opens a companion page, starts it with an address in that page's place,
// and keeps the stage reached in browser_command. start_browser leaves a marker there;
// minimise_after_browser_start, called later, acts on that marker and replaces it, so one start
// minimises the main window once.
char browser_command[browser_command_capacity];

namespace {

constexpr char browser_page[] = "brightf.htm";
constexpr char minimise_marker[] = "minyes";
constexpr char minimised_marker[] = "*";

// Writes the companion page's path into page and the browser's into program.
bool find_page_and_browser(char (&page)[path_capacity], char* program, std::size_t size) {
    if (!find_companion_file(browser_page, page, sizeof page)) return false;
    return find_program_for_document(page, program, size) == find_result::found;
}

} // namespace

bool find_browser(char* program, std::size_t size) {
    char page[path_capacity];
    return find_page_and_browser(page, program, size);
}

void start_browser(const char* address) {
    char page[path_capacity];
    char program[path_capacity];
    if (!find_page_and_browser(page, program, sizeof program)) return;
    format_text(browser_command, sizeof browser_command, "%s %s", program, address);
    start_default_program(page, address);
    copy_text(browser_command, minimise_marker);
}

void minimise_after_browser_start(window_handle main) {
    if (std::strcmp(browser_command, minimise_marker) != 0) return;
    // The marker changes before the window is minimised, so a further call made while minimising
    // finds "*" and returns.
    copy_text(browser_command, minimised_marker);
    minimise_window(main);
}
