// Small value types shared by every platform call: opaque handles, rectangles, colours and the
// packing of two 16-bit values into a 32-bit message parameter.
//
// A handle is a number that names a window, menu, drawing context or drawing object inside the
// windowing layer. The zero handle means "none"; numbers are never reused, so a handle kept after
// its object was destroyed is simply ignored by every call.
#pragma once

#include <cstdint>

template <typename Tag>
struct handle {
    std::uint32_t id = 0;
    constexpr explicit operator bool() const { return id != 0; }
    friend constexpr bool operator==(handle, handle) = default;
};

using window_handle = handle<struct window_tag>;           // top-level window, dialog or control
using instance_handle = handle<struct instance_tag>;       // the running program
using menu_handle = handle<struct menu_tag>;               // menu bar, pop-up or system menu
using context_handle = handle<struct context_tag>;         // drawing context (window or memory)
using pen_handle = handle<struct pen_tag>;                 // line colour
using brush_handle = handle<struct brush_tag>;             // fill colour (class backgrounds)
using bitmap_handle = handle<struct bitmap_tag>;           // picture in memory
using icon_handle = handle<struct icon_tag>;               // window icon
using cursor_handle = handle<struct cursor_tag>;           // mouse cursor shape
using font_handle = handle<struct font_tag>;               // text font of a drawing context
using accelerator_handle = handle<struct accelerator_tag>; // loaded accelerator table

// A rectangle in pixels; right and bottom lie just outside it.
struct rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A pixel position.
struct pixel_position {
    int x;
    int y;
};

// A colour as 0x00RRGGBB.
using colour = std::uint32_t;
constexpr colour rgb(int red, int green, int blue) {
    return (std::uint32_t(red & 255) << 16) | (std::uint32_t(green & 255) << 8) |
           std::uint32_t(blue & 255);
}
constexpr int red_of(colour c) {
    return int((c >> 16) & 255);
}
constexpr int green_of(colour c) {
    return int((c >> 8) & 255);
}
constexpr int blue_of(colour c) {
    return int(c & 255);
}

// Two 16-bit values in one 32-bit parameter: low word first (x, width), high word second.
constexpr std::int32_t make_long(int low, int high) {
    return std::int32_t((std::uint32_t(std::uint16_t(low))) |
                        (std::uint32_t(std::uint16_t(high)) << 16));
}
constexpr int low_word(std::int32_t value) {
    return std::int16_t(std::uint32_t(value) & 0xFFFF);
}
constexpr int high_word(std::int32_t value) {
    return std::int16_t(std::uint32_t(value) >> 16);
}
