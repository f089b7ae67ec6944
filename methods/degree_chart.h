// The chart of the degree's reasons under the divided differences: for each order that the
// degree choice computed, the spread it weighed, on a logarithmic scale, and the rule that took
// the degree, in one line.
#pragma once

#include "methods/interpolation.h"

#include <string>
#include <vector>

struct DegreeBar {
    int order;
    double spread;     // the degree choice's spread of this order
    bool drawn;        // a finite spread above 0, which the logarithmic scale can show
    bool chosen;       // the order taken as the degree
    std::string label; // the spread as the table writes it
};

struct DegreeChart {
    std::vector<DegreeBar> bars;       // orders 1 .. orders
    int lowest_decade, highest_decade; // the scale: 10^lowest .. 10^highest holds every bar
    std::string rule;                  // why the degree is the one it is
};

DegreeChart degree_chart(const InterpolationDetails& details);
