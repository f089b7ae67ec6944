// The flow tests' fixture: temporary directory, main window, main loop driver, stand-in windows.
#include "flow_fixture.h"

#include "app/browser.h"
#include "app/main_window.h"
#include "app/window_classes.h"
#include "base/fixed_text.h"
#include "expr/function_store.h"
#include "graphs/graph_settings.h"
#include "methods/data_points.h"
#include "platform/accelerators.h"
#include "platform/draw.h"
#include "platform/entry.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "resources/register_resources.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Gives each flow test a clean state and runs the program's own message loop with the test's code
// inside it. SetUp moves to a fresh temporary directory and resets the program's globals; TearDown
// closes the main window, restores changed environment variables and deletes the directory. A run
// goes through run_with_driver, which stores the test's body in the one shared driver object,
// where a window timer finds it once the main window is visible. Since that object is shared, one
// run must end before the next starts.
constexpr const char* xdg_names[4] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                      "XDG_CONFIG_DIRS"};

std::map<std::uint32_t, int>& paint_counts() {
    static std::map<std::uint32_t, int> counts;
    return counts;
}

std::int32_t stand_in_procedure(window_handle w, std::uint32_t message, std::uint16_t word,
                                std::int32_t long_param) {
    if (message == msg_paint) ++paint_counts()[w.id];
    return default_window_procedure(w, message, word, long_param);
}

// The driver runs the test's body inside the main loop: its timer 1 waits for the main window
// to show, timer 2 ends a loop that would otherwise never end.
struct Driver {
    std::function<void()> body;
    bool end_after = true;
};
Driver driver;
constexpr int body_timer = 1;
constexpr int safety_timer = 2;
constexpr int never_ended = -1;

std::int32_t driver_procedure(window_handle w, std::uint32_t message, std::uint16_t word,
                              std::int32_t long_param) {
    // Timer messages stop here; everything else gets the default handling.
    if (message != msg_timer) return default_window_procedure(w, message, word, long_param);
    if (word == safety_timer) {
        // Stopped first, so that one stuck loop reports one failure.
        kill_timer(w, safety_timer);
        ADD_FAILURE() << "the main loop did not end";
        post_quit(never_ended);
    } else if (word == body_timer && is_window_visible(main_window)) {
        // Until the main window is visible, each tick falls through and the timer keeps running.
        // It is killed before the body, since a body that handles messages itself, as a dialog
        // does, could otherwise be entered a second time.
        kill_timer(w, body_timer);
        if (driver.body) driver.body();
        if (driver.end_after) post_quit(0);
    }
    return 0;
}

const char* register_test_class(const char* name, window_procedure procedure) {
    // Returning the name lets callers register inside a static initialiser, so that the class is
    // registered once however many windows are opened.
    register_class({name, procedure, {}, {}, {}, 0});
    return name;
}

std::string environment(const char* name) {
    // getenv gives null for an unset variable, from which a std::string must not be built; unset
    // therefore reads as empty.
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

window_handle open_stand_in_window(window_handle owner) {
    static const char* name = register_test_class("Flow stand-in", stand_in_procedure);
    return create_window(name, "Stand-in", style_overlapped | style_visible, 40, 40, 200, 150,
                         owner, program_instance());
}

int paints_of(window_handle window) {
    // A window that has not been painted has no entry yet; the lookup adds one with the value 0.
    return paint_counts()[window.id];
}

std::vector<colour> picture_of(window_handle window) {
    std::vector<colour> pixels;
    const rect c = client_rect(window);
    // Pixel (x, y) lands at index y * c.right + x, so two pictures of the same client size can be
    // compared element by element.
    for (int y = 0; y < c.bottom; ++y)
        for (int x = 0; x < c.right; ++x) pixels.push_back(client_pixel(window, x, y));
    return pixels;
}

int count_of(window_handle window, colour c) {
    const std::vector<colour> pixels = picture_of(window);
    return int(std::count(pixels.begin(), pixels.end(), c));
}

void expect_warning_box(const recorded_message_box& box, window_handle owner, code_location at) {
    // The trace adds the caller's file and line to a failure, which would otherwise name only this
    // helper.
    const testing::ScopedTrace trace(at.file_name(), int(at.line()), box.text);
    EXPECT_EQ(box.owner, owner);
    EXPECT_EQ(box.style, unsigned(box_ok | box_icon_exclamation));
}

void FlowTest::SetUp() {
    register_resources();
    register_window_classes();
    // Taken before anything can fail, because TearDown returns here even when SetUp stops early.
    saved_directory = fs::current_path();
    char pattern[] = "/tmp/quadrivex-flow-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
    ASSERT_TRUE(mkdtemp(pattern));
    directory = pattern;
    fs::current_path(directory);
    // These globals outlive a test in the same process; without the reset a formula or an open
    // flag would leak into the next one.
    function_slots[0][0] = function_slots[1][0] = '\0';
    current_function = 0;
    derivation_kind[0] = derivation_kind[1] = derived_none; // as a new process starts
    browser_command[0] = '\0';
    graph_open[0] = graph_open[1] = 0;
    mouse_window_open = 0;
}

void FlowTest::TearDown() {
    close_main_window();
    if (xdg_changed) {
        // An unset variable comes back as empty, which the XDG specification treats like unset.
        for (int i = 0; i < 4; ++i) setenv(xdg_names[i], saved_xdg[i].c_str(), 1);
    }
    if (path_changed) setenv("PATH", saved_path.c_str(), 1);
    // The directory is left before it is removed. The error_code overload keeps a failed removal
    // from throwing.
    fs::current_path(saved_directory);
    std::error_code ignored;
    fs::remove_all(directory, ignored);
}

window_handle FlowTest::create_main_window() {
    main = create_window(main_window_class, "Quadrivex 1.1", style_overlapped, 0, 0, screen_width(),
                         screen_height(), {}, program_instance());
    return main;
}

window_handle FlowTest::start_main_window() {
    // The answer to the About box is queued before the window exists, because the box comes up
    // during start-up.
    ui_script script;
    script.dialog(dlg_about).press(id_ok);
    create_main_window();
    show_window(main, show_mode::maximised);
    process_events();
    return main;
}

void FlowTest::close_main_window() {
    // Makes a second call harmless, such as TearDown's after a test that has closed the window
    // itself.
    if (!is_window(main)) return;
    destroy_window(main);
    // The main window's destruction asked the loop to end; this returns at once and takes the
    // request back, so that the next loop runs.
    run_message_loop({}, {});
    main = {};
}

int FlowTest::run_with_driver(std::function<int()> loop, std::function<void()> body,
                              bool end_after) {
    static const char* name = register_test_class("Flow driver", driver_procedure);
    const window_handle w = create_window(name, "Driver", 0, 0, 0, 10, 10, {}, program_instance());
    // Filled before the timers start, so that the first tick finds the body.
    driver = {std::move(body), end_after};
    set_timer(w, body_timer, 10);
    set_timer(w, safety_timer, 10000);
    const int code = loop();
    destroy_window(w);
    // Releases whatever the body captured, which may refer to locals of the finished test.
    driver = {};
    return code;
}

int FlowTest::run_main_loop(std::function<void()> body, bool end_after_body) {
    const window_handle target = main;
    return run_with_driver(
        [target] { return run_message_loop(load_accelerators(accelerator_table_id), target); },
        std::move(body), end_after_body);
}

int FlowTest::run_win_main(std::function<void()> body, const char* command_line) {
    // The false leaves the ending to the body: it has to make WinMain return, or the safety timer
    // steps in.
    const int code = run_with_driver(
        [command_line] {
            return WinMain(program_instance(), instance_handle{}, command_line, show_mode::normal);
        },
        std::move(body), false);
    // WinMain creates the window itself, so the fixture learns its handle only afterwards; during
    // the body, main is not yet updated.
    main = main_window;
    return code;
}

void FlowTest::define(int k, const char* text) {
    // Writes the slot directly, without the dialog; current_function and derivation_kind stay as
    // they are.
    copy_text(function_slots[k], text_capacity, text);
}

std::string FlowTest::read_file(const char* name) const {
    std::ifstream in(directory / name, std::ios::binary);
    std::ostringstream bytes;
    // A file that failed to open supplies no characters, which gives the empty result.
    bytes << in.rdbuf();
    return bytes.str();
}

void FlowTest::write_file(const char* name, const std::string& bytes) const {
    // Allows names with folders, such as desktop/data/applications/browser.desktop. The name must
    // be relative: joining an absolute path would drop the temporary directory.
    fs::create_directories((directory / name).parent_path());
    std::ofstream(directory / name, std::ios::binary) << bytes;
}

void FlowTest::use_desktop_with_browser(bool with_browser) {
    // Saves on the first call only; a second call would otherwise save the test's own values as
    // the originals.
    if (!xdg_changed) {
        for (int i = 0; i < 4; ++i) saved_xdg[i] = environment(xdg_names[i]);
        xdg_changed = true;
    }
    const fs::path desktop = directory / "desktop";
    setenv("XDG_CONFIG_HOME", (desktop / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (desktop / "data").c_str(), 1);
    // The system's folders stay listed: they hold the MIME type database.
    setenv("XDG_DATA_DIRS", ((desktop / "none").string() + ":/usr/local/share:/usr/share").c_str(),
           1);
    // Points at a folder that is not created here, so that the machine's own default applications
    // do not count.
    setenv("XDG_CONFIG_DIRS", (desktop / "none").c_str(), 1);
    if (!with_browser) return;
    // The entry's name must match the file written below under the data folder's applications. Its
    // command, true, succeeds without opening anything.
    write_file("desktop/config/mimeapps.list",
               "[Default Applications]\ntext/html=browser.desktop;\n");
    write_file("desktop/data/applications/browser.desktop",
               "[Desktop Entry]\nType=Application\nName=Browser\nExec=true %u\n");
}

void FlowTest::use_search_path(const fs::path& folder) {
    if (!path_changed) {
        saved_path = environment("PATH");
        path_changed = true;
    }
    // The folder comes first, so a program installed there is found before a system one of the
    // same name.
    setenv("PATH", (directory / folder).string().append(":/usr/bin:/bin").c_str(), 1);
}

std::string FlowTest::install_program(const fs::path& name, const std::string& contents) {
    write_file(name.c_str(), contents);
    // A newly written file is not executable; this gives the owner read, write and execute rights,
    // and others none.
    fs::permissions(directory / name, fs::perms::owner_all);
    return (directory / name).string();
}
