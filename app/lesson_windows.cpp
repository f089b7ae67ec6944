// Taking the windows' places into a lesson and opening them again.
#include "app/lesson_windows.h"

#include "app/graph_command.h"
#include "app/notes_window.h"
#include "graphs/graph_settings.h"
#include "graphs/ui/graph_menu.h"
#include "graphs/ui/graph_registry.h"
#include "graphs/ui/mouse_window.h"
#include "methods/ui/show_windows.h"
#include "platform/window.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Where the window is without the desktop's frame: the place a new window is given.
LessonPlace place_of(window_handle window) {
    const rect r = window_inner_rect(window);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// What of a window stays on the screen, so that it can be reached and moved: this much of its
// width, and its top edge.
constexpr int reachable_width = 120;
constexpr int reachable_height = 60;

// Gives the window its own area at the place, within reach on this screen: a window from a
// larger screen is moved in as far as needed, and made smaller where it does not fit at all.
// set_window_pos places the frame where the desktop has framed the window already, its own
// area where it has not yet.
void put_at(window_handle window, const LessonPlace& p) {
    const rect outside = window_rect(window), inside = window_inner_rect(window);
    const int sw = screen_width(), sh = screen_height();
    const int width = std::min(p.width, sw), height = std::min(p.height, sh);
    const int x = p.x - (inside.left - outside.left), y = p.y - (inside.top - outside.top);
    const int keep = std::min(width, reachable_width);
    set_window_pos(window, z_order::keep, std::clamp(x, keep - width, sw - keep),
                   std::clamp(y, 0, std::max(0, sh - reachable_height)), width, height, 0);
}

void capture_graph_windows(Lesson& l) {
    for (int k = 0; k < 2; ++k) {
        l.functions[k].windows.clear();
        for (window_handle w : graph_windows(k)) {
            if (int(l.functions[k].windows.size()) == lesson_graph_window_limit) break;
            LessonGraphWindow g;
            g.place = place_of(w);
            if (const window_handle readout = readout_of(w); is_window(readout))
                g.readout_place = place_of(readout);
            g.numbers_and_grid = view_of(w).numbers_and_grid;
            g.other_function = view_of(w).other_function;
            l.functions[k].windows.push_back(g);
        }
    }
}

// Every graph window first, then their places: opening a second graph tiles both.
void open_graph_windows(const Lesson& l, window_handle main) {
    std::vector<std::pair<window_handle, const LessonGraphWindow*>> opened;
    for (int k = 0; k < 2; ++k)
        for (const LessonGraphWindow& g : l.functions[k].windows)
            if (const window_handle w = create_graph_window(k, main)) opened.push_back({w, &g});
    for (const auto& [w, g] : opened) {
        put_at(w, g->place);
        // A read-out of no recorded place sits where it would by default: above the graph's
        // top edge, its right edge near the graph's.
        const LessonPlace readout = place_of(readout_of(w));
        put_at(readout_of(w), g->readout_place.value_or(
                                  LessonPlace{g->place.x + g->place.width - 100, g->place.y - 50,
                                              readout.width, readout.height}));
        GraphView view = view_of(w);
        view.numbers_and_grid = g->numbers_and_grid;
        view.other_function = g->other_function;
        set_graph_view(w, view);
    }
}

std::optional<ShowWindow> show_window_named(const std::string& caption) {
    for (int i = 0; i < show_window_count(); ++i)
        if (caption == show_window_caption(ShowWindow(i))) return ShowWindow(i);
    return std::nullopt;
}

} // namespace

void capture_lesson_windows(Lesson& l) {
    capture_graph_windows(l);
    l.windows.clear();
    for (int i = 0; i < show_window_count(); ++i)
        if (const window_handle w = show_window_handle(ShowWindow(i)))
            l.windows.push_back({show_window_caption(ShowWindow(i)), place_of(w)});
    if (const window_handle w = lesson_notes_window())
        l.windows.push_back({lesson_notes_caption, place_of(w)});
    l.notes = current_lesson_notes();
}

void close_lesson_windows() {
    for (int k = 0; k < 2; ++k)
        for (window_handle w : graph_windows(k)) destroy_window(w);
    for (int i = 0; i < show_window_count(); ++i)
        if (const window_handle w = show_window_handle(ShowWindow(i))) destroy_window(w);
    if (const window_handle w = lesson_notes_window()) destroy_window(w);
    if (mouse_window_open) destroy_window(mouse_window);
}

void open_lesson_windows(const Lesson& l, window_handle main) {
    open_graph_windows(l, main);
    const LessonPlace* notes_place = nullptr;
    for (const LessonWindow& w : l.windows) {
        if (w.caption == lesson_notes_caption) notes_place = &w.place;
        const std::optional<ShowWindow> which = show_window_named(w.caption);
        if (!which) continue;
        if (const window_handle shown = reopen_show_window(*which, main)) put_at(shown, w.place);
    }
    if (l.notes.empty()) return;
    show_lesson_notes(main);
    if (notes_place) put_at(lesson_notes_window(), *notes_place);
}
