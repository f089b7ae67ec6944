// The help viewer in the page, with its pages' history, and the text tables of windows.
#include "platform/web/web_backend.h"

#include "platform/help.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <vector>

using namespace platform_core;

namespace platform_web {

namespace {

// The size inside the frame; the border comes on top of it.
constexpr int viewer_width = 640;
constexpr int viewer_height = 480;

struct viewer_history {
    // Null while the viewer shows a notice or nothing yet. The book is borrowed, so it must
    // outlive its use here.
    const help_book* book = nullptr;
    std::vector<std::string> pages; // file names, oldest first
    // The index of the page on show: those before it are for Back, those after it for Forward. It
    // means nothing while pages is empty.
    std::size_t at = 0;
};

// Histories by the id of the viewer's window. References to the entries stay good when others are
// added, as an unordered_map does not move its elements.
std::unordered_map<std::uint32_t, viewer_history>& histories() {
    static std::unordered_map<std::uint32_t, viewer_history> table;
    return table;
}

// Where the user last left a viewer; none until one was moved.
std::optional<pixel_position>& users_place() {
    static std::optional<pixel_position> place;
    return place;
}

// Climbs from owner to owner up to the window that has none. A handle without a record comes back
// unchanged, so the caller must still ask whether it has a frame.
window_handle first_owner(window_handle w) {
    while (const window_record* r = find_window(w)) {
        if (!r->owner) return w;
        w = r->owner;
    }
    return w;
}

// Shows the viewer in front of the work; while a modal loop runs it stays free to use.
void bring_forward(window_handle h) {
    frame_state* f = frame_of(h);
    if (!f) return;
    f->shown = true;
    EM_ASM({ QVX.showFrame($0, 1, 0); }, h.id);
    show_place(h);
    // The raise and the activation come before restack, which sends the resulting order to the
    // page.
    stack_raise(h);
    active_frame() = h;
    restack();
}

// Shows the page at history.at without changing the history. With a book set, pages must not be
// empty, which go_to and the checks in help_event ensure. A page the book lacks leaves the view as
// it is.
void show_file(window_handle h, viewer_history& history) {
    const help_page* page =
        history.book ? find_help_page(*history.book, history.pages[history.at].c_str()) : nullptr;
    if (!page) return;
    // The book's pictures go to the page ahead of the text that may refer to them.
    for (const help_picture& picture : history.book->pictures)
        EM_ASM({ QVX.helpPicture($0, UTF8ToString($1), $2, $3); }, h.id, picture.file,
               picture.bytes, int(picture.size));
    // The last two arguments tell the page whether there is somewhere to go back and forward to.
    EM_ASM({ QVX.showHelp($0, UTF8ToString($1), $2, $3); }, h.id, to_page(page->html).c_str(),
           history.at > 0, history.at + 1 < history.pages.size());
    EM_ASM({ QVX.setCaption($0, UTF8ToString($1), 1); }, h.id, to_page(page->title).c_str());
    core_caption_changed(h, page->title);
}

void go_to(window_handle h, viewer_history& history, const std::string& file) {
    // An unknown file is refused before the history is touched, so a dead link loses nothing.
    if (!history.book || !find_help_page(*history.book, file.c_str())) return;
    // Following a link drops the pages ahead, as a browser does: with A, B, C and B on show, going
    // to D leaves A, B, D with at = 2. An empty history must stay at size 0, as at + 1 would put
    // in an empty name.
    history.pages.resize(history.pages.empty() ? 0 : history.at + 1);
    history.pages.push_back(file);
    history.at = history.pages.size() - 1;
    show_file(h, history);
}

} // namespace

// A first viewer goes beside the work: at the page's right edge, its top just below the main
// window's menu bar.
void web_backend::create_help_viewer(window_handle h) {
    EM_ASM({ QVX.createViewer($0); }, h.id);
    frame_state& f = new_frame(h);
    f.width = viewer_width;
    f.height = viewer_height;
    const window_record* r = find_window(h);
    const rect screen = screen_area(true);
    const window_handle main = first_owner(r ? r->owner : window_handle{});
    const int top = frame_of(main) ? client_origin(main, false).y : screen.top;
    const int outside = viewer_width + 2 * border_width;
    // With the border the viewer is 640 + 2 = 642 wide, so on a screen from 0 to 1024 it starts at
    // 382. On a narrower screen it starts at the left edge. A remembered place wins over both.
    f.x = users_place() ? users_place()->x : std::max(screen.left, screen.right - outside);
    f.y = users_place() ? users_place()->y : top;
    histories()[h.id] = {};
    show_place(h);
}

void web_backend::show_help_page(window_handle h, const help_book& book, const help_page& page) {
    bring_forward(h);
    viewer_history& history = histories()[h.id];
    // Books are told apart by address. Changing to another one starts a new history, since the
    // file names belong to their book.
    if (history.book != &book) history = {&book, {}, 0};
    go_to(h, history, page.file);
}

void web_backend::show_help_notice(window_handle h, const char* title, const char* text) {
    bring_forward(h);
    // With no book and no pages, links, Contents, Back and Forward do nothing while a notice is on
    // show.
    histories()[h.id] = {};
    const std::string html = "<h2>" + markup_escaped(title ? title : "") + "</h2><p>" +
                             markup_escaped(text ? text : "") + "</p>";
    EM_ASM({ QVX.showHelp($0, UTF8ToString($1), 0, 0); }, h.id, to_page(html).c_str());
    EM_ASM({ QVX.setCaption($0, UTF8ToString($1), 1); }, h.id, to_page(title ? title : "").c_str());
    core_caption_changed(h, title);
}

// A link followed (action 0, with its file), Contents (1), Back (2), Forward (3).
void help_event(window_handle h, int action, const std::string& file) {
    // Looks the viewer up with find, since the index operator would make an entry for one that is
    // already closed.
    auto it = histories().find(h.id);
    if (it == histories().end()) return;
    viewer_history& history = it->second;
    if (action == 0) {
        go_to(h, history, file);
    } else if (action == 1 && history.book) {
        const help_page* index = find_help_page(*history.book, "index.html");
        // Contents falls back to the book's first page when it has no index.html, and does nothing
        // in a book without pages.
        if (!index && !history.book->pages.empty()) index = &history.book->pages.front();
        if (index) go_to(h, history, index->file);
    } else if ((action == 2 && history.at > 0) ||
               (action == 3 && history.at + 1 < history.pages.size())) {
        // Back and Forward move the index and keep the list, so they do not go through go_to,
        // which would cut off the pages ahead.
        history.at = action == 2 ? history.at - 1 : history.at + 1;
        show_file(h, history);
    }
}

void close_viewer(window_handle h) {
    // The place must be read before forget_frame drops the state. The next viewer opens there.
    if (const frame_state* f = frame_of(h)) users_place() = pixel_position{f->x, f->y};
    EM_ASM({ QVX.destroyFrame($0); }, h.id);
    histories().erase(h.id);
    forget_frame(h);
    core_frame_gone(h);
    restack();
}

void web_backend::show_text_table(window_handle w) {
    const window_record* r = find_window(w);
    if (!r) return;
    EM_ASM({ QVX.showTable($0, UTF8ToString($1), UTF8ToString($2), $3); }, w.id,
           to_page(r->table.cells).c_str(), to_page(r->table.note).c_str(), r->table.text_scale);
}

text_table_measure web_backend::measure_text_table(window_handle w) {
    text_table_measure m;
    // Room for four single measures and up to 256 column widths. The script cuts the column count
    // to what fits, so it does not write past the end.
    int numbers[260] = {};
    const int count = EM_ASM_INT(
        {
            const m = QVX.measureTable($0);
            if (!m) return -1;
            const n = Math.min(m.columns.length, $2 - 4);
            HEAP32[$1 >> 2] = m.around;
            HEAP32[($1 >> 2) + 1] = m.beside;
            HEAP32[($1 >> 2) + 2] = m.note;
            HEAP32[($1 >> 2) + 3] = m.narrowest;
            for (let i = 0; i < n; ++i) HEAP32[($1 >> 2) + 4 + i] = m.columns[i];
            return n;
        },
        w.id, numbers, int(std::size(numbers)));
    // The script returns -1 for no table, which differs from 0 for a table without columns.
    if (count < 0) return m;
    m.around = numbers[0];
    m.beside = numbers[1];
    m.note = numbers[2];
    m.narrowest = numbers[3];
    m.columns.assign(numbers + 4, numbers + 4 + count);
    return m;
}

void web_backend::set_text_table_widths(window_handle w, const std::vector<int>& widths) {
    std::string list = "[";
    // Builds a JSON list such as [60,80]. The list is longer than its bracket from the second
    // width on, and that is when a comma is due. No widths give [].
    for (int width : widths) list += (list.size() > 1 ? "," : "") + std::to_string(width);
    list += "]";
    EM_ASM({ QVX.setTableWidths($0, JSON.parse(UTF8ToString($1))); }, w.id, list.c_str());
}

void web_backend::set_text_table_band(window_handle w, int height) {
    EM_ASM({ QVX.setTableBand($0, $1); }, w.id, height);
}

rect web_backend::text_table_band(window_handle w) {
    int box[4] = {0, 0, 0, 0};
    const bool has = EM_ASM_INT(
        {
            const b = QVX.tableBand($0);
            if (!b) return 0;
            for (let i = 0; i < 4; ++i) HEAP32[($1 >> 2) + i] = b[i];
            return 1;
        },
        w.id, box);
    if (!has) return {};
    // The page gives left, top, width and height, and a rect wants its edges: 10, 20, 100, 30
    // becomes 10, 20, 110, 50.
    return {box[0], box[1], box[0] + box[2], box[1] + box[3]};
}

// The text pane takes the text as it stands (UTF-8, not the program's Latin-1 bytes).
void web_backend::show_text_pane(window_handle w, const std::string& text) {
    EM_ASM({ QVX.showPane($0, UTF8ToString($1)); }, w.id, text.c_str());
}

std::string web_backend::text_pane_text(window_handle w) {
    char* text = reinterpret_cast<char*>(
        EM_ASM_INT({ const t = QVX.paneText($0); return t === null ? 0 : allocateUTF8(t); }, w.id));
    // Copied as UTF-8 without from_page, to match show_text_pane. A missing pane gives an empty
    // text, and the page's block is freed here.
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

} // namespace platform_web
