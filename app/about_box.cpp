// The About box: placement, the banner animation, and the maker's addresses.
#include "app/about_box.h"

#include "app/browser.h"
#include "base/maker.h"
#include "platform/dialog.h"
#include "platform/draw.h"
#include "platform/timer.h"
#include "resources/resource_ids.h"
#include "ui/dialog_toolkit.h"

namespace {

// The banner blinks by showing its two frames in turn, once a second, copied over the banner
// picture (dialog units 7,49, that is pixels 14,98).
constexpr int banner_timer = 1;
constexpr int banner_period_ms = 1000;
constexpr int banner_x = 14;
constexpr int banner_y = 98;
constexpr int banner_width = 234;
constexpr int banner_height = 44;

// What the animation holds while the box is open.
struct BannerAnimation {
    bitmap_handle frames[2]; // bitmaps 1260 and 1261
    int frame = 0;           // the frame shown last; the first tick shows frame 1
    context_handle box_context;
    context_handle memory_context;
};

BannerAnimation banner;

void start_banner(window_handle box) {
    banner.frames[0] = load_bitmap(bitmap_banner_bright);
    banner.frames[1] = load_bitmap(bitmap_banner_dark);
    banner.frame = 0;
    set_timer(box, banner_timer, banner_period_ms);
    banner.box_context = get_context(box);
    banner.memory_context = create_memory_context(banner.box_context);
}

void show_next_banner_frame() {
    banner.frame = 1 - banner.frame;
    select_bitmap(banner.memory_context, banner.frames[banner.frame]);
    block_copy(banner.box_context, banner_x, banner_y, banner_width, banner_height,
               banner.memory_context, 0, 0);
}

// Safe to call twice: the handles it released are none afterwards.
void stop_banner(window_handle box) {
    kill_timer(box, banner_timer);
    release_context(box, banner.box_context);
    delete_context(banner.memory_context);
    for (bitmap_handle& frame : banner.frames) {
        delete_bitmap(frame);
        frame = {};
    }
    banner.box_context = {};
    banner.memory_context = {};
}

void close_about_box(window_handle box) {
    stop_banner(box);
    end_dialog(box, 0);
}

// Opens address in the browser; without a browser the box stays open and says nothing.
void open_maker_address(window_handle box, const char* address) {
    char program[path_capacity];
    if (!find_browser(program, sizeof program)) return;
    close_about_box(box);
    start_browser(address);
}

std::int32_t on_command(window_handle box, int id) {
    switch (id) {
    case id_ok:
    case id_cancel: close_about_box(box); return 1;
    case about_home_page_button: open_maker_address(box, maker_home_page); return 1;
    case about_email_button: open_maker_address(box, maker_mail_address); return 1;
    default: return 0;
    }
}

} // namespace

std::int32_t PROCDLGSOBRE(window_handle box, std::uint32_t message, std::uint16_t word,
                          std::int32_t) {
    switch (message) {
    case msg_init_dialog:
        place_dialog(box);
        start_banner(box);
        return 1;
    case msg_timer:
        if (word == banner_timer) show_next_banner_frame();
        return 1;
    case msg_command: return on_command(box, word);
    case msg_destroy: // closed without OK or Cancel, as when the program ends
        stop_banner(box);
        return 0;
    default: return 0;
    }
}
