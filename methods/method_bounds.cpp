// Storage of the shared bounds.
#include "methods/method_bounds.h"

double xo;
double xn;
double tolerance;
