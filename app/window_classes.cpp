// Registration of the window classes: name, procedure, icon, cursor, background and menu.
#include "app/window_classes.h"

#include "app/main_window.h"
#include "platform/draw.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

namespace {

struct ClassRow {
    const char* name;
    window_procedure procedure;
    int icon;
    cursor_shape cursor;
    stock_brush background;
    int menu;
};

// The graph windows' eight classes (graph f1 and f2, the area, the mouse entry and the four
// read-outs) join this table with their procedures.
constexpr ClassRow classes[] = {
    {main_window_class, PROCJAN, icon_program, cursor_shape::arrow, stock_brush::white,
     main_menu_id},
};

} // namespace

void register_window_classes() {
    for (const ClassRow& row : classes) {
        register_class({row.name, row.procedure, load_icon(row.icon), load_cursor(row.cursor),
                        get_stock_brush(row.background), row.menu});
    }
}
