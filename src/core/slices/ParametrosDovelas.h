#pragma once
// The per-slice strength and pore pressure as the per-slice change dialog shows them, and the
// writer of the values it accepted. Both the menu command and the calculation with on-screen
// parameters use them.

#include <vector>

#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

// The slices 1..NúmeroLíneasDovelas − 1 with their cohesion, friction angle and pore pressure;
// a value the project data do not hold (an array shorter than the slices, or erased) is empty.
ResumenParámetrosDovelas ResumirParámetrosDovelas(const Module1& m);

// Writes the accepted values of every slice: cohesion, friction angle and pore pressure, and
// the tangent of every friction angle that changed (or that the project did not hold).
// Values equal to those held leave the project data equal.
void EscribirParámetrosDovelas(Module1& m, const std::vector<ParámetrosDovela>& valores);

}  // namespace pendix
