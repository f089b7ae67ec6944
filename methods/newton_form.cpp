// The text of the Newton form.
#include "methods/newton_form.h"

#include "methods/result_texts.h"
#include "methods/strip_zeros.h"

#include <cstring>

namespace {

// The product of the factors so far. Only its first 499 characters can ever be written, so the
// text is kept that far and its full length counted.
struct FactorProduct {
    char text[newton_text_capacity];
    std::size_t length;
};

void append_factor(FactorProduct& product, double xt) {
    char factor[number_text_capacity + 8];
    if (xt == 0.0) {
        copy_text(factor, "(x)");
    } else {
        char shift[number_text_capacity];
        strip_zeros(shift, NumberStyle::sign, -xt);
        format_text(factor, sizeof factor, "(x%s)", shift);
    }
    product.length += std::strlen(factor);
    append_text(product.text, factor);
}

// Appends coefficient and product as one term when the whole text stays within 499 characters.
void append_term(char (&text)[newton_text_capacity], const char* coefficient,
                 const FactorProduct& product) {
    std::size_t used = std::strlen(text);
    const char* joint = used > 0 ? " + " : "";
    std::size_t term = std::strlen(joint) + std::strlen(coefficient) + product.length;
    if (used + term >= newton_text_capacity) return;
    append_text(text, joint);
    append_text(text, coefficient);
    append_text(text, product.text);
}

} // namespace

void write_newton_text(const NewtonPolynomial& polynomial) {
    write_newton_form(newton_text, polynomial, polynomial.degree);
}

void write_newton_form(char (&text)[newton_text_capacity], const NewtonPolynomial& polynomial,
                       int order) {
    text[0] = '\0';
    if (polynomial.y0 != 0.0) strip_zeros(text, NumberStyle::plain, polynomial.y0);
    FactorProduct product{{}, 0};
    for (int t = 1; t <= order && t <= polynomial.degree; ++t) {
        append_factor(product, polynomial.x[t - 1]);
        double ct = polynomial.c[t];
        if (ct == 0.0) continue;
        char coefficient[number_text_capacity] = "";
        if (ct != 1.0) strip_zeros(coefficient, NumberStyle::plain, ct);
        append_term(text, coefficient, product);
    }
    if (text[0] == '\0') copy_text(text, "0");
}

double newton_partial_sum(const NewtonPolynomial& polynomial, int order, double x) {
    double sum = polynomial.y0;
    double product = 1.0;
    for (int t = 1; t <= order && t <= polynomial.degree; ++t) {
        product *= x - polynomial.x[t - 1];
        if (polynomial.c[t] != 0.0) sum += polynomial.c[t] * product;
    }
    return sum;
}
