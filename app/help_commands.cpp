// Help requests: which book and which page each help command shows.
#include "app/help_commands.h"

#include "platform/help.h"
#include "resources/resource_ids.h"

void show_help_index(window_handle main) {
    open_help(main, program_help_book_name, help_index, 0);
}

void show_using_help(window_handle main) {
    open_help(main, using_help_book_name, help_index, 0);
}

void show_hints(window_handle main) {
    open_help(main, program_help_book_name, help_context, hints_context);
}
