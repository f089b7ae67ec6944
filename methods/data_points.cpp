// The work table, the saved sets and the operations that move points between them.
#include "methods/data_points.h"

#include <algorithm>
#include <cmath>

// Typed or clicked points are written to the work table and a function's saved set together, and
// load_point_set later refills the table from a set. Both hold the index of their last point as a
// double, which point_count and saved_last turn into a bounded whole number before it serves as a
// count or loop limit.
PointTable point_table;
EntryPoints entry_points[2] = {{{}, {}, -1.0}, {{}, {}, -1.0}};
std::int16_t derivation_kind[2];
std::int16_t points_from_keyboard = 1;
std::int16_t view_entry_points;

void set_data_point_start_values() {
    entry_points[0].last = -1.0;
    entry_points[1].last = -1.0;
    derivation_kind[0] = derivation_kind[1] = derived_none;
    points_from_keyboard = 1;
    view_entry_points = 0;
}

// A last of 4.7 gives 5 points; 259 or more gives 260, so no value too large for int is ever cast.
int point_count() {
    double last = point_table.last;
    if (!(last >= 0.0)) return 0; // negative or not a number: no points
    if (last >= point_table_size - 1) return point_table_size;
    return static_cast<int>(last) + 1;
}

void store_entry_point(int i, double x, double y, std::int16_t k) {
    if (i < 0 || i >= point_table_size) return;
    point_table.x[i] = x;
    point_table.y[i] = y;
    if (i >= saved_points_size) return; // the saved set already holds its first 100 points
    entry_points[k].x[i] = x;
    entry_points[k].y[i] = y;
    // Storing point 0 sets last to 0, which drops the rest of an older set.
    entry_points[k].last = i;
}

bool shares_an_x(const double* xs, int count, double x, int skip) {
    for (int j = 0; j < count; ++j)
        if (j != skip && xs[j] == x) return true;
    return false;
}

bool any_shared_x(const double* xs, int count) {
    for (int i = 1; i < count; ++i)
        if (shares_an_x(xs, i, xs[i])) return true;
    return false;
}

bool repeats_an_x(int i) {
    return shares_an_x(point_table.x, std::min(i, point_table_size), point_table.x[i]);
}

// Taking back point 0 leaves -1, an empty set. Points after 100 leave the set alone, since it
// never received them.
void take_back_entry_point(int i, std::int16_t k) {
    if (i <= saved_points_size) entry_points[k].last = i - 1;
}

int saved_last(const EntryPoints& set) {
    if (!(set.last >= 0.0)) return -1;
    if (set.last >= saved_points_size - 1) return saved_points_size - 1;
    return static_cast<int>(set.last);
}

void copy_saved_points(std::int16_t from, std::int16_t to) {
    const EntryPoints& source = entry_points[from];
    EntryPoints& target = entry_points[to];
    int last = saved_last(source);
    for (int i = 0; i <= last; ++i) {
        target.x[i] = source.x[i];
        target.y[i] = source.y[i];
    }
    target.last = source.last;
}

double load_saved_points(std::int16_t k) {
    return load_point_set(entry_points[k]);
}

// An empty set copies no points and returns 0.0, but its last is still handed over, so point_count
// then gives 0.
double load_point_set(const EntryPoints& set) {
    int last = saved_last(set);
    for (int i = 0; i <= last; ++i) {
        point_table.x[i] = set.x[i];
        point_table.y[i] = set.y[i];
    }
    point_table.last = set.last;
    return last >= 0 ? set.y[0] : 0.0;
}
