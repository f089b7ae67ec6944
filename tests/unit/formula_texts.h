// Formula texts and points that the evaluation tests share: awkward points, texts chosen for
// their values, errors and non-formulas, and a generator of formulas and token soup.
#pragma once

#include <cstddef>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

const std::vector<double> awkward_points = {
    0,
    -0.0,
    1,
    -1,
    2,
    -2,
    0.5,
    -3.5,
    3.141592653589793,
    1.5707963267948966,
    10,
    400,
    -400,
    1e300,
    -1e308,
    5e-324,
    -1e-310,
    inf,
    -inf,
    nan,
    -nan,
};
const std::vector<double> few_points = {0, -0.0, 1, -2.5, 1e300, inf, nan};

class TextMaker {
public:
    explicit TextMaker(unsigned seed) : random_(seed) {}

    // A formula of the language, of nesting depth at most `depth`, with blanks here and there.
    std::string formula(int depth) { return expr(depth); }

    // Token texts and stray characters in any order: mostly not formulas.
    std::string token_soup(int count) {
        static const char* const pieces[] = {
            "x",   "y",   "pi", "0",    "1",  "2", "0.5", ".5", "1.",    "10", "400", "sin", "cos",
            "tan", "log", "ln", "sqr",  "+",  "-", "*",   "/",  "**",    "(",  ")",   " ",   "- ",
            "$",   "e",   "--", "sqrt", "co", ".", "\t",  "\n", "1.2.3", "X",  "SIN",
        };
        std::string text;
        for (int i = 0; i < count; ++i) text += pieces[pick(std::size(pieces))];
        return text;
    }

private:
    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    bool chance(int percent) { return pick(100) < std::size_t(percent); }
    std::string blank() { return chance(15) ? " " : ""; }

    std::string expr(int depth) {
        std::string text = term(depth);
        while (depth > 0 && chance(35))
            text += blank() + (chance(50) ? "+" : "-") + blank() + term(depth - 1);
        return text;
    }
    std::string term(int depth) {
        std::string text = power(depth);
        while (depth > 0 && chance(35))
            text += blank() + (chance(50) ? "*" : "/") + blank() + power(depth - 1);
        return text;
    }
    std::string power(int depth) {
        std::string text = factor(depth);
        while (depth > 0 && chance(20)) text += "**" + factor(depth - 1);
        return text;
    }
    std::string factor(int depth) {
        static const char* const names[] = {"sin", "cos", "tan", "log", "ln", "sqr"};
        if (depth <= 0) return atom();
        switch (pick(6)) {
        case 0:
            return (chance(50) ? "-" : "+") + std::string(chance(30) ? " " : "") +
                   factor(depth - 1);
        case 1: return std::string(names[pick(6)]) + "(" + expr(depth - 1) + ")";
        case 2: return std::string(names[pick(6)]) + blank() + atom();
        case 3: return "(" + expr(depth - 1) + ")";
        default: return atom();
        }
    }
    std::string atom() {
        static const char* const atoms[] = {"x",   "y",  "pi", "0",   "1",   "2",   "3",  "0.5",
                                            ".25", "1.", "10", "400", "007", "3.7", "0.0"};
        return atoms[pick(std::size(atoms))];
    }

    std::mt19937 random_;
};

// Values, constant parts, signs and associativity; domain errors, constant or not, and their
// order; texts that are not formulas, where the steps before the error still run.
const char* const chosen_texts[] = {
    "2**3**2",
    "-2**2",
    "-x**2",
    "0-x**2",
    "+-+-x",
    "x- -1",
    "2*pi*x/(1+3)",
    "x/4",
    "x/3",
    "x/0.5",
    "x/-0.25",
    "-x/2**1023",
    "x/2**-1022",
    "x/2**-1074",
    "x*y-y/(1+x*x)",
    "sin(x)*cos(x)+x**2/3",
    "sqr(x)*ln(x)+log(x)/(x+1)",
    "x**2.5",
    "log10",
    "sin pi",
    "ln pi",
    "sqr pi",
    "-(-(-(x)))",
    "x",
    "y",
    "pi",
    "2",
    "-0",
    "+0",
    "-0*x",
    "0*-1",
    ("+2*x**10 -3*x**9 +1.5*x**8 -0.25*x**7 +4*x**6 -1*x**5 +0.75*x**4 -2*x**3 +3*x**2 "
     "-5*x +0.5"),
    // domain errors, constant or not, and their order
    "1/0",
    "0/0",
    "x/0",
    "x/-0",
    "x/(0*-1)",
    "1/x",
    "x/(x-x)",
    "(-8)**(1/3)",
    "(-8)**x",
    "x**0.5",
    "0**0",
    "0**-1",
    "0**x",
    "x**0",
    "x**-1",
    "10**400",
    "10**x",
    "x**400",
    "(-10)**401",
    "(-10)**x",
    "10**-400",
    "log(0)",
    "log x",
    "log(-x)",
    "ln 0",
    "ln y",
    "sqr(-0.0001)",
    "sqr x",
    "sqr(-x)",
    "log(0)+1/0",
    "1/0+log(0)",
    "1/x+log(0)",
    "log(x)+1/0",
    "sqr(x)*ln(x)",
    "x+1/0",
    "ln(x)*(1/0)",
    "tan(x)",
    "sin(1/x)",
    "x**y",
    "y**x",
    "(x-1)**(y/2)",
    // not formulas: the steps before the error still run
    "",
    "   ",
    "2x",
    "xy",
    "2pi",
    "(x)(y)",
    "sin -x",
    "x )",
    "(x",
    "x+",
    "sqrt(x)",
    "x--1",
    "1e3",
    ".",
    "2 $",
    "x^2",
    "1/0 2",
    "log(0) 2",
    "1/x 2",
    "log(x) 2",
    "1/x $",
    "ln(x) $",
    "x/0 2",
    "1/x+",
    "cox",
    "si",
};

} // namespace
