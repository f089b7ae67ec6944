// The desktop's services in the browser's terms: text runs in the browser's fonts, its
// clipboard, its downloads for the files the program writes for the user (the save dialog asks
// for a name only), its storage for the program's own files, a new tab for an address, and a
// text window of the page for a text file (the browser's text editor).
#include "platform/web/web_backend.h"

#include "platform/message_box.h"
#include "platform/web/events.h"
#include "platform/web/page_text.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace platform_core;

EM_ASYNC_JS(char*, qvx_choose_file, (const char* accept, const char* folder), {
    const path = await QVX.chooseFile(UTF8ToString(accept), UTF8ToString(folder));
    return path ? allocateUTF8(path) : 0;
});

EM_ASYNC_JS(char*, qvx_read_clipboard, (), {
    const text = await QVX.readClipboard();
    return text === null ? 0 : allocateUTF8(text);
});

namespace platform_web {

namespace {

constexpr char text_window_program[] = "text-window";
constexpr char new_tab_program[] = "new-tab";
constexpr char program_folder[] = "/quadrivex";

std::string base_name(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ending_of(const std::string& name) {
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return {};
    std::string ending = name.substr(dot + 1);
    for (char& c : ending) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ending;
}

std::string type_of(const std::string& name) {
    const std::string ending = ending_of(name);
    if (ending == "png") return "image/png";
    if (ending == "svg") return "image/svg+xml";
    if (ending == "txt" || ending == "def") return "text/plain";
    if (ending == "csv") return "text/csv";
    return "application/octet-stream";
}

bool read_whole(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

struct save_answer {
    bool given = false;
    int filter = -1;
    std::string name;
};

save_answer& the_answer() {
    static save_answer answer;
    return answer;
}

} // namespace

void web_backend::start() {
    EM_ASM({ QVX.start(UTF8ToString($0)); }, upload_folder);
    std::error_code ignored;
    std::filesystem::create_directories(download_folder, ignored);
    std::filesystem::create_directories(upload_folder, ignored);
}

text_size web_backend::measure_text(const text_font& font, const char* text, std::size_t length) {
    int size[3] = {0, 0, 0};
    const std::string page = to_page(std::string(text, length));
    EM_ASM(
        {
            const m = QVX.measureText($1, $2, $3, UTF8ToString($4));
            HEAP32[$0 >> 2] = m[0];
            HEAP32[($0 >> 2) + 1] = m[1];
            HEAP32[($0 >> 2) + 2] = m[2];
        },
        size, font.desktop, font.pixel_height, font.bold, page.c_str());
    return {size[0], size[1], size[2]};
}

void web_backend::draw_text(pixel_buffer& target, int x, int y, const char* text,
                            std::size_t length, const text_font& font, colour c, const rect* clip) {
    if (target.empty() || length == 0) return;
    const std::string page = to_page(std::string(text, length));
    const int clip_box[4] = {clip ? clip->left : 0, clip ? clip->top : 0,
                             clip ? clip->right : target.width, clip ? clip->bottom : target.height};
    EM_ASM(
        {
            QVX.drawText($0, $1, $2, $3, $4, UTF8ToString($5), $6, $7, $8, $9,
                         [ HEAP32[$10 >> 2], HEAP32[($10 >> 2) + 1], HEAP32[($10 >> 2) + 2],
                           HEAP32[($10 >> 2) + 3] ]);
        },
        target.pixels.data(), target.width, target.height, x, y, page.c_str(), font.desktop,
        font.pixel_height, font.bold, c & 0xFFFFFFu, clip_box);
}

int web_backend::desktop_font_pixel_height() {
    return 13;
}

// The clipboard: the page hands the browser a PNG or the text; a browser that refuses it says
// so afterwards (an event), and the program's own copy is kept all the same.
namespace {

struct clipboard_copy {
    bool picture = false;
    pixel_buffer image;
    std::string text;
};

clipboard_copy& handed_over() {
    static clipboard_copy copy;
    return copy;
}

} // namespace

const pixel_buffer& clipboard_picture_put() {
    return handed_over().image;
}
const std::string& clipboard_text_put() {
    return handed_over().text;
}
bool clipboard_has_picture() {
    return handed_over().picture;
}

void web_backend::clear_clipboard() {
    handed_over() = {};
    EM_ASM({ QVX.clearClipboard(); });
}

bool web_backend::put_clipboard_image(const pixel_buffer& picture) {
    if (picture.empty()) return false;
    handed_over() = {true, picture, {}};
    EM_ASM({ QVX.putImage($0, $1, $2); }, picture.pixels.data(), picture.width, picture.height);
    return true;
}

bool web_backend::put_clipboard_text(const char* text) {
    handed_over() = {false, {}, text ? text : ""};
    EM_ASM({ QVX.putText(UTF8ToString($0)); }, to_page(text ? text : "").c_str());
    return true;
}

// The page's form asks for a name and a type; the file goes to the downloads folder, from
// where the browser saves it among its downloads. A name without its type's ending gets it.
// The form sits over its owner, as the desktop's dialog does.
std::string web_backend::ask_save_file(window_handle owner, const char* title,
                                       const std::vector<std::string>& filters,
                                       const std::vector<std::string>& endings, int& filter,
                                       const std::string& offered) {
    std::string list = "[", ends = "[";
    for (const std::string& f : filters) list += (list.size() > 1 ? "," : "") + json_text(f);
    for (const std::string& e : endings) ends += (ends.size() > 1 ? "," : "") + json_text(e);
    list += "]";
    ends += "]";
    const std::string suggested =
        !offered.empty() ? base_name(offered)
                         : "picture." + (endings.empty() ? std::string("png") : endings[0]);
    the_answer() = {};
    const rect over = shown_frame_of(owner);
    EM_ASM({ QVX.askFileName(UTF8ToString($0), JSON.parse(UTF8ToString($1)),
                             JSON.parse(UTF8ToString($2)), UTF8ToString($3), [ $4, $5, $6, $7 ]); },
           to_page(title ? title : "").c_str(), to_page(list).c_str(), to_page(ends).c_str(),
           suggested.c_str(), over.left, over.top, over.right, over.bottom);
    run_until([] { return the_answer().given; });
    const save_answer answer = the_answer();
    if (answer.filter < 0) return {};
    filter = answer.filter;
    std::string name = base_name(answer.name);
    if (name.empty() || name == "." || name == "..") return {};
    if (ending_of(name).empty() && std::size_t(filter) < endings.size())
        name += "." + endings[std::size_t(filter)];
    return std::string(download_folder) + "/" + name;
}

// The browser's file chooser, offered the first filter's ending; the chosen file is copied into
// the uploads folder, whose path the program then opens as any other.
std::string web_backend::ask_open_file(window_handle, const char*,
                                       const std::vector<std::string>& filters) {
    std::string accept;
    if (!filters.empty()) {
        const std::size_t star = filters[0].find("(*");
        const std::size_t close = filters[0].find(')', star);
        if (star != std::string::npos && close != std::string::npos && close > star + 2)
            accept = filters[0].substr(star + 2, close - star - 2);
    }
    char* chosen = qvx_choose_file(accept.c_str(), upload_folder);
    std::string path = chosen ? chosen : "";
    std::free(chosen);
    return path;
}

// The system clipboard's text as the browser gives it to the page; where it refuses, the
// text the program put there itself.
bool web_backend::clipboard_text(std::string& text) {
    char* read = qvx_read_clipboard();
    if (!read) return false;
    text = read;
    std::free(read);
    return true;
}

void save_answered(int filter, const std::string& name) {
    the_answer() = {true, filter, name};
}

void offer_download(const std::string& path) {
    std::string bytes;
    if (!read_whole(path, bytes)) return;
    const std::string name = base_name(path);
    EM_ASM({ QVX.download(UTF8ToString($0), HEAPU8.slice($1, $1 + $2), UTF8ToString($3)); },
           to_page(name).c_str(), bytes.data(), int(bytes.size()), type_of(name).c_str());
}

void offer_downloads() {
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(download_folder, failed)) {
        if (!entry.is_regular_file(failed)) continue;
        offer_download(entry.path().string());
        std::filesystem::remove(entry.path(), failed);
    }
}

// The browser's storage refused the program's files: they stay in the page until it closes.
void storage_refused(const std::string& reason) {
    const std::string text =
        "This browser does not let Quadrivex keep its files (" + reason +
        ").\nWhat you saved stays in this page only until it is closed or reloaded; "
        "nothing you typed is lost meanwhile.";
    soon([text] {
        message_box(active_frame(), text.c_str(), "Quadrivex", box_icon_exclamation);
    });
}

std::vector<unsigned char> web_backend::encode_png(const pixel_buffer& picture) {
    if (picture.empty()) return {};
    char* base64 = reinterpret_cast<char*>(EM_ASM_INT(
        { return allocateUTF8(QVX.png($0, $1, $2)); }, picture.pixels.data(), picture.width,
        picture.height));
    std::vector<unsigned char> bytes;
    if (!base64) return bytes;
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    unsigned value = 0;
    int bits = 0;
    for (const char* p = base64; *p && *p != '='; ++p) {
        const std::size_t digit = alphabet.find(*p);
        if (digit == std::string::npos) continue;
        value = (value << 6) | unsigned(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<unsigned char>((value >> bits) & 0xFF));
        }
    }
    std::free(base64);
    return bytes;
}

// Other programs: the page starts none. A text file opens in a text window of the page, and
// an address in a new tab of the browser; these are the only programs the page knows.
bool web_backend::start_program(const char* program, const std::vector<std::string>& arguments) {
    const std::string name = program ? program : "";
    if (arguments.empty()) return false;
    if (name == text_window_program) {
        std::string text;
        if (!read_whole(arguments[0], text)) return false;
        EM_ASM({ QVX.textWindow(UTF8ToString($0), UTF8ToString($1)); },
               to_page(base_name(arguments[0])).c_str(), to_page(text).c_str());
        return true;
    }
    if (name == new_tab_program) {
        const std::string address = arguments[0];
        const bool opened =
            EM_ASM_INT({ return QVX.openTab(UTF8ToString($0)) ? 1 : 0; }, address.c_str());
        if (!opened) {
            const std::string text = "The browser did not open " + address +
                                     " in a new tab: it keeps this page from opening tabs.\n"
                                     "Allow this page's pop-ups, or open the address yourself.";
            soon([text] {
                message_box(active_frame(), text.c_str(), "Quadrivex", box_icon_exclamation);
            });
        }
        return true;
    }
    return false;
}

find_result web_backend::default_command(const char* document, const char* argument,
                                         std::vector<std::string>& command) {
    command.clear();
    std::error_code failed;
    if (!document || !*document || !std::filesystem::is_regular_file(document, failed))
        return find_result::no_document;
    const std::string ending = ending_of(document);
    const char* program = ending == "htm" || ending == "html" ? new_tab_program
                          : ending == "txt"                   ? text_window_program
                                                              : nullptr;
    if (!program) return find_result::no_program;
    command = {program, argument ? argument : document};
    return find_result::found;
}

std::string web_backend::find_on_path(const char*) {
    return {};
}

std::string web_backend::program_directory() {
    return program_folder;
}

} // namespace platform_web

platform_backend& backend() {
    static platform_web::web_backend instance;
    return instance;
}
