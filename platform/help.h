// Help books: pages of HTML compiled into the program, shown in the program's help viewer.
//
// A book is named like "QUADVX.HLP" (matched without regard to case). Its pages link to each
// other by file name ("hints.html", "graphs.html#drag"). The index of a book is its page
// "index.html", or its first page when it has none.
#pragma once

#include "platform/handles.h"

#include <cstddef>
#include <cstdint>
#include <span>

struct help_page {
    int context = 0;        // context number of a topic request
    const char* file = "";  // file name that links use
    const char* title = ""; // shown in the viewer's caption
    const char* html = "";
};

// A picture that the pages of a book show (<img src="file">): the bytes of a PNG file.
struct help_picture {
    const char* file = "";
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
};

struct help_book {
    const char* name = "";
    std::span<const help_page> pages;
    std::span<const help_picture> pictures = {};
};

// Requests of open_help.
enum help_request : int { help_context = 1, help_index = 3 };

// Registers a book; it must live as long as the program.
void register_help_book(const help_book& book);
// Shows the book's index (help_index) or its topic of this context number (help_context) in
// the help viewer owned by owner. A missing book or topic is reported in the viewer, and the
// call returns false then.
bool open_help(window_handle owner, const char* book, int request, std::uint32_t context);
// The help viewer's window, none while it is closed.
window_handle help_viewer_window();
// The page of a book that links name by its file name, null when it has none.
const help_page* find_help_page(const help_book& book, const char* file);
