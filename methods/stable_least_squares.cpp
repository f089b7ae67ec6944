// Householder least squares on shifted and scaled abscissas.
#include "methods/stable_least_squares.h"

#include <cmath>

namespace {

constexpr int most_columns = 3;

// The design matrix A (columns 1, u, u^2) and the right-hand side, reduced in place.
struct Reduction {
    long double a[most_columns][point_table_size];
    long double b[point_table_size];
};

// The mean, corrected once by the mean of the residuals so that it keeps its last digits.
long double mean_of(const long double* t, int n) {
    long double sum = 0.0L;
    for (int i = 0; i < n; ++i) sum += t[i];
    long double mean = sum / n;
    long double rest = 0.0L;
    for (int i = 0; i < n; ++i) rest += t[i] - mean;
    return mean + rest / n;
}

// Reflects rows j .. n-1 so that column j is zero below its diagonal; false when the column
// is already zero there (the points do not fix that coefficient).
bool reflect(Reduction& r, int n, int columns, int j) {
    long double below = 0.0L;
    for (int i = j + 1; i < n; ++i) below += r.a[j][i] * r.a[j][i];
    const long double norm = std::sqrt(r.a[j][j] * r.a[j][j] + below);
    if (!(norm > 0.0L)) return false;
    const long double alpha = r.a[j][j] > 0 ? -norm : norm;
    // v = column j below the diagonal with a[j][j] - alpha on top; H = I - 2 v v' / v'v
    const long double top = r.a[j][j] - alpha;
    const long double vv = top * top + below;
    auto apply = [&](long double* column) {
        long double dot = top * column[j];
        for (int i = j + 1; i < n; ++i) dot += r.a[j][i] * column[i];
        const long double f = 2.0L * dot / vv;
        column[j] -= f * top;
        for (int i = j + 1; i < n; ++i) column[i] -= f * r.a[j][i];
    };
    for (int k = j + 1; k < columns; ++k) apply(r.a[k]);
    apply(r.b);
    r.a[j][j] = alpha; // the diagonal of R; the entries below it still hold v
    return true;
}

// The coefficients in powers of u = (t - mean) / scale turned into powers of t.
void powers_of_t(StablePolynomial& fit, const long double* cu, int degree, long double mean,
                 long double scale) {
    const long double m = mean / scale;
    if (degree == 1) {
        fit.c[0] = cu[0] - cu[1] * m;
        fit.c[1] = cu[1] / scale;
        fit.c[2] = 0.0L;
        return;
    }
    fit.c[0] = cu[0] - cu[1] * m + cu[2] * m * m;
    fit.c[1] = (cu[1] - 2.0L * cu[2] * m) / scale;
    fit.c[2] = cu[2] / (scale * scale);
}

} // namespace

bool fit_stable_polynomial(const long double* t, const long double* v, int n, int degree,
                           StablePolynomial& fit) {
    const int columns = degree + 1;
    if (degree < 1 || degree > 2 || n < columns || n > point_table_size) return false;
    const long double mean = mean_of(t, n);
    long double scale = 0.0L;
    for (int i = 0; i < n; ++i) scale = std::fmax(scale, std::fabs(t[i] - mean));
    if (!std::isfinite(scale) || !(scale > 0.0L)) return false;
    static Reduction r;
    static long double u[point_table_size];
    for (int i = 0; i < n; ++i) {
        u[i] = (t[i] - mean) / scale;
        r.a[0][i] = 1.0L;
        r.a[1][i] = u[i];
        r.a[2][i] = u[i] * u[i];
        r.b[i] = v[i];
        if (!std::isfinite(v[i])) return false;
    }
    for (int j = 0; j < columns; ++j)
        if (!reflect(r, n, columns, j)) return false;
    long double cu[most_columns] = {};
    for (int j = columns - 1; j >= 0; --j) {
        long double s = r.b[j];
        for (int k = j + 1; k < columns; ++k) s -= r.a[k][j] * cu[k];
        cu[j] = s / r.a[j][j];
    }
    for (int i = 0; i < n; ++i)
        fit.value[i] = cu[0] + u[i] * (cu[1] + (degree == 2 ? u[i] * cu[2] : 0.0L));
    powers_of_t(fit, cu, degree, mean, scale);
    return true;
}
