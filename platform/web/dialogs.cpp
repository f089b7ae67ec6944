// Dialogs in the page: a form of the template's size at 2 pixels per dialog unit, each control
// an element of the page at its place, with the overlay that drawing contexts of the dialog
// paint on above them. The core keeps the controls' texts and checks; the page shows them.
#include "platform/web/web_backend.h"

#include "platform/dialog.h"
#include "platform/web/page_text.h"

#include <emscripten.h>

#include <cstring>
#include <strings.h>

using namespace platform_core;

namespace platform_web {

namespace {

constexpr const char* kind_names[] = {"text",  "push",  "toolkit", "picture",  "shade",
                                      "check", "radio", "field",   "multiline"};

// The OK and Cancel pictures: the program's bitmaps 1 and 2, the button face showing through
// their light grey; none when the program has none (the button shows its text alone).
std::string toolkit_picture(int id) {
    const pixel_buffer* picture = resource_bitmap(id);
    if (!picture) return {};
    pixel_buffer see_through = *picture;
    see_through.alpha = true;
    for (std::uint32_t& p : see_through.pixels)
        if ((p & 0xFFFFFFu) == 0xC0C0C0u) p = 0;
    return picture_url(see_through);
}

std::string bitmap_url(int id) {
    const pixel_buffer* picture = resource_bitmap(id);
    return picture ? picture_url(*picture) : std::string();
}

std::string pictures_of(const window_record& c) {
    const int id = c.control.id;
    if (c.control.kind == control_kind::toolkit_button) {
        if (id == 1 || id == 2) {
            const std::string icon = toolkit_picture(id);
            return icon.empty() ? "" : ",\"icon\":" + json_text(icon);
        }
        const std::string normal = bitmap_url(id + 1000);
        if (normal.empty()) return "";
        return ",\"pictures\":[" + json_text(normal) + "," + json_text(bitmap_url(id + 3000)) +
               "," + json_text(bitmap_url(id + 5000)) + "]";
    }
    if (c.control.kind == control_kind::static_picture) {
        const std::string picture = bitmap_url(id + 1000);
        return picture.empty() ? "" : ",\"icon\":" + json_text(picture);
    }
    return "";
}

std::string control_json(window_handle control) {
    const window_record& c = *find_window(control);
    const rect& at = c.control.place;
    const unsigned style = c.control.style;
    std::string out = "{\"h\":" + std::to_string(control.id) + ",\"kind\":\"" +
                      kind_names[int(c.control.kind)] + "\",\"x\":" + std::to_string(at.left) +
                      ",\"y\":" + std::to_string(at.top) +
                      ",\"w\":" + std::to_string(at.right - at.left) +
                      ",\"h_\":" + std::to_string(at.bottom - at.top) +
                      ",\"text\":" + json_text(c.caption) +
                      ",\"enabled\":" + (c.enabled ? "true" : "false") +
                      ",\"checked\":" + (c.control.checked ? "true" : "false") +
                      ",\"readOnly\":" + ((style & edit_read_only) ? "true" : "false") +
                      ",\"centred\":" + ((style & text_centred) ? "true" : "false") +
                      ",\"line\":" + ((style & shade_line) ? "true" : "false");
    return out + pictures_of(c) + "}";
}

} // namespace

void web_backend::create_dialog(window_handle d) {
    const window_record& r = *find_window(d);
    const dialog_template& t = *r.layout;
    const bool grey = t.class_name && strcasecmp(t.class_name, "bordlg") == 0;
    frame_state& f = new_frame(d);
    f.dialog = true;
    f.width = t.width * pixels_per_dialog_unit;
    f.height = t.height * pixels_per_dialog_unit;
    std::string json = "[";
    for (window_handle control : r.control_order) {
        if (json.size() > 1) json += ",";
        json += control_json(control);
    }
    json += "]";
    EM_ASM({ QVX.createDialog($0, UTF8ToString($1), $2, $3, $4, $5, UTF8ToString($6)); }, d.id,
           to_page(r.caption).c_str(), f.width, f.height, grey,
           bool(t.style & dialog_system_menu), json.c_str());
    show_place(d);
}

void web_backend::control_changed(window_handle control, unsigned what) {
    const window_record* r = find_window(control);
    if (!r) return;
    EM_ASM({ QVX.controlChanged($0, UTF8ToString($1), $2, $3, $4); }, control.id,
           to_page(r->caption).c_str(), r->control.checked, r->enabled, what);
}

void web_backend::select_text(window_handle field, std::size_t first, std::size_t count) {
    EM_ASM({ QVX.select($0, $1, $2); }, field.id, int(first), int(count));
}

} // namespace platform_web
