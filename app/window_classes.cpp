// Registration of the window classes: name, procedure, icon, cursor, background and menu.
#include "app/window_classes.h"

#include "app/function_panel.h"
#include "app/main_window.h"
#include "graphs/ui/area_window.h"
#include "graphs/ui/graph_repaint.h"
#include "graphs/ui/graph_window.h"
#include "graphs/ui/mouse_window.h"
#include "graphs/ui/readout_window.h"
#include "methods/ui/show_windows.h"
#include "platform/draw.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/entry_point_moves.h"
#include "ui/function_text_change.h"

namespace {

// Registers the main, graph, area, mouse and read-out window classes from one table, then installs
// the functions that answer a changed function text and a moved entry point. It has to run before
// a window of any of these classes is created, so WinMain calls it ahead of create_window.
struct ClassRow {
    const char* name;
    window_procedure procedure;
    int icon;
    cursor_shape cursor;
    stock_brush background;
    int menu;
};

using enum cursor_shape;
using enum stock_brush;

// The rows are filled by position, so a new order of ClassRow's members must be carried into every
// row; icon and menu are both int and would change places without an error.
constexpr ClassRow classes[] = {
    {main_window_class, PROCJAN, icon_program, arrow, white, main_menu_id},
    {graph_f1_class, PROCJANFILHA, icon_arrow, cross, light_grey, 0},
    {graph_f2_class, PROCJANFILHA2, icon_arrow, cross, light_grey, 0},
    {area_window_class, PROCJANFILHA3, icon_arrow, cross, light_grey, 0},
    {mouse_window_class, PROCJANMOUSE, icon_arrow, cross, light_grey, 0},
    {readout_classes[0], PROCJANCURSOR, icon_arrow, arrow, white, 0},
    {readout_classes[1], PROCJANCURSOR2, icon_arrow, arrow, white, 0},
    {readout_classes[2], PROCJANCURSOR3, icon_arrow, arrow, white, 0},
    {readout_classes[3], PROCJANCURSOR4, icon_arrow, arrow, white, 0},
};

} // namespace

// The windows that show the function texts: the open graph windows and the main window.
static void show_changed_function_texts() {
    repaint_open_graph_windows();
    show_function_changes();
}

void register_window_classes() {
    for (const ClassRow& row : classes) {
        register_class({row.name, row.procedure, load_icon(row.icon), load_cursor(row.cursor),
                        get_stock_brush(row.background), row.menu});
    }
    // Both functions are only handed over here, to be called later; nothing is repainted during
    // registration.
    answer_function_text_changes(show_changed_function_texts);
    answer_entry_point_moves(follow_entry_point_move);
}
