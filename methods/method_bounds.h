// The bounds and the error bound that the integration, Runge-Kutta and sampling dialogs share.
//
// The dialogs store what the user typed here before they start their method; the area window
// reads the integration's bounds when it shades the integral.
#pragma once

// The first bound, typed as xo.
extern double xo;
// The second bound, typed as xn; a method runs only when it differs from xo.
extern double xn;
// The bound on the absolute error from the tolerance dialog; greater than 0 once accepted.
extern double tolerance;
