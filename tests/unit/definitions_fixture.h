// What the tests of quadvx.def share: a fixture that runs each test in a fresh temporary
// directory with both function slots cleared (and comes back to the directory it started in),
// small file helpers, and a lowered resource limit to make a save fail.
#pragma once

#include "expr/function_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

inline std::string file_bytes(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const char* name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

// A 520-byte definitions file holding two texts.
inline std::string definitions(const std::string& f1, const std::string& f2) {
    std::string block(definitions_file_size, '\0');
    block.replace(0, f1.size(), f1);
    block.replace(text_capacity, f2.size(), f2);
    return block;
}

inline std::vector<std::string> directory_listing() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Lowers the soft limit of a resource; returns the limits before, for setrlimit to restore.
inline rlimit lowered(int resource, rlim_t soft) {
    rlimit before{};
    getrlimit(resource, &before);
    rlimit now = before;
    now.rlim_cur = soft;
    setrlimit(resource, &now);
    return before;
}

class ScratchDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        original_ = open(".", O_RDONLY | O_DIRECTORY);
        ASSERT_GE(original_, 0);
        std::string pattern = std::filesystem::temp_directory_path() / "quadrivex-store-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        ASSERT_EQ(chdir(directory_.c_str()), 0);
        std::memset(function_slots, 0, sizeof function_slots);
        current_function = 0;
    }
    void TearDown() override {
        EXPECT_EQ(fchdir(original_), 0);
        close(original_);
        std::filesystem::remove_all(directory_);
    }

    int original_ = -1;
    std::filesystem::path directory_;
};
