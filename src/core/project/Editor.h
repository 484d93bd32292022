#pragma once
// The coordinate editor of the main window: a working copy of one point list (slope, failure
// surface, water table or one stratum), committed to the project data when the user switches
// lists and before the project is saved, printed or a dependent command runs.

#include "project/EstadoForm1.h"
#include "project/Module1.h"

namespace pendix {

// Largest element over the indices 1 to the upper bound, never less than 0.
Entero MáximoArregloEnteros(const Arreglo<Entero>& arreglo);

// Commits the working copy into the list of that kind (1 slope, 2 failure surface, 3 water
// table, 4 stratum); any other kind does nothing.
void GuardarCoordenadasEditor(Module1& m, EstadoForm1& f, Entero tipo, Entero estrato);

// Loads the list of that kind into the working copy and records it as the one shown.
void MostrarCoordenadasEditor(const Module1& m, EstadoForm1& f, Entero tipo, Entero estrato);

}  // namespace pendix
