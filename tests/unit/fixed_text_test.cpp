// The bounded copies into fixed text buffers: copying, appending and formatting cut what does
// not fit and never write past the buffer.
#include "base/fixed_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The size is the capacity passed to copy_text and counts the terminator, so at most size - 1
// characters are expected back.
struct CopyCase {
    const char* src;
    std::size_t size;
    const char* expected;
};

TEST(FixedText, CopyCutsToFitAndTerminates) {
    const CopyCase cases[] = {
        {"abc", 8, "abc"}, {"abcdef", 4, "abc"}, {"", 4, ""}, {nullptr, 4, ""}, {"x", 1, ""},
    };
    for (const auto& c : cases) {
        char buf[16];
        // The buffer is larger than the sizes tried, so buf[c.size] is a guard byte: "abcdef" with
        // size 4 fills indexes 0 to 3, and index 4 must still hold '#'.
        std::memset(buf, '#', sizeof buf);
        std::size_t n = copy_text(buf, c.size, c.src);
        EXPECT_STREQ(buf, c.expected) << "size " << c.size;
        EXPECT_EQ(n, std::strlen(c.expected));
        EXPECT_EQ(buf[c.size], '#') << "wrote past the buffer";
    }
}

TEST(FixedText, LongTextFillsA260ByteSlotWith259Characters) {
    std::string long_text(400, 'x');
    char slot[text_capacity];
    EXPECT_EQ(copy_text(slot, long_text.c_str()), 259u);
    EXPECT_EQ(std::strlen(slot), 259u);
}

TEST(FixedText, AppendAndFormatStayInside) {
    char buf[8] = "ab";
    // Of 2 + 8 characters only 7 fit beside the terminator, and the result is the whole length,
    // not the number added.
    EXPECT_EQ(append_text(buf, "cdefghij"), 7u);
    EXPECT_STREQ(buf, "abcdefg");
    // No NUL lies within the four bytes, so the search for the end must stop at the capacity. The
    // terminator then takes the place of 'd'.
    char unterminated[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(append_text(unterminated, "x"), 3u);
    EXPECT_STREQ(unterminated, "abc");
    char num[6];
    // The full text 123.456 has 7 characters; the result counts the 5 stored, where snprintf would
    // return 7.
    EXPECT_EQ(format_text(num, sizeof num, "%.3f", 123.456), 5u);
    EXPECT_STREQ(num, "123.4");
}

} // namespace
