// The data points of interpolation and approximation.
//
// Points reach a method through one work table, PointTable, whichever way they were entered:
// typed, clicked, sampled from the current function, or reused from a function's saved set.
// Every function keeps the last points entered for it in entry_points, so that its graph window
// can draw them and derive the function again after one of them was dragged.
#pragma once

#include <cstdint>

// Room of the work table: the most points an approximation accepts.
inline constexpr int point_table_size = 260;
// Room of a function's saved set.
inline constexpr int saved_points_size = 100;

// The points handed to an interpolation or a fit.
struct PointTable {
    double x[point_table_size];
    double y[point_table_size]; // interpolation overwrites these with divided differences
    double last;                // index of the last point, a whole number
};

// The last points entered for one function.
struct EntryPoints {
    double x[saved_points_size];
    double y[saved_points_size];
    double last; // index of the last saved point; -1 when there are none
};

// How a function's text was last produced, so that a dragged point can derive it again.
enum DerivationKind : std::int16_t {
    derived_none = 0,
    derived_interpolation = 1,
    derived_straight_line = 2,
    derived_rational = 3,
    derived_parabola = 4,
    derived_exponential = 5,
    derived_power = 6,
};

// The work table of every interpolation, fit and re-derivation.
extern PointTable point_table;
// The saved points of f1 (index 0) and f2 (index 1).
extern EntryPoints entry_points[2];
// How f1 and f2 were last derived; a DerivationKind value.
extern std::int16_t derivation_kind[2];
// 1 when new interpolation points are typed, 0 when they are clicked in the mouse window.
extern std::int16_t points_from_keyboard;
// Non-zero when the graph windows mark the entry points; the point-count dialogs also store in
// it which saved set they reused (1 f1, 2 f2) or 0 for new points.
extern std::int16_t view_entry_points;

// Start values: no saved points for either function, neither derived by a method, points typed,
// marks hidden.
void set_data_point_start_values();

// Number of points in the work table: the integer part of its last index, plus 1.
int point_count();

// Stores a typed or clicked point as point i of the work table and of function k's saved set.
// A saved set keeps the first 100 points; later points go to the work table only.
void store_entry_point(int i, double x, double y, std::int16_t k);

// The one test of "two points share an x" that every method and entry uses: true when x equals
// one of xs[0 .. count - 1] other than xs[skip] (none skipped when skip is -1). A NaN shares
// its x with nothing.
bool shares_an_x(const double* xs, int count, double x, int skip = -1);
// True when two of xs[0 .. count - 1] are equal.
bool any_shared_x(const double* xs, int count);

// True when point i of the work table shares its x with one of the points 0 .. i - 1.
bool repeats_an_x(int i);

// Takes point i back after it was refused: function k's saved set ends at point i - 1.
void take_back_entry_point(int i, std::int16_t k);

// Index of a saved set's last point as a whole number kept inside the set's room; -1 for none.
int saved_last(const EntryPoints& set);

// Copies function from's saved set into function to's, which is independent of it afterwards.
void copy_saved_points(std::int16_t from, std::int16_t to);

// Copies function k's saved set into the work table and returns the y of its point 0.
double load_saved_points(std::int16_t k);
// The same for any set of points.
double load_point_set(const EntryPoints& set);
