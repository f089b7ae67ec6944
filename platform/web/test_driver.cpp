// The page's half of the test driver: keys, mouse and wheel as events that the page's own
// listeners take (in a field the browser's edit made as the browser makes it), the page's
// menus, its clipboard as the page handed it over, picture files read by the browser's image
// decoder and XML parser, and what the page shows of dialogs, tables and the help viewer.
#include "platform/core/test_driver.h"

#include "platform/core/records.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/web/web_backend.h"

#include <emscripten.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <strings.h>

using namespace platform_core;

// Suspends the C++ caller through Asyncify until the browser has decoded the file, so the call
// looks blocking while the page goes on. The result is the address of the pixels as an int, 0 when
// there are none, and the caller frees that block. The size pointer is handed on across the wait,
// so it must stay valid until the call returns.
EM_ASYNC_JS(int, qvx_read_picture, (const char* path, int* size), {
    return await QVX.readPicture(UTF8ToString(path), size);
});

namespace platform_web {

// These are defined in other sources of this namespace and declared here by hand, so a change to a
// signature there has to be made here too.
bool pump_once();
void deliver_page_events();
void wait_a_while(int ms);
void frame_sized(window_handle w, int width, int height);
const pixel_buffer& clipboard_picture_put();
const std::string& clipboard_text_put();
bool clipboard_has_picture();

namespace {

// A key as the tests name it ("Ctrl+T", "Escape", "Alt+Space", "Shift+Tab", "a") as the
// page's key name and modifiers.
struct named_key {
    // The modifiers are bits: 1 for Shift, 2 for Ctrl, 4 for Alt. The page's side of sendKey takes
    // the same numbers.
    std::string key;
    int mods = 0;
};

// Takes the modifiers off the front one by one, then translates what is left. "Ctrl+Shift+T" gives
// mods 2 | 1 = 3 and the key "T", while "Ctrl+T" gives mods 2 and "t". A name that is not in the
// table passes through as it stands.
named_key parse_key(const std::string& name) {
    static const std::pair<const char*, const char*> names[] = {
        {"Return", "Enter"},  {"Enter", "Enter"},      {"Escape", "Escape"}, {"Esc", "Escape"},
        {"Tab", "Tab"},       {"Space", " "},          {"Backspace", "Backspace"},
        {"Delete", "Delete"}, {"Del", "Delete"},       {"Home", "Home"},     {"End", "End"},
        {"Left", "ArrowLeft"}, {"Right", "ArrowRight"}, {"Up", "ArrowUp"},   {"Down", "ArrowDown"},
        {"PgUp", "PageUp"},   {"PgDown", "PageDown"},  {"Menu", "ContextMenu"},
        {"Backtab", "Tab"},
    };
    named_key k;
    std::string rest = name;
    for (;;) {
        const std::size_t plus = rest.find('+');
        // A plus sign at the very end is the key itself and no separator: "Ctrl++" leaves "+" as
        // the rest, and the loop stops there with Ctrl held.
        if (plus == std::string::npos || plus + 1 == rest.size()) break;
        const std::string mod = rest.substr(0, plus);
        // An unknown modifier adds no bit, yet its text is still cut off the name.
        k.mods |= mod == "Shift" ? 1 : mod == "Ctrl" ? 2 : mod == "Alt" ? 4 : 0;
        rest = rest.substr(plus + 1);
    }
    // Backtab is Shift+Tab: the table turns the name into Tab, so the Shift has to be added here.
    if (rest == "Backtab") k.mods |= 1;
    k.key = rest;
    for (const auto& [from, to] : names)
        if (rest == from) k.key = to;
    if (rest.size() == 2 && rest[0] == 'F') k.key = rest;
    // A single character takes the case that Shift would give it, whatever case the test wrote.
    // The cast to unsigned char is needed because toupper and tolower are undefined for negative
    // values, which Latin-1 letters have where char is signed.
    if (k.key.size() == 1)
        k.key = (k.mods & 1) ? std::string(1, char(std::toupper(static_cast<unsigned char>(k.key[0]))))
                             : std::string(1, char(std::tolower(static_cast<unsigned char>(k.key[0]))));
    return k;
}

// Cuts at a comma followed by a space, so a lone comma can still be a key. "Ctrl+T, a" gives
// "Ctrl+T" and "a". Null, an empty text and a trailing separator add no empty key.
std::vector<std::string> split_keys(const char* keys) {
    std::vector<std::string> out;
    std::string all = keys ? keys : "";
    std::size_t at = 0;
    while (at <= all.size()) {
        std::size_t comma = all.find(", ", at);
        if (comma == std::string::npos) comma = all.size();
        if (comma > at) out.push_back(all.substr(at, comma - at));
        // After the last name this goes past the end of the text, which is what ends the loop.
        at = comma + 2;
    }
    return out;
}

void send_key(window_handle to, const named_key& k) {
    EM_ASM({ QVX.sendKey($0, UTF8ToString($1), $2); }, to.id, k.key.c_str(), k.mods);
}

// Takes over a text that the page put on the heap with allocateUTF8: it is turned into the
// program's bytes and freed, so each pointer may be passed here just once. A null pointer gives an
// empty text.
std::string page_string(int pointer) {
    char* text = reinterpret_cast<char*>(pointer);
    std::string out = text ? from_page(text) : std::string();
    std::free(text);
    return out;
}

// The pixel a control shows at (x, y) of its dialog: its picture where it has one (a picture
// button's pressed, focused or normal one, centred), the page's focus ring around the control
// that the keyboard reached, else none.
bool control_pixel(const window_record& c, window_handle control, int x, int y, colour& out) {
    const rect& at = c.control.place;
    // The right and bottom edges lie outside the control, as everywhere with these rectangles.
    if (x < at.left || y < at.top || x >= at.right || y >= at.bottom) return false;
    const int id = c.control.id;
    const pixel_buffer* picture = nullptr;
    if (c.control.kind == control_kind::static_picture) picture = resource_bitmap(id + 1000);
    // Buttons 1 and 2 are left without a picture, so their pixels fall through to the dialog's
    // background in shown_pixel.
    if (c.control.kind == control_kind::toolkit_button && id != 1 && id != 2) {
        const bool pressed = EM_ASM_INT({ return QVX.hasClass($0, 'pressed') ? 1 : 0; }, control.id);
        const bool focused = keyboard_focus() == control;
        // A button's pictures are found by offsets from its id: 1000 normal, 3000 pressed, 5000
        // focused. Button 7 held down looks for 3007 and falls back to 1007 when there is no such
        // picture. Pressed wins over focused.
        picture = resource_bitmap(id + (pressed ? 3000 : focused ? 5000 : 1000));
        if (!picture) picture = resource_bitmap(id + 1000);
    }
    if (!picture) return false;
    const bool centred = c.control.kind != control_kind::static_picture;
    // A button's picture is centred by whole pixels: 80 wide in a control from 10 to 110, it
    // starts at 10 + (100 - 80) / 2 = 20. A static picture sits at the control's top left corner.
    const int left = centred ? at.left + (at.right - at.left - picture->width) / 2 : at.left;
    const int top = c.control.kind == control_kind::static_picture
                        ? at.top
                        : at.top + (at.bottom - at.top - picture->height) / 2;
    if (!picture->contains(x - left, y - top)) return false;
    // The top byte is cleared so that the result compares equal to a plain colour.
    out = picture->at(x - left, y - top) & 0xFFFFFFu;
    return true;
}

// Tells whether the point lies on the ring of the focused control, provided that control belongs
// to this dialog and the page has marked it. The ring is the outer two pixels inside the control's
// place: for one from 10 to 60, the columns 10, 11, 58 and 59.
bool focus_ring_pixel(window_handle dialog, int x, int y) {
    const window_record* f = find_window(keyboard_focus());
    if (!f || f->kind != window_kind::control || f->dialog != dialog) return false;
    if (!EM_ASM_INT({ return QVX.hasClass($0, 'marked') ? 1 : 0; }, keyboard_focus().id)) return false;
    const rect& at = f->control.place;
    const bool inside = x >= at.left && y >= at.top && x < at.right && y < at.bottom;
    const bool edge = x < at.left + 2 || y < at.top + 2 || x >= at.right - 2 || y >= at.bottom - 2;
    return inside && edge;
}

// Input is sent to the page as an event, and most of these methods deliver the page's events
// before they return, so that a test sees the effect at once. What is shown is read partly from
// the page through QVX and partly from this side's window records. Texts from the page come
// through page_string, numbers through small arrays on the stack whose address the page writes to.
class web_test_driver : public backend_test_driver {
public:
    void process_events() override {
        // Stops at the first round that finds nothing to do. The limit of 1000 rounds ends the
        // call even when each event brings about another.
        for (int round = 0; round < 1000 && pump_once(); ++round) {
        }
    }

    void run_for(int ms, const std::function<bool()>& done) override {
        const double deadline = emscripten_get_now() + ms;
        // The condition is asked before the clock, so one that holds already returns at once, even
        // with ms at 0.
        while (!done() && emscripten_get_now() < deadline) {
            // Waits only after a round with nothing to do, and in short steps so that done is
            // asked often. With 3.4 ms left it waits 3 + 1 = 4 ms, with plenty left 6 ms. The
            // added 1 keeps the wait above zero when the deadline passes in between.
            if (!pump_once()) wait_a_while(int(std::min(5.0, deadline - emscripten_get_now())) + 1);
        }
    }

    void soon(std::function<void()> what) override { platform_web::soon(std::move(what)); }

    void make_active(window_handle frame) override {
        backend().activate_frame(frame);
    }

    void type_keys(window_handle window, const char* keys, key_target target) override {
        for (const std::string& name : split_keys(keys)) {
            window_handle to = window;
            if (target == key_target::dialog_focus || target == key_target::window_focus ||
                target == key_target::routed) {
                // The focus is looked up anew for every key, because the key before may have moved
                // it, as Tab does. A focus in some other frame is ignored and the key goes to the
                // window named by the test.
                if (frame_handle_of(keyboard_focus()) == frame_handle_of(window)) to = keyboard_focus();
            }
            send_key(to, parse_key(name));
            deliver_page_events();
            // Routed keys may leave posted work behind, so it is run before the next key is sent.
            if (target == key_target::routed) process_events();
        }
    }

    void mouse(window_handle window, mouse_action action, int x, int y) override {
        // Indexed by the value of mouse_action, so the order here must follow the order of that
        // enumeration.
        static const char* names[] = {"move", "down", "up", "right"};
        EM_ASM({ QVX.sendMouse($0, UTF8ToString($1), $2, $3); }, window.id,
               names[static_cast<int>(action)], x, y);
        deliver_page_events();
    }

    void wheel(window_handle window, int x, int y, int notches) override {
        EM_ASM({ QVX.sendWheel($0, $1, $2, $3); }, window.id, x, y, notches);
        deliver_page_events();
    }

    void click_close_box(window_handle window) override {
        // Puts the close event straight into the page's queue, with no pointer position involved.
        EM_ASM({ QVX.post(QVX.EV.closeBox, $0); }, window.id);
        deliver_page_events();
    }

    void hold_down(window_handle control, bool down) override {
        EM_ASM({ QVX.pressed($0, $1); }, control.id, down);
    }

    void put_pointer(window_handle window, int x, int y) override {
        // The pointer is placed in the page's coordinates, so the window's client origin is added:
        // with the origin at (100, 50), the point (5, 7) becomes (105, 57).
        const pixel_position origin = backend().client_origin(window, false);
        EM_ASM({ QVX.putPointer($0, $1); }, origin.x + x, origin.y + y);
    }

    void resize_client(window_handle window, int width, int height) override {
        const frame_state* f = frame_of(window);
        if (!f) return;
        // A frame's height counts its menu bar as well as the client, so the bar is added: a
        // client of 300 under a bar of 22 makes a frame of 322.
        frame_sized(window, width, height + f->bar_height);
    }

    bool choose_in_open_menu(int command) override {
        return EM_ASM_INT({ return QVX.chooseInMenu($0) ? 1 : 0; }, command);
    }

    bool system_menu_open(bool close) override {
        // The state is read before the menu is closed, so the result tells whether it was open
        // when the call came.
        const bool open = EM_ASM_INT({ return QVX.menuOpen() === 2 ? 1 : 0; });
        if (open && close) EM_ASM({ QVX.closeMenu(); });
        return open;
    }

    pixel_position open_menu_position() override {
        // intoHeap writes the page's numbers to this address, so the array must be at least as
        // long as the list it is given.
        int at[2] = {0, 0};
        EM_ASM({ QVX.intoHeap($0, QVX.menuPosition()); }, at);
        return {at[0], at[1]};
    }

    bool choose_menu_bar_item(window_handle window, int command) override {
        return EM_ASM_INT({ return QVX.chooseInBar($0, $1) ? 1 : 0; }, window.id, command);
    }

    bool menu_bar_tip(window_handle window, int command, std::string& tip) override {
        // Null and an empty text differ here: null means no tip and returns false, while an empty
        // tip is still allocated and returns true.
        const int text = EM_ASM_INT({ const t = QVX.barTip($0, $1); return t === null ? 0 : allocateUTF8(t); },
                                    window.id, command);
        if (!text) return false;
        tip = page_string(text);
        return true;
    }

    menu_bar_choice chosen_in_menu_bar(window_handle window) override {
        menu_bar_choice choice;
        int flags[2] = {0, 0};
        // Here an empty text counts as no choice, and the default choice goes back with the flags
        // unread.
        const int text = EM_ASM_INT({ const t = QVX.barChoiceText($0, $1); return t ? allocateUTF8(t) : 0; },
                                    window.id, flags);
        if (!text) return choice;
        choice.item = page_string(text);
        choice.menu_open = flags[0];
        choice.has_keyboard = flags[1];
        return choice;
    }

    shown_menu_bar menu_bar_of(window_handle window) override {
        shown_menu_bar shown;
        int numbers[2] = {0, 0};
        const int text = EM_ASM_INT({ const t = QVX.barText($0, $1); return t ? allocateUTF8(t) : 0; },
                                    window.id, numbers);
        if (!text) return shown;
        const std::string parts = page_string(text);
        // The two parts of the bar are separated by a tab, and the items of a part by line ends:
        // "File", line end, "Edit", tab, "Help" gives two items on the left and one on the right.
        const std::size_t tab = parts.find('\t');
        auto lines = [](const std::string& s) {
            std::vector<std::string> out;
            std::istringstream in(s);
            for (std::string line; std::getline(in, line);) out.push_back(line);
            // getline gives no line after a final line end, so an empty last item is added by hand
            // to keep the count right.
            if (!s.empty() && s.back() == '\n') out.push_back("");
            return out;
        };
        shown.left = lines(parts.substr(0, tab));
        shown.right = lines(parts.substr(tab + 1));
        shown.right_part_left = numbers[0];
        shown.left_part_end = numbers[1];
        return shown;
    }

    int native_menu_items(window_handle window) override {
        return EM_ASM_INT({ return QVX.menuElements($0); }, window.id);
    }

    // Asks the layers of a dialog from the front to the back: its overlay where that is not fully
    // transparent, the focus ring, the controls, then the background. Another window has its
    // pixels in its image, and points outside give 0.
    colour shown_pixel(window_handle window, int x, int y) override {
        const window_record* r = find_window(window);
        if (!r) return 0;
        if (r->kind == window_kind::dialog) {
            if (r->overlay.contains(x, y) && (r->overlay.at(x, y) >> 24) != 0)
                return r->overlay.at(x, y) & 0xFFFFFFu;
            if (focus_ring_pixel(window, x, y)) return rgb(42, 82, 160);
            colour c = 0;
            // Goes through the controls backwards, so that where two overlap the later one in the
            // order wins.
            for (auto it = r->control_order.rbegin(); it != r->control_order.rend(); ++it) {
                const window_record* control = find_window(*it);
                if (control && control_pixel(*control, *it, x, y, c)) return c;
            }
            // The class name is compared without regard to case, and it decides which of two greys
            // fills the dialog.
            const bool grey = r->layout && r->layout->class_name &&
                              strcasecmp(r->layout->class_name, "bordlg") == 0;
            return grey ? rgb(192, 192, 192) : rgb(212, 208, 200);
        }
        return r->image.contains(x, y) ? r->image.at(x, y) & 0xFFFFFFu : 0;
    }

    // The class's icon as the page shows it at size x size pixels (nearest pixels).
    std::uint32_t icon_pixel(window_handle window, int size, int x, int y) override {
        const window_record* r = find_window(window);
        const class_record* cls = r ? class_of(*r) : nullptr;
        const pixel_buffer* icon = cls && cls->icon ? icon_picture(cls->icon) : nullptr;
        if (!icon || size <= 0 || x < 0 || y < 0 || x >= size || y >= size) return 0;
        // Scales by whole-number division: an icon 32 wide shown at 16 gives pixel 10 for x = 5.
        // As x is below size, the result stays below the icon's width.
        return icon->at(x * icon->width / size, y * icon->height / size);
    }

    frame_hints frame_hints_of(window_handle window) override {
        const window_record* r = find_window(window);
        if (!r) return {};
        // A dialog counts as owned even when its record names no owner. Both hints carry this same
        // value.
        const bool owned = r->kind == window_kind::dialog || bool(r->owner);
        return {owned, owned};
    }

    std::string help_viewer_text() override {
        const window_handle viewer = help_viewer_window();
        if (!viewer) return {};
        return page_string(EM_ASM_INT({ return allocateUTF8(QVX.helpText($0)); }, viewer.id));
    }

    shown_text_table text_table_of(window_handle window) override {
        shown_text_table shown;
        // The page sends seven fields in one text, separated by the byte 2: cells, note, focus
        // flag, viewport width, columns, cut cells and cut cells without a tip.
        const int json = EM_ASM_INT({ const t = QVX.tableText($0); return t ? allocateUTF8(t) : 0; },
                                    window.id);
        if (!json) return shown;
        std::vector<std::string> parts;
        std::string all = page_string(json), part;
        for (char c : all) {
            if (c == '\x02') parts.push_back(part), part.clear();
            else part += c;
        }
        // The last field has no separator after it, so it is added after the loop. With fewer than
        // seven fields the default table is returned.
        parts.push_back(part);
        if (parts.size() < 7) return shown;
        shown.cells = parts[0];
        shown.note = parts[1];
        shown.has_focus = parts[2] == "1";
        shown.viewport_width = std::atoi(parts[3].c_str());
        std::istringstream columns(parts[4]);
        for (std::string column; std::getline(columns, column, ';');) {
            shown_text_table::column c;
            // Each column is three numbers, and columns are separated by semicolons:
            // "120,60,48;200,80,75" gives a first column with right 120, width 60 and content 48.
            std::sscanf(column.c_str(), "%d,%d,%d", &c.right, &c.width, &c.content);
            shown.columns.push_back(c);
        }
        auto cells = [](const std::string& s) {
            std::vector<std::string> out;
            std::string cell;
            for (char c : s) {
                if (c == '\x01') out.push_back(cell), cell.clear();
                else cell += c;
            }
            // The last cell ends without a separator and is added here. The test for an empty text
            // keeps "no cut cells" from becoming one empty cell.
            if (!s.empty()) out.push_back(cell);
            return out;
        };
        shown.cut = cells(parts[5]);
        shown.cut_without_tip = cells(parts[6]);
        return shown;
    }

    field_selection selection_of(window_handle control) override {
        int s[3] = {0, 0, 0};
        EM_ASM({ QVX.intoHeap($1, QVX.selection($0)); }, control.id, s);
        // The selection comes from the page, but whether the field has the keyboard is answered by
        // this side, which decides the focus.
        return {s[0], s[1], keyboard_focus() == control};
    }

    clipboard_picture clipboard_image() override {
        clipboard_picture picture;
        if (!clipboard_has_picture()) return picture;
        const pixel_buffer& put = clipboard_picture_put();
        picture.width = put.width;
        picture.height = put.height;
        // The top byte is dropped, so pictures compare by their colours alone.
        for (std::uint32_t p : put.pixels) picture.pixels.push_back(p & 0xFFFFFFu);
        return picture;
    }

    std::string clipboard_text() override { return clipboard_text_put(); }

    // The browser's own decoder reads the file (PNG and the other formats it reads).
    clipboard_picture read_picture_file(const char* path) override {
        clipboard_picture picture;
        int size[2] = {0, 0};
        auto* pixels = reinterpret_cast<std::uint32_t*>(qvx_read_picture(path, size));
        if (!pixels) return picture;
        picture.width = size[0];
        picture.height = size[1];
        // Copies width times height pixels out of the page's block, which is then freed here. The
        // sizes are widened before the multiplication so that it is not done in int.
        picture.pixels.assign(pixels, pixels + std::size_t(size[0]) * std::size_t(size[1]));
        std::free(pixels);
        return picture;
    }

    // The browser's XML parser reads the drawing; it renders when it parses as SVG.
    svg_drawing read_svg_file(const char* path) override {
        svg_drawing drawing;
        const int text = EM_ASM_INT({ const d = QVX.readSvg(UTF8ToString($0)); return d ? allocateUTF8(d) : 0; }, path);
        if (!text) return drawing;
        std::istringstream in(page_string(text));
        std::string kind;
        // Each record starts with its kind, as in "valid 1 200 100". A word that is no known kind
        // is skipped.
        while (in >> kind) {
            if (kind == "valid") {
                in >> drawing.valid >> drawing.width >> drawing.height;
            } else if (kind == "square") {
                // The fill is written in hexadecimal. The stream keeps its number base, so it must
                // go back to decimal or the next coordinates would be misread.
                svg_square s;
                in >> s.x >> s.y >> std::hex >> s.fill >> std::dec;
                drawing.squares.push_back(s);
            } else if (kind == "line") {
                svg_line l;
                int has = 0;
                in >> has >> l.x0 >> l.y0 >> l.x1 >> l.y1 >> std::hex >> l.stroke >> std::dec;
                // Every line is counted, but its ends and stroke are kept only when the page's
                // first number says it has them.
                ++drawing.lines;
                if (has) drawing.line_list.push_back(l);
            } else if (kind == "text") {
                std::string line;
                std::getline(in, line);
                // getline starts right after the word "text", so the first character is the space
                // between them and is cut off. Further spaces belong to the text.
                drawing.texts.push_back(line.empty() ? line : line.substr(1));
            }
        }
        return drawing;
    }
};

} // namespace

} // namespace platform_web

namespace platform_core {

// One driver serves the whole program. It is made at the first call.
backend_test_driver& test_driver() {
    static platform_web::web_test_driver driver;
    return driver;
}

} // namespace platform_core

// The tests run in the page: their output goes to the page's log, which the runner reads.
int run_offscreen_tests(int argc, char** argv) {
    // The back end has to run before the driver is started and before any test opens a window.
    ensure_started();
    start_test_driver();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Hands the result to the page, since the page is what the runner watches. It is 0 when every
    // test passed.
    EM_ASM({ QVX.testsDone($0); }, result);
    return result;
}
