// The help books, compiled into the program from the HTML pages of resources/help.
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

// Defines quadvx_pages and winhelp_pages, and the pictures of each book, quadvx_pictures and
// winhelp_pictures (generated at build time by embed_help.cmake).
#include "help_pages.inc"

const help_book program_help_book{program_help_book_name, quadvx_pages, quadvx_pictures};
const help_book using_help_book{using_help_book_name, winhelp_pages, winhelp_pictures};
