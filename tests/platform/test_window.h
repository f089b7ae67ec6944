// A small window class of the tests' own: it records every message it receives and paints
// with whatever the test asks.
#pragma once

#include "platform/draw.h"
#include "platform/messages.h"
#include "platform/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

struct received_message {
    window_handle window;
    std::uint32_t message;
    std::uint16_t word;
    std::int32_t long_param;
};

inline std::vector<received_message>& received() {
    static std::vector<received_message> list;
    return list;
}

// How the test window paints; empty paints nothing but the erase.
inline std::function<void(window_handle, context_handle)>& test_painter() {
    static std::function<void(window_handle, context_handle)> paint;
    return paint;
}

// What the test window does on msg_create; it answers the function's result.
inline std::function<std::int32_t(window_handle)>& test_creator() {
    static std::function<std::int32_t(window_handle)> create;
    return create;
}

// Called for every message the test window receives, after it is recorded.
inline std::function<void(window_handle, std::uint32_t, std::uint16_t)>& test_on_message() {
    static std::function<void(window_handle, std::uint32_t, std::uint16_t)> hook;
    return hook;
}

inline std::int32_t test_window_procedure(window_handle w, std::uint32_t message,
                                          std::uint16_t word, std::int32_t long_param) {
    received().push_back({w, message, word, long_param});
    if (test_on_message()) test_on_message()(w, message, word);
    if (message == msg_create && test_creator()) return test_creator()(w);
    if (message == msg_paint) {
        context_handle dc = begin_paint(w);
        if (test_painter()) test_painter()(w, dc);
        end_paint(w, dc);
        return 0;
    }
    return default_window_procedure(w, message, word, long_param);
}

inline const char* test_class() {
    static const bool registered = register_class({"Test window",
                                                   test_window_procedure,
                                                   {},
                                                   load_cursor(cursor_shape::cross),
                                                   get_stock_brush(stock_brush::white),
                                                   0});
    (void)registered;
    return "Test window";
}

inline int count_of(std::uint32_t message, window_handle w = {}) {
    return int(std::count_if(received().begin(), received().end(), [&](const received_message& m) {
        return m.message == message && (!w || m.window == w);
    }));
}

// Opens test windows and destroys them again after each test.
class window_fixture : public ::testing::Test {
protected:
    void SetUp() override {
        received().clear();
        test_painter() = nullptr;
        test_creator() = nullptr;
        test_on_message() = nullptr;
    }
    void TearDown() override {
        test_on_message() = nullptr;
        for (window_handle w : opened_) destroy_window(w);
        test_painter() = nullptr;
        test_creator() = nullptr;
    }
    window_handle open(int width = 200, int height = 100, window_handle owner = {},
                       unsigned style = style_overlapped | style_visible) {
        window_handle w = create_window(test_class(), "Test", style, 10, 10, width, height, owner,
                                        program_instance_for_tests());
        opened_.push_back(w);
        return w;
    }
    static instance_handle program_instance_for_tests() { return instance_handle{1}; }

private:
    std::vector<window_handle> opened_;
};
