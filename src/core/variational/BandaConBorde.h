#pragma once
// A linear system shaped like the equations of the variational method for soil: a square band
// of equation rows (each touches a few neighbouring stresses) bordered on the left by a few
// leading unknowns that every band row touches, and below by a few full rows. It is solved by
// elimination with row exchanges: the band with the border and the right-hand side carried
// along, then the small system left for the leading unknowns.
//
// The exchanges matter. The stress equations weigh their own stress by the difference of the
// squared half-widths of the neighbouring intervals plus twice the tangent of the friction
// angle: with no friction and equal widths that weight is exactly zero, and the leading
// unknowns' columns of neighbouring rows become proportional where the slices share their
// strength. Elimination in the natural order then divides by zero or by rounding noise and
// returns a correction of no meaning.

#include <vector>

#include "methods/SistemaBanda.h"
#include "variational/GaussJordan.h"
#include "variational/SistemaBordeado.h"

namespace pendix {

// Working arrays kept between solves of the same order, so that an iteration does not allocate.
struct TrabajoBanda {
    SistemaBanda banda;  // the band rows, with the border's columns and b as right-hand sides
    std::vector<double> líder;
};

// Solves A x = b, b and x numbered from 1 (x gets x[1..n]). A has as many dense rows as border
// columns, so that its other rows, restricted to its other columns, form a square band.
// DeterminanteNulo when a column has no nonzero pivot left (the band, or the system left for
// the leading unknowns, is singular); NoFinito when a value that is not finite appears.
GaussJordan ResolverBandaConBorde(const MatrizBordeada& A, const std::vector<double>& b, std::vector<double>& x,
                                  TrabajoBanda& w);

}  // namespace pendix
