// Help books: the registered pages, the page a request names, and what the viewer says when a
// book or a topic is missing. The back end's viewer shows the pages and follows their links.
#include "platform/help.h"

#include "platform/backend.h"
#include "platform/core/observer.h"
#include "platform/core/records.h"

#include <cstring>
#include <string>
#include <vector>

using namespace platform_core;

namespace {

std::vector<const help_book*>& books() {
    static std::vector<const help_book*> registered;
    return registered;
}

bool same_name(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(*a) != lower(*b)) return false;
    }
    return *a == *b;
}

const help_book* find_book(const char* name) {
    for (const help_book* book : books()) {
        if (same_name(name, book->name)) return book;
    }
    return nullptr;
}

const help_page* index_page(const help_book& book) {
    const help_page* index = find_help_page(book, "index.html");
    return index ? index : (book.pages.empty() ? nullptr : &book.pages.front());
}

const help_page* topic_page(const help_book& book, std::uint32_t context) {
    for (const help_page& page : book.pages) {
        if (std::uint32_t(page.context) == context) return &page;
    }
    return nullptr;
}

window_handle& viewer() {
    static window_handle current;
    return current;
}

// The viewer is a window of its own, no child of the window that asked for it: the program's
// modal dialogs block only their owners, so the help stays free to scroll and follow links
// while a dialog is open. A viewer the user closed is not shown again: a new one opens.
window_handle open_viewer(window_handle owner) {
    if (!find_window(viewer()) || !backend().is_shown(viewer())) {
        const window_handle h{next_id()};
        window_record& r = windows()[h.id];
        r.kind = window_kind::viewer;
        r.owner = owner;
        viewer() = h;
        backend().create_help_viewer(h);
    }
    stack_raise(viewer());
    help_follows_modals();
    return viewer();
}

} // namespace

const help_page* find_help_page(const help_book& book, const char* file) {
    for (const help_page& page : book.pages) {
        if (std::strcmp(file, page.file) == 0) return &page;
    }
    return nullptr;
}

void register_help_book(const help_book& book) {
    books().push_back(&book);
}

bool open_help(window_handle owner, const char* book_name, int request, std::uint32_t context) {
    ensure_started();
    const char* name = book_name ? book_name : "";
    if (observer() && observer()->help_requested(owner, name, request, context)) return true;
    if (!find_window(owner)) owner = {};
    const window_handle v = open_viewer(owner);
    const help_book* book = find_book(name);
    if (!book) {
        const std::string text = std::string("The help book ") + name + " is not available.";
        backend().show_help_notice(v, "Help not found", text.c_str());
        return false;
    }
    const help_page* page =
        request == help_context ? topic_page(*book, context) : index_page(*book);
    if (!page) {
        const std::string text = request == help_context
                                     ? std::string("The help book ") + name + " has no topic " +
                                           std::to_string(context) + "."
                                     : std::string("The help book ") + name + " has no pages.";
        backend().show_help_notice(v, "Help topic not found", text.c_str());
        return false;
    }
    backend().show_help_page(v, *book, *page);
    return true;
}

namespace platform_core {

// A dialog stays on top while it is open; the help viewer joins it there, so that a click
// brings the help in front of the dialog too, and leaves with the last dialog.
void help_follows_modals() {
    window_record* r = find_window(viewer());
    if (!r) return;
    r->topmost = modal_depth() > 0;
    backend().set_topmost(viewer(), r->topmost);
}

} // namespace platform_core

window_handle help_viewer_window() {
    return find_window(viewer()) ? viewer() : window_handle{};
}
