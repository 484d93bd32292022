#pragma once
// Moments of the external loads acting on one slice, added to the driving-moment term of the
// method that is summing moments about (x0, y0).

#include "project/EstadoForm1.h"
#include "project/Module1.h"

namespace pendix {

// The share of a point load at abscissa xp that acts on slice i: all of it inside the slice
// or on an outer end of the surface, half of it on the boundary between two slices (as a
// narrow distributed load over that boundary would), none elsewhere. A load therefore counts
// once in all, and a section and its mirror image share it alike.
double FracciónCargaPuntual(const Module1& m, const EstadoForm1& f, int i, double xp);

// Adds to f.MomentoMotorDovela the moments of the distributed loads, the point loads and, on
// slice 1, the water thrust in the tension crack, about the moment point of the surface.
void MomentoCargasExternasDovela(const Module1& m, EstadoForm1& f, double x0, double y0, Entero i);

}  // namespace pendix
