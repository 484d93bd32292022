#pragma once
// What Fellenius and Bishop share on the prepared slices: the kind of failure surface, the
// orientation of the section, the checks that make every division safe, the base angles,
// which loads act on a slice, and the stresses on the slice bases.

#include <optional>

#include "methods/Desenlace.h"
#include "project/EstadoForm1.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/Cargas.h"
#include "slices/TablaDovelas.h"

namespace pendix {


// The adder of external-load moments on one slice (the real one, or a stand-in in tests).
using MomentoCargasDovela = void (*)(const Module1&, EstadoForm1&, double x0, double y0, Entero i);

// Whether any load or crack water can add a moment; without them the adder adds nothing.
bool HayCargasExternas(const Module1& m);

// A distributed load acts on the slice whose centre lies in its span (both ends included).
bool CargaUniformeEnDovela(const Module1& m, int j, double xo);

// Refuses, with a message naming the slice, a set of slices a method cannot compute: no
// slices, a value missing from a per-slice array, a width that is not positive.
Fin ComprobarDovelas(const Module1& m, const EstadoForm1& f, Interacción& ui, Superficie s, LecturaDovelas l);

// Base inclinations into ÁnguloBaseDovela (re-dimensioned): the arc sine of the horizontal
// distance to the circle centre over the radius for a circle, the arc tangent of the base
// slope otherwise, both in the orientation of SentidoDeCálculo. Refuses a non-positive
// radius and a slice whose centre is a radius or more away from the circle centre.
Fin CalcularÁngulosBase(const Module1& m, EstadoForm1& f, Interacción& ui, Superficie s, double sentido);

// Appends f.FactorSeguridadActual to the factor-of-safety history.
void AgregarAlHistorial(Module1& m, const EstadoForm1& f);

// The factor of safety from the sums of resisting and driving terms: the resisting sum of a
// circle is of forces, taken about its centre at the radius R. A zero driving sum, and a
// factor that is not a positive number, end the method with a message naming it.
Fin FactorDeLasSumas(double sumaResistente, double sumaMotora, bool círculo, double R, const char* método,
                     Interacción& ui, double& factor);

// Normal, shear and effective stresses of every slice base and their sums, from the normal
// forces and angles of the last iteration and F = f.FactorSeguridadActual.
void EsfuerzosEnLasBases(Module1& m, const EstadoForm1& f);

}  // namespace pendix
