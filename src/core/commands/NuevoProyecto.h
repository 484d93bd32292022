#pragma once
#include "commands/EstadoForm1.h"
#include "project/Module1.h"

namespace pendix {


// Resets the project data and the main window's state to a new project. The calculation
// parameters stay in memory but count as not given; see the function body for what is kept.
void NuevoProyecto(Module1& m, EstadoForm1& f);

// Caption of the main window: "[Nuevo proyecto] - Pendix" until the project has a file,
// then the file's name without its folder followed by " - Pendix".
std::string TítuloVentanaPrincipal(const EstadoForm1& f);

}  // namespace pendix
