// The formulas that the evaluation benchmarks time, each in our language, in the syntax of the
// two expression libraries measured beside it, and as native C++.
#pragma once

#include "bench/native_formulas.h"

struct BenchmarkFormula {
    const char* name;     // the benchmark's name
    const char* text;     // our formula language
    const char* muparser; // the same formula for muparser
    const char* fparser;  // and for fparser
    bool (*native)(double x, double y, double& r);
};

inline constexpr BenchmarkFormula benchmark_formulas[] = {
    {"trigonometry", "sin(x)*cos(x)+x**2/3", "sin(x)*cos(x)+x^2/3", "sin(x)*cos(x)+x^2/3",
     native::trigonometry},
    {"polynomial",
     "+2*x**10 -3*x**9 +1.5*x**8 -0.25*x**7 +4*x**6 -1*x**5 +0.75*x**4 -2*x**3 +3*x**2 -5*x +0.5",
     "2*x^10 -3*x^9 +1.5*x^8 -0.25*x^7 +4*x^6 -1*x^5 +0.75*x^4 -2*x^3 +3*x^2 -5*x +0.5",
     "2*x^10 -3*x^9 +1.5*x^8 -0.25*x^7 +4*x^6 -1*x^5 +0.75*x^4 -2*x^3 +3*x^2 -5*x +0.5",
     native::polynomial},
    {"logarithms", "sqr(x)*ln(x)+log(x)/(x+1)", "sqrt(x)*ln(x)+log10(x)/(x+1)",
     "sqrt(x)*log(x)+log10(x)/(x+1)", native::logarithms},
    {"power", "x**2.5", "x^2.5", "x^2.5", native::power_of_x},
    {"constants", "2*pi*x/(1+3)", "2*_pi*x/(1+3)", "2*pi*x/(1+3)", native::constants},
    {"two_variables", "x*y-y/(1+x*x)", "x*y-y/(1+x*x)", "x*y-y/(1+x*x)", native::two_variables},
};
