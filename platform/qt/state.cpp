// The tables behind the handles and the lookups every part of the layer shares.
#include "platform/qt/state.h"

#include "platform/qt/observer.h"

#include <QApplication>
#include <QFont>

namespace platform_qt {

// Holds the layer's shared state as function-local statics, each built on its first call, so no
// file depends on another's start-up order. Accessors hand out references, and callers change the
// tables, the mouse capture, the modal depth and the observer through them. Lookups go from a
// handle's number to its record, and from a widget back to a handle. Numbers start at 1 and count
// up.
std::uint32_t next_id() {
    static std::uint32_t last = 0;
    return ++last;
}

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

std::unordered_map<std::uint32_t, font_record>& fonts() {
    static std::unordered_map<std::uint32_t, font_record> table;
    return table;
}

// The pointer stays good while other entries are added, since an unordered_map never moves its
// elements, but dangles once its own entry is erased.
template <typename Table>
static auto* find_in(Table& table, std::uint32_t id) {
    auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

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

const class_record* class_of(const window_record& r) {
    auto it = classes().find(r.class_name);
    return it == classes().end() ? nullptr : &it->second;
}

// Climbs from w outwards, so the innermost recorded widget wins: a control inside a dialog gives
// the control. A null w gives none, and a record whose widget has died holds null and cannot
// match.
window_handle handle_of_widget(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        for (const auto& [id, record] : windows()) {
            if (record.widget == w) return window_handle{id};
        }
    }
    return {};
}

QWidget* top_widget(window_handle w) {
    window_record* r = find_window(w);
    if (!r || !r->widget) return nullptr;
    return r->widget->window();
}

window_handle& mouse_capture() {
    static window_handle captured;
    return captured;
}

// With viewer 5 owned by top-level window 2, asking for 5 looks up 2 and returns it; were 2 gone,
// the result would be none.
window_handle modal_owner(window_handle owner) {
    window_record* r = find_window(owner);
    if (!r) return {};
    return r->kind == window_kind::viewer ? modal_owner(r->owner) : owner;
}

int& modal_depth() {
    static int depth = 0;
    return depth;
}

// The count changes before the call, here and in the destructor, so help_follows_modals sees the
// new depth: 1 when a first loop starts, 0 when the last ends.
modal_scope::modal_scope() {
    ++modal_depth();
    help_follows_modals();
}

modal_scope::~modal_scope() {
    --modal_depth();
    help_follows_modals();
}

modal_observer*& observer() {
    static modal_observer* current = nullptr;
    return current;
}

// Controls and viewers have no image and give null, as does a stale handle.
QImage* client_image(window_handle w) {
    window_record* r = find_window(w);
    if (!r) return nullptr;
    if (r->kind == window_kind::top_level) return &r->image;
    if (r->kind == window_kind::dialog) return &r->overlay;
    return nullptr;
}

// The shape's number is the index, so the table must keep the order of cursor_shape.
Qt::CursorShape qt_cursor(cursor_shape shape) {
    static const Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::CrossCursor, Qt::WaitCursor};
    return shapes[static_cast<int>(shape)];
}

QFont default_font() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace platform_qt
