// Running dialogs and placing them.
#include "ui/dialog_toolkit.h"

#include "platform/window.h"
#include "ui/program_messages.h"

namespace {

struct DialogSize {
    int template_id;
    int width;
    int height;
};

// The pixel size each dialog centres itself by.
constexpr DialogSize dialog_sizes[] = {
    {301, 454, 378}, {302, 316, 234}, {303, 560, 214}, {304, 188, 230}, {305, 316, 234},
    {306, 158, 114}, {307, 316, 220}, {308, 316, 244}, {309, 256, 192}, {310, 316, 212},
    {311, 256, 192}, {312, 316, 160}, {313, 316, 254}, {314, 118, 136},
};

} // namespace

bool open_dialog(int template_id, window_handle owner, dialog_procedure procedure) {
    if (run_dialog(template_id, owner, procedure) != -1) return true;
    show_dialog_failure(owner);
    return false;
}

void place_dialog(window_handle dialog) {
    const int id = dialog_template_id(dialog);
    for (const DialogSize& size : dialog_sizes) {
        if (size.template_id != id) continue;
        set_window_pos(dialog, z_order::topmost, (screen_width() - size.width) / 2,
                       (screen_height() - size.height) / 2, 0, 0, pos_keep_size);
        return;
    }
}
