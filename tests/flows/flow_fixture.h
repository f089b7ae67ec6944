// The fixture of the flow tests: the program's real main window on the offscreen platform, in a
// temporary current directory, with helpers to run the main loop, to check the message boxes
// the program shows, and a plain window that counts its paints.
#pragma once

#include "platform/handles.h"
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the main window as WinMain does; the test's script answers its start-up About box.
    window_handle create_main_window();
    // Creates the main window, answering the start-up About box with OK, and shows it maximised.
    window_handle start_main_window();
    // Destroys the main window (which asks the loop to end) and takes that request back.
    void close_main_window();

    // Runs the program's main loop with its accelerators. body runs inside it once the main
    // window is shown; the loop then ends, unless end_after_body is false, in which case the
    // body (or what it starts) must end it. Returns the loop's exit code, or -1 when it did
    // not end within ten seconds.
    int run_main_loop(std::function<void()> body, bool end_after_body = true);
    // Calls WinMain as the program's main() does, with body running as in run_main_loop.
    int run_win_main(std::function<void()> body, const char* command_line = "");

    // Puts text into function slot k.
    static void define(int k, const char* text);
    // The file's bytes in the temporary directory, empty when it does not exist.
    std::string read_file(const char* name) const;
    void write_file(const char* name, const std::string& bytes) const;

    // A desktop whose XDG folders name /usr/bin/true as the program for HTML pages, or name
    // none; the earlier environment comes back at TearDown.
    void use_desktop_with_browser(bool with_browser);
    // A search path of folder (in the temporary directory), /usr/bin and /bin, in this order;
    // the earlier search path comes back at TearDown.
    void use_search_path(const std::filesystem::path& folder);
    // Writes an executable file at name in the temporary directory; returns its full path.
    std::string install_program(const std::filesystem::path& name, const std::string& contents);

    std::filesystem::path directory; // the current directory during the test
    window_handle main;

private:
    int run_with_driver(std::function<int()> loop, std::function<void()> body, bool end_after);
    std::filesystem::path saved_directory;
    std::string saved_xdg[4];
    bool xdg_changed = false;
    std::string saved_path;
    bool path_changed = false;
};

// A message box of the program: the exclamation icon, one OK button, and owned by owner.
void expect_warning_box(const recorded_message_box& box, window_handle owner,
                        code_location at = code_location::current());

// All pixels of a window's client, row by row.
std::vector<colour> picture_of(window_handle window);
// The number of pixels of this colour in the whole client.
int count_of(window_handle window, colour c);

// A plain window class of the tests that counts its paints: in the role of a graph window where a
// test asks only whether it was repainted, or of any other window.
window_handle open_stand_in_window(window_handle owner);
int paints_of(window_handle window);
