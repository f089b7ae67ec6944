// Texts between the program and the page, and the page's events as this side reads them.
#include "platform/web/page_text.h"

#include "platform/web/events.h"
#include "platform/web/web_backend.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>

namespace platform_web {

// Latin-1 codes equal the first 256 Unicode code points, so a byte from 0x80 up becomes exactly
// two UTF-8 bytes: 0xE9 gives 0xC3 0xA9.
std::string to_page(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Unsigned, because a signed char would make bytes from 0x80 up negative and let them pass the
    // ASCII test.
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += char(c);
        } else {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The apostrophe stays as it is, so an attribute that holds the result must stand in double
// quotes.
std::string markup_escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// A character beyond Latin-1 has no byte in the program's texts: it becomes "?".
std::string from_page(const char* utf8) {
    std::string out;
    // A null pointer gives an empty text.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); p && *p;) {
        unsigned code = *p++;
        int more = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : code >= 0xC0 ? 1 : 0;
        // Strips the length marker from the lead byte: 0xC3 with one byte to follow leaves 3, and
        // 0xA9 then makes it 0xE9.
        if (more) code &= 0x3F >> more;
        // Stops at a byte that continues nothing, so a sequence cut short does not run past the
        // terminator.
        for (; more > 0 && (*p & 0xC0) == 0x80; --more) code = (code << 6) | (*p++ & 0x3F);
        out += code < 256 ? char(code) : '?';
    }
    return out;
}

std::string json_text(const std::string& text) {
    std::string out = "\"";
    // Encoded first: the bytes of a two-byte character are all 0x80 or more, so none is taken for
    // a quote, backslash or control.
    for (unsigned char c : to_page(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

page_event take_event() {
    int fields[7] = {};
    char* text = nullptr;
    // The script writes slots 1 to 7 into fields and a malloc'ed copy of slot 8 into text; HEAP32
    // counts in ints, hence the shift by 2. An empty queue returns 0 and leaves both untouched.
    const int kind = EM_ASM_INT(
        {
            const e = QVX.take();
            if (!e) return 0;
            for (let i = 1; i < 8; ++i) HEAP32[($0 >> 2) + i - 1] = e[i];
            HEAP32[$1 >> 2] = e[8] ? allocateUTF8(e[8]) : 0;
            return e[0];
        },
        fields, &text);
    page_event e;
    e.kind = event_kind(kind);
    e.handle = std::uint32_t(fields[0]);
    e.a = fields[1], e.b = fields[2], e.c = fields[3], e.d = fields[4], e.e = fields[5];
    e.f = fields[6];
    if (text) {
        e.text = from_page(text);
        std::free(text);
    }
    return e;
}

std::string picture_url(const platform_core::pixel_buffer& picture) {
    if (picture.empty()) return {};
    char* url = reinterpret_cast<char*>(EM_ASM_INT(
        { return allocateUTF8(QVX.pictureUrl($0, $1, $2)); }, picture.pixels.data(),
        picture.width, picture.height));
    // The page's copy is on the program's heap, so it is freed here once copied.
    std::string out = url ? url : "";
    std::free(url);
    return out;
}

} // namespace platform_web
