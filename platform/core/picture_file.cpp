// Picture files: the name from the desktop's save dialog and its format, a bitmap's PNG file
// and a paint recorded as an SVG drawing, each written whole through a temporary file. The back
// end asks for the name and encodes the pictures.
#include "platform/picture_file.h"

#include "base/file_system.h"
#include "base/fixed_text.h"
#include "base/replace_file.h"
#include "platform/backend.h"
#include "platform/core/observer.h"
#include "platform/core/records.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

using namespace platform_core;

namespace {

struct format_entry {
    picture_format format;
    const char* filter;
    const char* suffix;
};

constexpr format_entry formats[] = {
    {picture_format::png, "PNG picture (*.png)", "png"},
    {picture_format::svg, "SVG drawing (*.svg)", "svg"},
};

bool same_letters(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The ending of the file's name (after its last dot), empty when it has none.
std::string suffix_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return path.substr(dot + 1);
}

// The name's format, an ending of the chosen filter's format added when it has none of either.
picture_format settle_format(std::string& name, int filter) {
    const std::string suffix = suffix_of(name);
    for (const format_entry& f : formats)
        if (same_letters(suffix, f.suffix)) return f.format;
    const format_entry& f = formats[filter >= 0 && filter < int(std::size(formats)) ? filter : 0];
    name += std::string(".") + f.suffix;
    return f.format;
}

void tell(char* reason, std::size_t size, const char* why) {
    if (reason) copy_text(reason, size, why);
}

// Writes the file of path whole through a temporary file beside it (replace_file): a pipe of
// that name is replaced, never waited on, and a failure leaves the file that was there.
bool write_whole(const char* path, const void* bytes, std::size_t length, char* reason,
                 std::size_t size) {
    const ReplaceResult result = replace_file(path, [&](file_id file) {
        int error = write_file(file, bytes, length);
        if (error == 0) error = sync_file(file);
        const int closed = close_file(file);
        return error != 0 ? error : closed;
    });
    if (result.step == ReplaceStep::done) return true;
    tell(reason, size, std::strerror(result.error));
    return false;
}

} // namespace

picture_format ask_picture_file(window_handle owner, const char* title, std::string& path) {
    ensure_started();
    std::string name;
    int filter = 0;
    if (observer() && observer()->file_dialog_opened(title ? title : "", name)) {
        filter = 0;
    } else {
        std::vector<std::string> filters, endings;
        for (const format_entry& f : formats) {
            filters.emplace_back(f.filter);
            endings.emplace_back(f.suffix);
        }
        modal_scope modal;
        name = backend().ask_save_file(owner, title ? title : "", filters, endings, filter, "");
    }
    if (name.empty()) return picture_format::none;
    const picture_format format = settle_format(name, filter);
    path = name;
    return format;
}

bool save_bitmap_png(bitmap_handle bitmap, const char* path, char* reason, std::size_t size) {
    const bitmap_record* b = find_bitmap(bitmap);
    if (!b) {
        tell(reason, size, "There is no picture to save.");
        return false;
    }
    const std::vector<unsigned char> png = backend().encode_png(b->image);
    if (png.empty()) {
        tell(reason, size, std::strerror(EIO));
        return false;
    }
    return write_whole(path, png.data(), png.size(), reason, size);
}

// Repaints the window at once while its paint is recorded, then writes the recording as an SVG
// drawing of the client's size.
bool save_client_svg(window_handle window, const char* path, char* reason, std::size_t size) {
    window_record* r = find_window(window);
    if (!r || r->kind != window_kind::top_level) {
        tell(reason, size, "The window is gone.");
        return false;
    }
    paint_recording paint;
    paint.width = r->image.width;
    paint.height = r->image.height;
    paint.title = r->class_name;
    r->recording = &paint;
    invalidate_window(window, true);
    deliver_paint(window);
    if (window_record* after = find_window(window)) after->recording = nullptr;
    const std::string svg = backend().encode_svg(paint);
    if (svg.empty()) {
        tell(reason, size, std::strerror(EIO));
        return false;
    }
    return write_whole(path, svg.data(), svg.size(), reason, size);
}
