// Registered pictures: bitmaps and icons read from XPM text once, then copied on each load.
#include "platform/resources.h"

#include "platform/draw.h"
#include "platform/qt/state.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <unordered_map>

using namespace platform_qt;

namespace {

std::unordered_map<int, QImage>& bitmap_resources() {
    static std::unordered_map<int, QImage> table;
    return table;
}

std::unordered_map<int, QImage>& icon_resources() {
    static std::unordered_map<int, QImage> table;
    return table;
}

// The picture of an XPM text, null when the text is not one.
QImage read_xpm(const char* const* xpm) {
    return xpm ? QImage(xpm) : QImage();
}

// Bitmaps are opaque: a transparent colour shows the button face's light grey.
QImage on_button_face(const QImage& image) {
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(QColor(192, 192, 192));
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

} // namespace

bool register_bitmap(int id, const char* const* xpm) {
    const QImage image = read_xpm(xpm);
    if (image.isNull()) return false;
    bitmap_resources()[id] = on_button_face(image);
    return true;
}

// An icon keeps its transparent colour: the desktop shows what lies behind it.
bool register_icon(int id, const char* const* xpm) {
    const QImage image = read_xpm(xpm);
    if (image.isNull()) return false;
    icon_resources()[id] = image.convertToFormat(QImage::Format_ARGB32);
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
    find_bitmap(h)->image = it->second.copy();
    return h;
}

namespace platform_qt {

const QImage* resource_bitmap(int id) {
    auto it = bitmap_resources().find(id);
    return it == bitmap_resources().end() ? nullptr : &it->second;
}

// One icon per registered picture, made at its first use and shared by every window after it:
// the desktop and the style cache the sizes they draw of an icon under its pixmap's key, so a
// new pixmap per window would leave a new set of entries behind each window. A picture
// registered again gets a new icon.
QIcon icon_of(icon_handle icon) {
    struct made_icon {
        qint64 picture_key = 0;
        QIcon icon;
    };
    static std::unordered_map<int, made_icon> made;
    const int id = int(icon.id) - 1;
    auto it = icon_resources().find(id);
    if (it == icon_resources().end()) return QIcon();
    made_icon& m = made[id];
    if (m.icon.isNull() || m.picture_key != it->second.cacheKey())
        m = {it->second.cacheKey(), QIcon(QPixmap::fromImage(it->second))};
    return m.icon;
}

} // namespace platform_qt
