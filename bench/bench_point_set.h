// The points every evaluation benchmark evaluates per iteration, the desktop's and the web
// page's alike.
#pragma once

#include <array>

inline constexpr int bench_point_count = 256;

struct BenchPoints {
    std::array<double, bench_point_count> x, y;
    BenchPoints() {
        for (int i = 0; i < bench_point_count;
             ++i) { // x positive, so that every formula is defined
            x[i] = 0.05 + 3.95 * i / bench_point_count;
            y[i] = 1.5 - 0.75 * i / bench_point_count;
        }
    }
};
inline const BenchPoints bench_points;
