#pragma once
// Main-window commands that commit the editor's working copy before they look at the
// geometry: the check before the joints dialog opens, and the report of what the editor shows.

#include "commands/EstadoForm1.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "results/Informe.h"

namespace pendix {

// The menu command "&Geometría entre puntos de la superficie de falla": commits the editor's
// working copy, then checks it (PuedeDefinirUnionesFalla). Returns whether the dialog may open.
bool PuedeMostrarUniones(Module1& m, EstadoForm1& f, Interacción& ui);

// The print command's core: stores the editor's working copy into the project data (as a save
// does), then builds the report of what the editor shows.
Informe PrepararInforme(Module1& m, EstadoForm1& f);

}  // namespace pendix
