// The read-out windows: one procedure for all four, parameterised by the read-out's index.
#include "graphs/ui/readout_window.h"

#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "graphs/readout_format.h"
#include "graphs/ui/graph_menu.h"
#include "graphs/ui/graph_registry.h"
#include "graphs/ui/projector_view.h"
#include "graphs/ui/scale_dialog.h"
#include "platform/draw.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "ui/dialog_toolkit.h"
#include "ui/main_window_handle.h"
#include "ui/window_class_names.h"

#include <vector>

namespace {

// One row ties a menu command to its decimals setting and its text. The menu's building, its check
// marks and the handling of its commands all loop over these rows, so a choice added here reaches
// all three.
struct Decimals {
    int command;
    std::int16_t decimals;
    const char* text;
};

constexpr Decimals decimals_items[] = {
    {cmd_no_decimals, 0, "No decimal point"},
    {cmd_one_decimal, 1, "One decimal place"},
    {cmd_two_decimals, 2, "Two decimals places"},
};

// The item that shows a decimals setting; any value other than 0 and 1 shows as two.
int command_of(std::int16_t decimals) {
    for (const Decimals& d : decimals_items)
        if (d.decimals == decimals) return d.command;
    return cmd_two_decimals;
}

// Sets the mark of every decimals item, not just the chosen one, so the previous choice loses its
// mark and exactly one stays checked.
void check_decimals(window_handle window, int command) {
    const menu_handle menu = get_system_menu(window, false);
    for (const Decimals& d : decimals_items)
        check_menu_item(menu, d.command, menu_by::command, d.command == command);
}

// Move, Size, a separator and Close stay; the decimals and Scale/Quality are added.
void on_create(int i, window_handle window) {
    remove_system_items(window, {sys_restore, sys_minimise, sys_maximise});
    const menu_handle menu = get_system_menu(window, false);
    append_menu_item(menu, 0, nullptr);
    for (const Decimals& d : decimals_items) append_menu_item(menu, d.command, d.text);
    append_menu_item(menu, 0, nullptr);
    append_menu_item(menu, cmd_scale_quality, "Scale/Quality");
    // Comes last because the items are marked by command and must already be in the menu.
    check_decimals(window, command_of(readout_decimals[i]));
}

// The read-outs open now, to be repainted when the projector view changes their text's size.
std::vector<window_handle>& open_readouts() {
    // Read-outs join this list at msg_create and leave it at msg_destroy, so it holds only windows
    // that still exist.
    static std::vector<window_handle> list;
    return list;
}

void on_paint(int i, window_handle window) {
    const context_handle dc = begin_paint(window);
    const ProjectorText larger(dc);
    // The text is empty from creation until the owner first writes coordinates, and until then
    // only the background is painted.
    if (readout_text[i][0] != '\0') draw_text_centred(dc, readout_text[i], client_rect(window));
    end_paint(window, dc);
}

// The read-outs of the graph windows edit their own function; the others the current one.
void repaint_after_scale(int i, window_handle window) {
    // Read-outs 0 and 1 have the same index as their function. For 2 and 3 the owner is repainted,
    // and also the graph windows of the current function, which share the scale just edited.
    if (i < 2) {
        repaint_graph_windows(i);
        return;
    }
    invalidate_window(window_owner(window), true);
    repaint_graph_windows(current_slot());
}

void scale_quality(int i, window_handle window) {
    // The target counts from 1: read-out 0 sets 1, read-out 1 sets 2, while 2 and 3 leave it at 0
    // for the current function. It must be set before the dialog opens and cleared afterwards, or
    // a later dialog from read-out 2 or 3 would inherit it.
    if (i < 2) scale_dialog_target = std::int16_t(i + 1);
    const bool opened = open_dialog(dlg_scale, window, PROCDLGESCALA);
    scale_dialog_target = 0;
    if (opened) repaint_after_scale(i, window);
}

void on_system_command(int i, window_handle window, int command) {
    if (command == cmd_scale_quality) {
        scale_quality(i, window);
        return;
    }
    for (const Decimals& d : decimals_items) {
        if (d.command != command) continue;
        check_decimals(window, command);
        // Only the setting changes here; the text on screen keeps its digits until the owner next
        // formats it.
        readout_decimals[i] = d.decimals;
    }
}

std::int32_t readout_procedure(int i, window_handle window, std::uint32_t message,
                               std::uint16_t word, std::int32_t long_param) {
    switch (message) {
    case msg_create:
        on_create(i, window);
        open_readouts().push_back(window);
        return 0;
    case msg_paint: on_paint(i, window); return 0;
    case msg_destroy:
        std::erase(open_readouts(), window);
        set_focus(main_window);
        return 0;
    // Breaks instead of returning, so the default procedure still gets the command; Move, Size and
    // Close depend on that.
    case msg_system_command: on_system_command(i, window, word); break;
    default: break;
    }
    return default_window_procedure(window, message, word, long_param);
}

// Widens the read-out to its text where the text is wider than its client (coordinates at an
// extreme scale), so that the text is not cut on both sides; it never narrows again.
void widen_to_text(int i, window_handle window) {
    const context_handle dc = get_context(window);
    // The text is measured in the font that on_paint uses, larger in the projector view. The inner
    // block ends that font's selection before the context is released.
    int text = 0;
    {
        const ProjectorText larger(dc);
        text = measure_text(dc, readout_text[i]).width;
    }
    release_context(window, dc);
    const rect frame = window_rect(window);
    const ReadoutSpan now{frame.left, frame.right - frame.left};
    const ReadoutSpan wider =
        widened_readout(now, client_rect(window).right, text, screen_width());
    // The window is moved only when its span changes, since this runs on each new text. Top and
    // height stay as they are.
    if (wider.left != now.left || wider.width != now.width)
        set_window_pos(window, z_order::keep, wider.left, frame.top, wider.width,
                       frame.bottom - frame.top, 0);
}

} // namespace

void repaint_readouts() {
    // This repaints without widening; a text that has outgrown its window is fitted when
    // show_readout_text next runs.
    for (window_handle w : open_readouts()) invalidate_window(w, true);
}

void show_readout_text(int i, window_handle readout) {
    // The user can close a read-out while its owner stays open, so the owner's handle may no
    // longer name a window.
    if (!is_window(readout)) return;
    if (readout_text[i][0] != '\0') widen_to_text(i, readout);
    invalidate_window(readout, true);
}

// With numbers and grid shown, the digits follow the scale s and the menu's decimals setting is
// not used. The text must be written before show_readout_text, which measures it.
void show_readout_point(int i, window_handle owner, double x, double y, double s) {
    if (view_of(owner).numbers_and_grid)
        format_readout_at_scale(readout_text[i], x, y, s);
    else
        format_readout(readout_text[i], x, y, readout_decimals[i]);
    show_readout_text(i, readout_of(owner));
}

window_handle create_readout_window(int i, window_handle owner) {
    // Clears what an earlier read-out of the same index left, so old coordinates don't reappear.
    readout_text[i][0] = '\0';
    const int width = screen_width();
    const int height = screen_height();
    // The left edge assumed for the owner. On a 1000 by 800 screen it is 100, or 250 for the area
    // window, which puts the read-out at x 500 or 650 and y 150.
    const int left = i == readout_of_area_window ? width / 4 : width / 10;
    const unsigned style = style_caption | style_system_menu | style_sizing_border | style_visible;
    const window_handle readout =
        create_window(readout_classes[i], "( x , y)", style, left + width / 2 - 100,
                      height / 4 - 50, 0, 45, owner, quadrivex_instance);
    keep_off_owner_caption(readout);
    return readout;
}

// A window procedure is not told which read-out it serves, so each of these four passes its own
// fixed index to the shared one.
std::int32_t PROCJANCURSOR(window_handle window, std::uint32_t message, std::uint16_t word,
                           std::int32_t long_param) {
    return readout_procedure(0, window, message, word, long_param);
}

std::int32_t PROCJANCURSOR2(window_handle window, std::uint32_t message, std::uint16_t word,
                            std::int32_t long_param) {
    return readout_procedure(1, window, message, word, long_param);
}

std::int32_t PROCJANCURSOR3(window_handle window, std::uint32_t message, std::uint16_t word,
                            std::int32_t long_param) {
    return readout_procedure(2, window, message, word, long_param);
}

std::int32_t PROCJANCURSOR4(window_handle window, std::uint32_t message, std::uint16_t word,
                            std::int32_t long_param) {
    return readout_procedure(3, window, message, word, long_param);
}
