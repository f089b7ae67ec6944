// Householder least squares on shifted and scaled abscissas.
#include "methods/stable_least_squares.h"

namespace {

constexpr int most_columns = 3;

// The design matrix A (columns 1, u, u^2) and the right-hand side, reduced in place.
struct Reduction {
    DoubleDouble a[most_columns][point_table_size];
    DoubleDouble b[point_table_size];
};

// The mean, corrected once by the mean of the residuals so that it keeps its last digits.
DoubleDouble mean_of(const DoubleDouble* t, int n) {
    DoubleDouble sum = 0.0;
    for (int i = 0; i < n; ++i) sum += t[i];
    const DoubleDouble mean = sum / DoubleDouble(n);
    DoubleDouble rest = 0.0;
    for (int i = 0; i < n; ++i) rest += t[i] - mean;
    return mean + rest / DoubleDouble(n);
}

// Reflects rows j .. n-1 so that column j is zero below its diagonal; false when the column
// is already zero there (the points do not fix that coefficient).
bool reflect(Reduction& r, int n, int columns, int j) {
    DoubleDouble below = 0.0;
    for (int i = j + 1; i < n; ++i) below += r.a[j][i] * r.a[j][i];
    const DoubleDouble norm = square_root(r.a[j][j] * r.a[j][j] + below);
    if (!(norm > 0.0)) return false;
    const DoubleDouble alpha = r.a[j][j] > 0.0 ? -norm : norm;
    // v = column j below the diagonal with a[j][j] - alpha on top; H = I - 2 v v' / v'v
    const DoubleDouble top = r.a[j][j] - alpha;
    const DoubleDouble vv = top * top + below;
    auto apply = [&](DoubleDouble* column) {
        DoubleDouble dot = top * column[j];
        for (int i = j + 1; i < n; ++i) dot += r.a[j][i] * column[i];
        const DoubleDouble f = DoubleDouble(2.0) * dot / vv;
        column[j] -= f * top;
        for (int i = j + 1; i < n; ++i) column[i] -= f * r.a[j][i];
    };
    for (int k = j + 1; k < columns; ++k) apply(r.a[k]);
    apply(r.b);
    r.a[j][j] = alpha; // the diagonal of R; the entries below it still hold v
    return true;
}

// The coefficients in powers of u = (t - mean) / scale turned into powers of t, then of the
// unscaled t and v: t was scaled by 2^et and v by 2^ev.
void powers_of_t(StablePolynomial& fit, const DoubleDouble* cu, int degree,
                 const DoubleDouble& mean, const DoubleDouble& scale, int et, int ev) {
    const DoubleDouble m = mean / scale;
    if (degree == 1) {
        fit.c[0] = cu[0] - cu[1] * m;
        fit.c[1] = cu[1] / scale;
        fit.c[2] = 0.0;
    } else {
        fit.c[0] = cu[0] - cu[1] * m + cu[2] * m * m;
        fit.c[1] = (cu[1] - DoubleDouble(2.0) * cu[2] * m) / scale;
        fit.c[2] = cu[2] / (scale * scale);
    }
    for (int k = 0; k < most_columns; ++k) fit.c[k] = scale_by_power_of_two(fit.c[k], k * et - ev);
}

bool all_finite(const DoubleDouble* values, int n) {
    for (int i = 0; i < n; ++i)
        if (!is_finite(values[i])) return false;
    return true;
}

} // namespace

bool fit_stable_polynomial(const DoubleDouble* t, const DoubleDouble* v, int n, int degree,
                           StablePolynomial& fit) {
    const int columns = degree + 1;
    if (degree < 1 || degree > 2 || n < columns || n > point_table_size) return false;
    if (!all_finite(t, n) || !all_finite(v, n)) return false;
    const int et = exponent_of_largest(t, n), ev = exponent_of_largest(v, n);
    static DoubleDouble ts[point_table_size];
    for (int i = 0; i < n; ++i) ts[i] = scale_by_power_of_two(t[i], et);
    const DoubleDouble mean = mean_of(ts, n);
    DoubleDouble scale = 0.0;
    for (int i = 0; i < n; ++i) {
        const DoubleDouble from_mean = absolute(ts[i] - mean);
        if (from_mean > scale) scale = from_mean;
    }
    if (!(scale > 0.0)) return false;
    static Reduction r;
    static DoubleDouble u[point_table_size];
    for (int i = 0; i < n; ++i) {
        u[i] = (ts[i] - mean) / scale;
        r.a[0][i] = 1.0;
        r.a[1][i] = u[i];
        r.a[2][i] = u[i] * u[i];
        r.b[i] = scale_by_power_of_two(v[i], ev);
    }
    for (int j = 0; j < columns; ++j)
        if (!reflect(r, n, columns, j)) return false;
    DoubleDouble cu[most_columns] = {};
    for (int j = columns - 1; j >= 0; --j) {
        DoubleDouble s = r.b[j];
        for (int k = j + 1; k < columns; ++k) s -= r.a[k][j] * cu[k];
        cu[j] = s / r.a[j][j];
    }
    for (int i = 0; i < n; ++i) {
        const DoubleDouble value =
            cu[0] + u[i] * (cu[1] + (degree == 2 ? u[i] * cu[2] : DoubleDouble(0.0)));
        fit.value[i] = scale_by_power_of_two(value, -ev);
    }
    powers_of_t(fit, cu, degree, mean, scale, et, ev);
    return true;
}
