#pragma once
// Moments of the external loads acting on one slice, for the method that sums moments about
// a point.

#include "project/Module1.h"
#include "slices/EstadoDovelas.h"
#include "slices/TablaDovelas.h"

namespace pendix {

// The moment about (x0, y0) of the distributed loads, the point loads and, on slice 1, the
// water thrust in the tension crack acting on slice i. A single circle takes moments about
// its own centre whatever point is given.
double MomentoCargasExternas(const TablaDovelas& t, double x0, double y0, int i);

}  // namespace pendix
