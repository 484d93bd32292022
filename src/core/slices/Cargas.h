#pragma once
// Moments of the external loads acting on one slice, added to the driving-moment term of the
// method that is summing moments about (x0, y0).

#include "project/EstadoForm1.h"
#include "project/Module1.h"

namespace pendix {

// Adds to f.MomentoMotorDovela the moments of the distributed loads, the point loads and, on
// slice 1, the water thrust in the tension crack, about the moment point of the surface.
void MomentoCargasExternasDovela(const Module1& m, EstadoForm1& f, double x0, double y0, Entero i);

}  // namespace pendix
