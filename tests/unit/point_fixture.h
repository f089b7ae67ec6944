// Fills the work table from a short list of points, for the tests of the methods.
#pragma once

#include "methods/data_points.h"

#include <initializer_list>
#include <utility>

struct Points {
    std::initializer_list<double> x;
    std::initializer_list<double> y;
};

// Puts the points into the work table and returns their number.
inline int load_points(const Points& points) {
    int i = 0;
    for (double v : points.x) point_table.x[i++] = v;
    i = 0;
    for (double v : points.y) point_table.y[i++] = v;
    point_table.last = i - 1;
    return i;
}
