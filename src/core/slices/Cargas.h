#pragma once
// Moments of the external loads acting on one slice, added to the driving-moment term of the
// method that is summing moments about (x0, y0).

#include "project/EstadoForm1.h"
#include "project/Module1.h"

namespace pendix {

// Whether point load k acts on slice i. A load on a boundary between two slices acts only on
// the slice to its left, whose right-hand boundary it is; the two outer ends of the surface
// belong to their slices, so every load within the surface is counted exactly once.
bool CargaPuntualEnDovela(const Module1& m, const EstadoForm1& f, int k, Entero i);

// Adds to f.MomentoMotorDovela the moments of the distributed loads, the point loads and, on
// slice 1, the water thrust in the tension crack, about the moment point of the surface.
void MomentoCargasExternasDovela(const Module1& m, EstadoForm1& f, double x0, double y0, Entero i);

}  // namespace pendix
