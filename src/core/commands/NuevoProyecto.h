#pragma once
#include <string>

#include "commands/EstadoForm1.h"
#include "project/Module1.h"

namespace pendix {

// Replaces the project data and the main window's state by a new project: the defaults of a
// fresh record, the project information's default texts, an empty slope in the editor. The
// calculation parameters stay in memory but count as not given; ConservarDelAnterior in the
// source lists all that is kept.
void NuevoProyecto(Module1& m, EstadoForm1& f);

// Caption of the main window: "[Nuevo proyecto] - Pendix" until the project has a file,
// then the file's name without its folder followed by " - Pendix".
std::string TítuloVentanaPrincipal(const EstadoForm1& f);

}  // namespace pendix
