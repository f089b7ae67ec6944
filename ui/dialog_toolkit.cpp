// Running dialogs and placing them.
#include "ui/dialog_toolkit.h"

#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/program_messages.h"

namespace {

struct DialogPlace {
    int template_id;
    int width;
    int height;
};

// The pixel size each dialog centres itself by: twice its template's size in dialog units.
// In step with: resources/dialog_*.cpp (the templates' sizes; a flow test compares them).
constexpr DialogPlace dialog_sizes[] = {
    {301, 454, 378}, {302, 316, 234}, {303, 560, 214}, {304, 188, 230}, {305, 316, 234},
    {306, 158, 114}, {307, 316, 220}, {308, 316, 244}, {309, 256, 192}, {310, 316, 212},
    {311, 256, 192}, {312, 316, 160}, {313, 316, 254}, {314, 118, 136}, {315, 480, 332},
};

// One row per dialog, by id: 301 to 315.
constexpr bool one_row_per_dialog() {
    int id = dlg_define_function;
    for (const DialogPlace& row : dialog_sizes)
        if (row.template_id != id++) return false;
    return id == dlg_paste_points + 1;
}
static_assert(one_row_per_dialog());

} // namespace

bool open_dialog(int template_id, window_handle owner, dialog_procedure procedure) {
    if (run_dialog(template_id, owner, procedure) != -1) return true;
    show_dialog_failure(owner);
    return false;
}

DialogSize dialog_pixel_size(int template_id) {
    for (const DialogPlace& row : dialog_sizes)
        if (row.template_id == template_id) return {row.width, row.height};
    return {};
}

void place_dialog(window_handle dialog) {
    const DialogSize size = dialog_pixel_size(dialog_template_id(dialog));
    if (size.width == 0) return;
    set_window_pos(dialog, z_order::topmost, (screen_width() - size.width) / 2,
                   (screen_height() - size.height) / 2, 0, 0, pos_keep_size);
}
