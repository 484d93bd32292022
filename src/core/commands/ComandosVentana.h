#pragma once
// Main-window commands that commit the editor's working copy before they look at the
// geometry: the calculation parameters, the check before the joints dialog opens, the checks
// before the result tables open, the geometry plot and the report of what the editor shows.
// Each runs as a transaction: a fault half-way leaves the project, its slice state and the
// editor as they were.

#include "commands/EstadoForm1.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "results/Informe.h"
#include "results/Resultados.h"

namespace pendix {

// "Pará&metros de cálculo iniciales...": commits the editor's working copy and, when the
// dialog may open (PuedeMostrarParámetrosCálculo), shows it on a copy of the project data.
// Accepted parameters replace those of the project and clear the preparation flags: the slice
// preparation reads them. Returns whether parameters were accepted.
bool ParámetrosDeCálculoIniciales(Module1& m, EstadoForm1& f, Interacción& ui);

// The menu command "&Geometría entre puntos de la superficie de falla": commits the editor's
// working copy, then checks it (PuedeDefinirUnionesFalla). Returns whether the dialog may open.
bool PuedeMostrarUniones(Module1& m, EstadoForm1& f, Interacción& ui);

// "&Resultados cálculo  para rocas", "&Resultados cálculo para suelos": commits the editor's
// working copy, then checks that the table of that material may open (PermitirResultados).
// Returns whether it may.
bool PuedeMostrarResultados(Module1& m, EstadoForm1& f, MaterialResultados material, Interacción& ui);

// "GeometríaDel&Talud": commits the editor's working copy, which the plot draws as the user left
// it, typed points included.
void PrepararGráficoGeometría(Module1& m, EstadoForm1& f);

// The print command's core: stores the editor's working copy into the project data (as a save
// does), then builds the report of what the editor shows.
Informe PrepararInforme(Module1& m, EstadoForm1& f);

}  // namespace pendix
