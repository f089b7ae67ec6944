// The tables behind the handles, the lookups every part of the core shares, and the stacking
// of frames.
#include "platform/core/records.h"

#include "platform/backend.h"

#include <algorithm>

namespace platform_core {

std::uint32_t next_id() {
    // Raised before it is returned, so the first number is 1, not 0.
    static std::uint32_t last = 0;
    return ++last;
}

// Built on the first call, so code that runs before main can use it as well. Adding entries leaves
// pointers to the others valid; erasing an entry ends the pointers to it.
std::unordered_map<std::uint32_t, window_record>& windows() {
    static std::unordered_map<std::uint32_t, window_record> table;
    return table;
}

std::unordered_map<std::string, class_record>& classes() {
    static std::unordered_map<std::string, class_record> table;
    return table;
}

std::unordered_map<std::uint32_t, pen_record>& pens() {
    static std::unordered_map<std::uint32_t, pen_record> table;
    return table;
}

std::unordered_map<std::uint32_t, colour>& brushes() {
    static std::unordered_map<std::uint32_t, colour> table;
    return table;
}

std::unordered_map<std::uint32_t, bitmap_record>& bitmaps() {
    static std::unordered_map<std::uint32_t, bitmap_record> table;
    return table;
}

std::unordered_map<std::uint32_t, context_record>& contexts() {
    static std::unordered_map<std::uint32_t, context_record> table;
    return table;
}

std::unordered_map<std::uint32_t, menu_record>& menus() {
    static std::unordered_map<std::uint32_t, menu_record> table;
    return table;
}

std::unordered_map<std::uint32_t, text_font>& fonts() {
    static std::unordered_map<std::uint32_t, text_font> table;
    return table;
}

// Holds pointers only, so a record must outlive its place in this list.
std::vector<message_box_record*>& message_boxes() {
    static std::vector<message_box_record*> open;
    return open;
}

template <typename Table>
static auto* find_in(Table& table, std::uint32_t id) {
    auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

// An empty handle gives null without a lookup.
window_record* find_window(window_handle w) {
    return w ? find_in(windows(), w.id) : nullptr;
}
context_record* find_context(context_handle c) {
    return c ? find_in(contexts(), c.id) : nullptr;
}
menu_record* find_menu(menu_handle m) {
    return m ? find_in(menus(), m.id) : nullptr;
}
bitmap_record* find_bitmap(bitmap_handle b) {
    return b ? find_in(bitmaps(), b.id) : nullptr;
}

// Looked up by name on each call; null when no class of that name is in the table.
const class_record* class_of(const window_record& r) {
    auto it = classes().find(r.class_name);
    return it == classes().end() ? nullptr : &it->second;
}

bool is_frame(const window_record& r) {
    return r.kind != window_kind::control;
}

window_handle& mouse_capture() {
    static window_handle captured;
    return captured;
}

// A viewer owned by window A gives A, and none once A is gone.
window_handle modal_owner(window_handle owner) {
    window_record* r = find_window(owner);
    if (!r) return {};
    return r->kind == window_kind::viewer ? modal_owner(r->owner) : owner;
}

int& modal_depth() {
    static int depth = 0;
    return depth;
}

// The count changes before the call, so that modal_depth() already includes this loop there. The
// destructor keeps the same order.
modal_scope::modal_scope() {
    ++modal_depth();
    help_follows_modals();
}

modal_scope::~modal_scope() {
    --modal_depth();
    help_follows_modals();
}

// The flag is set before the start, so that a call made from inside backend().start() returns at
// once instead of starting again.
void ensure_started() {
    static bool started = false;
    if (started) return;
    started = true;
    backend().start();
}

// Points into the window's record, so it ends with the record. Controls and the viewer have no
// such image and give null.
pixel_buffer* client_image(window_handle w) {
    window_record* r = find_window(w);
    if (!r) return nullptr;
    if (r->kind == window_kind::top_level) return &r->image;
    if (r->kind == window_kind::dialog) return &r->overlay;
    return nullptr;
}

bool& recording_painted_texts() {
    static bool recording = false;
    return recording;
}

namespace {

// Runs from the bottom up, with every frame of the top layer after the others; stack_raise relies
// on that split to find its place.
std::vector<window_handle>& stack() {
    static std::vector<window_handle> order;
    return order;
}

bool on_top_layer(window_handle w) {
    const window_record* r = find_window(w);
    return r && (r->topmost || r->kind == window_kind::dialog);
}

// The frames owned by w, w's own first, in their order in the stack.
void gather_owned(window_handle w, std::vector<window_handle>& out) {
    // Goes depth first: with A, B, D, C in the stack, B and D owned by A and C by B, the result is
    // A, B, C, D. The search in out also ends the recursion if owners form a ring. w goes in even
    // when the stack lacks it, which is how a new frame enters the stack.
    out.push_back(w);
    for (window_handle other : stack()) {
        const window_record* r = find_window(other);
        if (r && r->owner == w && other != w &&
            std::find(out.begin(), out.end(), other) == out.end())
            gather_owned(other, out);
    }
}

} // namespace

// The frame and everything it owns leave their places and go on top, the frames of the top
// layer staying above those of the other.
void stack_raise(window_handle w) {
    const window_record* r = find_window(w);
    if (!r || !is_frame(*r)) return;
    std::vector<window_handle> moving;
    gather_owned(w, moving);
    std::vector<window_handle>& order = stack();
    // Must follow gather_owned, which reads the stack. The frames that stay keep their order.
    std::erase_if(order, [&](window_handle o) {
        return std::find(moving.begin(), moving.end(), o) != moving.end();
    });
    // Each frame lands above those inserted before it in its layer, so owners stay below what they
    // own there. With A, D, B, T, where D is A's dialog and T is topmost, raising A leaves B, T; A
    // goes in before T and D at the end: B, A, T, D.
    for (window_handle m : moving) {
        auto at = order.end();
        if (!on_top_layer(m)) at = std::find_if(order.begin(), order.end(), on_top_layer);
        order.insert(at, m);
    }
}

void stack_remove(window_handle w) {
    std::erase(stack(), w);
}

// The live list, not a copy: a raise or removal during a walk over it invalidates the iterators.
const std::vector<window_handle>& stacking() {
    return stack();
}

} // namespace platform_core
