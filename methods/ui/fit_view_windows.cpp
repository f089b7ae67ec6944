// The procedure of the Residuals and Linearised view windows: the choice of the model by key or
// system menu, the copy, and their paint.
#include "methods/ui/fit_view_windows.h"

#include "methods/fit_views.h"
#include "methods/last_runs.h"
#include "methods/ui/fit_view_plots.h"
#include "methods/ui/plot_window.h"
#include "methods/ui/table_csv_file.h"
#include "platform/draw.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

#include <iterator>
#include <string>

namespace {

// One model a window can show: its key, the number it goes by (a comparison row or a plane) and
// its system-menu text.
struct ModelChoice {
    char key;
    int value;
    const char* menu_text;
};

struct FitViewKind {
    const char* class_name;
    const char* caption;
    int first_command; // of the system-menu items; the choice's value is added
    const ModelChoice* choices;
    std::size_t choice_count;
    int (*first)(const FitComparison& comparison);
    void (*paint)(context_handle dc, window_handle window, int value, const std::string& keys);
    ShownTable (*copy)(int value);
};

constexpr ModelChoice residual_choices[] = {
    {'1', 0, "&1 straight line"}, {'2', 1, "&2 rational"}, {'3', 2, "&3 parabola"},
    {'4', 3, "&4 exponential"},   {'5', 4, "&5 power"},
};
constexpr ModelChoice plane_choices[] = {
    {'3', int(LinearPlane::exponential), "&3 exponential"},
    {'4', int(LinearPlane::power), "&4 power"},
    {'5', int(LinearPlane::rational), "&5 rational"},
};

// The plane first shown: the one asked for, or the first the best-fit choice took, else the
// exponential's.
int first_plane(const FitComparison& c) {
    for (const ModelChoice& p : plane_choices)
        if (c.asked == p.value) return p.value;
    for (const ModelChoice& p : plane_choices)
        if (c.models[compared_row(std::int16_t(p.value))].chosen) return p.value;
    return int(LinearPlane::exponential);
}

const FitViewKind kinds[] = {
    {"Quadrivex residuals", "Residuals", cmd_residuals_model, residual_choices,
     std::size(residual_choices), first_shown_model, paint_residuals,
     [](int model) { return residual_table(last_runs.fits, model); }},
    {"Quadrivex linearised view", "Linearised view", cmd_linearised_model, plane_choices,
     std::size(plane_choices), first_plane, paint_linearised_view,
     [](int plane) {
         return linearised_table(linearised_view(last_runs.fits, LinearPlane(plane)));
     }},
};

int shown[std::size(kinds)]; // the value each window shows now

const FitViewKind& kind_of(FitView which) {
    return kinds[int(which)];
}

int which_of(window_handle window) {
    const std::string name = window_class_name(window);
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        if (name == kinds[i].class_name) return int(i);
    return 0;
}

// "1 straight line   2 rational ...", the model shown in brackets.
std::string key_row(const FitViewKind& kind, int value) {
    std::string row;
    for (std::size_t i = 0; i < kind.choice_count; ++i) {
        const ModelChoice& c = kind.choices[i];
        std::string name = std::string(1, c.key) + " " + (c.menu_text + 3);
        if (c.value == value) name = "[" + name + "]";
        row += (i ? "   " : "") + name;
    }
    return row;
}

void check_choice(window_handle window, const FitViewKind& kind, int value) {
    const menu_handle menu = get_system_menu(window, false);
    for (std::size_t i = 0; i < kind.choice_count; ++i)
        check_menu_item(menu, kind.first_command + kind.choices[i].value, menu_by::command,
                        kind.choices[i].value == value);
}

void choose(window_handle window, int value) {
    const int w = which_of(window);
    if (shown[w] == value) return;
    shown[w] = value;
    check_choice(window, kinds[w], value);
    invalidate_window(window, true);
}

void on_create(window_handle window) {
    const int w = which_of(window);
    const FitViewKind& kind = kinds[w];
    const menu_handle menu = get_system_menu(window, false);
    append_menu_item(menu, 0, nullptr);
    for (std::size_t i = 0; i < kind.choice_count; ++i)
        append_menu_item(menu, kind.first_command + kind.choices[i].value,
                         kind.choices[i].menu_text);
    shown[w] = kind.first(last_runs.fits);
    check_choice(window, kind, shown[w]);
}

// A model's key chooses it; false for any other character.
bool choose_by_key(window_handle window, std::uint16_t c) {
    const FitViewKind& kind = kinds[which_of(window)];
    for (std::size_t i = 0; i < kind.choice_count; ++i)
        if (kind.choices[i].key == c) {
            choose(window, kind.choices[i].value);
            return true;
        }
    return false;
}

// The table of what the window shows, which its Ctrl+C copies and its CSV item saves.
ShownTable shown_table(window_handle window) {
    const int w = which_of(window);
    return kinds[w].copy(shown[w]);
}

void on_system_command(window_handle window, int command) {
    const FitViewKind& kind = kinds[which_of(window)];
    for (std::size_t i = 0; i < kind.choice_count; ++i)
        if (kind.first_command + kind.choices[i].value == command)
            choose(window, kind.choices[i].value);
}

void on_paint(window_handle window) {
    const int w = which_of(window);
    const context_handle dc = begin_paint(window);
    kinds[w].paint(dc, window, shown[w], key_row(kinds[w], shown[w]));
    end_paint(window, dc);
}

std::int32_t fit_view_procedure(window_handle window, std::uint32_t message, std::uint16_t word,
                                std::int32_t long_param) {
    switch (message) {
    case msg_create: // the plots' own items first, the model choice last
        add_csv_menu_item(window);
        on_create(window);
        return 0;
    case msg_paint: on_paint(window); return 0;
    case msg_char:
        if (choose_by_key(window, word)) return 0;
        break;
    case msg_system_command: on_system_command(window, word); break;
    default: break;
    }
    return answer_plot_message(window, message, word, long_param, shown_table);
}

} // namespace

window_handle create_fit_view_window(FitView which, window_handle owner, int x, int y, int width,
                                     int height) {
    const FitViewKind& kind = kind_of(which);
    return create_plot_window(kind.class_name, fit_view_procedure, kind.caption, owner, x, y,
                              width, height);
}

void follow_fit_view_window(window_handle window) {
    invalidate_window(window, true);
}
