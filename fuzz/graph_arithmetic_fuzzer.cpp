// Fuzz target "graph_arithmetic": any numbers through the graph windows' arithmetic.
//
// The input is read as, in order (missing bytes are zeros): the doubles x, y, s (scale) and q
// (quality), any bit pattern; the 16-bit client width w and height h, each taken as 0 .. 32767;
// the 16-bit mouse position mx, my; one byte of read-out decimals. The rules:
// - a read-out text always ends inside its 30 bytes, reads "(...)" and is at most 29 long;
// - graph_to_pixel stays within pixel_limit of the centre, and is trunc(s x) + w div 2 exactly
//   wherever that lies within the limit;
// - the sample loop's bound never passes w times the capped quality plus two, and the loop
//   itself starts at -w / (2s), never passes w / (2s) and stops within its bound; the batches
//   of the evaluation pool hold the same x to the bit.
#include "fuzz/fuzz_check.h"
#include "graphs/graph_mapping.h"
#include "graphs/readout_format.h"
#include "graphs/sample_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Numbers {
    double x = 0, y = 0, s = 0, q = 0;
    std::uint16_t w = 0, h = 0;
    std::int16_t mx = 0, my = 0;
    std::uint8_t decimals = 0;
};

Numbers read_numbers(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[4 * 8 + 4 * 2 + 1] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    Numbers n;
    std::memcpy(&n.x, bytes, 8);
    std::memcpy(&n.y, bytes + 8, 8);
    std::memcpy(&n.s, bytes + 16, 8);
    std::memcpy(&n.q, bytes + 24, 8);
    std::memcpy(&n.w, bytes + 32, 2);
    std::memcpy(&n.h, bytes + 34, 2);
    std::memcpy(&n.mx, bytes + 36, 2);
    std::memcpy(&n.my, bytes + 38, 2);
    n.decimals = bytes[40];
    n.w &= 0x7FFF;
    n.h &= 0x7FFF;
    return n;
}

void check_readout(double x, double y, int decimals) {
    char text[readout_text_capacity + 1];
    std::memset(text, 'Z', sizeof text);
    format_readout(*reinterpret_cast<char(*)[readout_text_capacity]>(text), x, y, decimals);
    const std::size_t length = strnlen(text, readout_text_capacity);
    fuzz_require(length < readout_text_capacity, "read-out of %a, %a not terminated", x, y);
    fuzz_require(text[readout_text_capacity] == 'Z', "read-out wrote past its 30 bytes");
    fuzz_require(length >= 5 && text[0] == '(' && text[length - 1] == ')',
                 "read-out \"%s\" of %a, %a is not (x,y)", text, x, y);
}

void check_pixel(double x, double y, int w, int h, double s) {
    const PixelPoint p = graph_to_pixel(x, y, w, h, s);
    fuzz_require(std::abs(p.x - w / 2) <= pixel_limit && std::abs(h / 2 - p.y) <= pixel_limit,
                 "pixel (%d, %d) of %a, %a at %a lies beyond the limit", p.x, p.y, x, y, s);
    const double t = std::trunc(s * x);
    if (std::fabs(t) < pixel_limit)
        fuzz_require(p.x == int(t) + w / 2, "pixel column %d of %a at %a is not trunc(s x) + w/2",
                     p.x, x, s);
}

// The batches that the pool evaluates hold the running sum's x to the bit.
void check_batches(const SampleLoop& loop, const std::vector<double>& serial) {
    std::size_t i = 0;
    SampleCursor cursor(loop);
    for (SampleBatch batch; cursor.fill(batch);) {
        complete_samples(loop, batch);
        for (std::size_t j = 0; j < batch.n; ++j, ++i)
            fuzz_require(i < serial.size() && std::memcmp(&batch.x[j], &serial[i], 8) == 0,
                         "batched sample %zu is not the running sum's", i);
    }
    fuzz_require(i == serial.size(), "%zu batched samples, %zu in the loop", i, serial.size());
}

void check_sample_loop(int w, double s, double q) {
    const SampleLoop loop = sample_loop(w, s, q);
    const double per_column = std::min(q, max_samples_per_column);
    fuzz_require(loop.bound >= 0 && (loop.bound == 0 || loop.bound <= w * per_column + 2),
                 "bound %lld for w %d and quality %a", loop.bound, w, q);
    if (loop.bound > 200000) return; // each loop below stays quick
    long long samples = 0;
    bool inside = true;
    double first = 0;
    std::vector<double> serial;
    for_each_sample(loop, [&](double x) {
        if (samples++ == 0) first = x;
        inside = inside && x <= loop.last;
        serial.push_back(x);
    });
    check_batches(loop, serial);
    fuzz_require(samples <= loop.bound && inside, "loop of %lld samples for bound %lld", samples,
                 loop.bound);
    if (samples > 0)
        fuzz_require(first == -w / (s * 2), "first sample %a, not -w/(2s) for w %d, s %a", first, w,
                     s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Numbers n = read_numbers(data, size);
    check_readout(n.x, n.y, n.decimals);
    check_pixel(n.x, n.y, n.w, n.h, n.s);
    if (n.s > 0) {
        const GraphPoint g = pixel_to_graph(n.mx, n.my, n.w, n.h, n.s);
        check_readout(g.x, g.y, n.decimals);
    }
    check_sample_loop(n.w, n.s, n.q);
    return 0;
}
