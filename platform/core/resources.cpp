// Registered pictures: bitmaps and icons read from their XPM text once, then copied on each
// load.
#include "platform/resources.h"

#include "platform/core/records.h"
#include "platform/draw.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

using namespace platform_core;

namespace {

// A registered picture, and the number of its registration: a picture registered again is
// another one, for those who keep what they made of the first.
struct registered_picture {
    pixel_buffer picture;
    std::uint64_t serial = 0;
};

std::unordered_map<int, registered_picture>& bitmap_resources() {
    static std::unordered_map<int, registered_picture> table;
    return table;
}

std::unordered_map<int, registered_picture>& icon_resources() {
    static std::unordered_map<int, registered_picture> table;
    return table;
}

std::uint64_t next_serial() {
    static std::uint64_t last = 0;
    return ++last;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The pixel word of an XPM colour: #RRGGBB or #RGB, or None for a transparent pixel; false for
// another colour.
bool colour_word(const std::string& value, std::uint32_t& word) {
    if (value == "None" || value == "none") {
        word = 0;
        return true;
    }
    if (value.empty() || value[0] != '#') return false;
    const std::size_t digits = value.size() - 1;
    if (digits != 6 && digits != 3) return false;
    const std::size_t per = digits / 3;
    std::uint32_t rgb_word = 0;
    for (std::size_t part = 0; part < 3; ++part) {
        int v = 0;
        for (std::size_t i = 0; i < per; ++i) {
            const int d = hex_digit(value[1 + part * per + i]);
            if (d < 0) return false;
            v = v * 16 + d;
        }
        if (per == 1) v *= 17;
        rgb_word = (rgb_word << 8) | std::uint32_t(v);
    }
    word = opaque | rgb_word;
    return true;
}

// The value of the colour key "c" in the part of a colour line after its pixel's characters.
std::string colour_value(const char* line) {
    char key[8] = "", value[64] = "";
    int used = 0;
    while (std::sscanf(line, " %7s %63s%n", key, value, &used) == 2) {
        if (std::strcmp(key, "c") == 0) return value;
        line += used;
    }
    return "";
}

// The picture of an XPM text (header, colours, rows), empty when the text is not one.
pixel_buffer read_xpm(const char* const* xpm) {
    int width = 0, height = 0, colours = 0, per_pixel = 0;
    if (!xpm || !xpm[0] ||
        std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &per_pixel) != 4 ||
        width <= 0 || height <= 0 || colours <= 0 || per_pixel <= 0 || per_pixel > 4)
        return {};
    std::map<std::string, std::uint32_t> table;
    for (int i = 1; i <= colours; ++i) {
        const char* line = xpm[i];
        std::uint32_t word = 0;
        if (!line || std::strlen(line) < std::size_t(per_pixel) ||
            !colour_word(colour_value(line + per_pixel), word))
            return {};
        table[std::string(line, std::size_t(per_pixel))] = word;
    }
    pixel_buffer picture = make_buffer(width, height, 0);
    for (int y = 0; y < height; ++y) {
        const char* row = xpm[1 + colours + y];
        if (!row || std::strlen(row) < std::size_t(width) * std::size_t(per_pixel)) return {};
        for (int x = 0; x < width; ++x) {
            auto it =
                table.find(std::string(row + std::size_t(x) * per_pixel, std::size_t(per_pixel)));
            if (it == table.end()) return {};
            picture.row(y)[x] = it->second;
        }
    }
    return picture;
}

// Bitmaps are opaque: a transparent colour shows the button face's light grey.
pixel_buffer on_button_face(pixel_buffer picture) {
    for (std::uint32_t& p : picture.pixels) {
        if ((p & opaque) == 0) p = opaque | rgb(192, 192, 192);
    }
    return picture;
}

} // namespace

bool register_bitmap(int id, const char* const* xpm) {
    pixel_buffer picture = read_xpm(xpm);
    if (picture.empty()) return false;
    bitmap_resources()[id] = {on_button_face(std::move(picture)), next_serial()};
    return true;
}

// An icon keeps its transparent colour: the desktop shows what lies behind it.
bool register_icon(int id, const char* const* xpm) {
    pixel_buffer picture = read_xpm(xpm);
    if (picture.empty()) return false;
    icon_resources()[id] = {std::move(picture), next_serial()};
    return true;
}

icon_handle load_icon(int resource_id) {
    return icon_resources().count(resource_id) ? icon_handle{std::uint32_t(resource_id) + 1}
                                               : icon_handle{};
}

bitmap_handle load_bitmap(int resource_id) {
    auto it = bitmap_resources().find(resource_id);
    if (it == bitmap_resources().end()) return {};
    bitmap_handle h = create_bitmap({}, 1, 1);
    find_bitmap(h)->image = it->second.picture;
    return h;
}

namespace platform_core {

const pixel_buffer* resource_bitmap(int id, std::uint64_t* serial) {
    auto it = bitmap_resources().find(id);
    if (it == bitmap_resources().end()) return nullptr;
    if (serial) *serial = it->second.serial;
    return &it->second.picture;
}

const pixel_buffer* icon_picture(icon_handle icon, std::uint64_t* serial) {
    auto it = icon_resources().find(int(icon.id) - 1);
    if (it == icon_resources().end()) return nullptr;
    if (serial) *serial = it->second.serial;
    return &it->second.picture;
}

} // namespace platform_core
