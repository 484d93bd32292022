#pragma once
// Main-window commands that commit the editor's working copy before they look at the
// geometry: the calculation parameters, the check before the joints dialog opens, and the
// report of what the editor shows.

#include "commands/EstadoForm1.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "results/Informe.h"

namespace pendix {

// "Pará&metros de cálculo iniciales...": commits the editor's working copy and, when the
// dialog may open (PuedeMostrarParámetrosCálculo), shows it on a copy of the project data.
// Accepted parameters replace those of the project and clear the preparation flags: the slice
// preparation reads them. Returns whether parameters were accepted.
bool ParámetrosDeCálculoIniciales(Module1& m, EstadoForm1& f, Interacción& ui);

// The menu command "&Geometría entre puntos de la superficie de falla": commits the editor's
// working copy, then checks it (PuedeDefinirUnionesFalla). Returns whether the dialog may open.
bool PuedeMostrarUniones(Module1& m, EstadoForm1& f, Interacción& ui);

// The print command's core: stores the editor's working copy into the project data (as a save
// does), then builds the report of what the editor shows.
Informe PrepararInforme(Module1& m, EstadoForm1& f);

}  // namespace pendix
