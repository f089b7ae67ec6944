// The About box: placement, the banner animation, and the maker's addresses.
#include "app/about_box.h"

#include "app/browser.h"
#include "base/maker.h"
#include "platform/dialog.h"
#include "platform/draw.h"
#include "platform/timer.h"
#include "resources/resource_ids.h"
#include "ui/dialog_procedure.h"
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

void open_home_page(window_handle box) {
    open_maker_address(box, maker_home_page);
}

void open_email(window_handle box) {
    open_maker_address(box, maker_mail_address);
}

// Opening starts the banner; OK and Cancel close the box, and the two address buttons open
// the maker's pages (closing the box when there is a browser to open them).
constexpr DialogCommand about_commands[] = {{id_ok, close_about_box},
                                            {id_cancel, close_about_box},
                                            {about_home_page_button, open_home_page},
                                            {about_email_button, open_email}};
constexpr DialogHandlers about_handlers = {start_banner, about_commands};

} // namespace

std::int32_t PROCDLGSOBRE(window_handle box, std::uint32_t message, std::uint16_t word,
                          std::int32_t) {
    // The banner's timer and its release are the box's own messages.
    if (message == msg_timer) {
        if (word == banner_timer) show_next_banner_frame();
        return 1;
    }
    if (message == msg_destroy) { // closed without OK or Cancel, as when the program ends
        stop_banner(box);
        return 0;
    }
    return answer_dialog_message(about_handlers, box, message, word);
}
