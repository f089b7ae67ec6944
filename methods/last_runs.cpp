// Storage of the last runs.
#include "methods/last_runs.h"

LastRuns last_runs;
