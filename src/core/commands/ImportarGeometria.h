#pragma once
// Loading the slope, the water table and the strata boundaries of the current project from
// the geometry file kept in the user's home folder, so that a cross-section drawn once can be
// reused. Nothing else in the project changes.

#include <string>

#include "commands/EstadoForm1.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

inline constexpr const char* CarpetaGeometría = "ZirozivOraduDovizezED";
inline constexpr const char* ArchivoGeometría = "taludestratosNF.cod";

// The user's home folder: $HOME, or the account's folder when HOME is not set.
std::string CarpetaPersonal();

// Full name of the geometry file inside that home folder.
std::string RutaArchivoGeometría(const std::string& carpetaPersonal);

// The question that asks whether the folder and its file exist, naming the home folder.
std::string PreguntaCarpetaGeometría(const std::string& carpetaPersonal);

// "&Entre aquí  si existe coordenadas de talud, de estratos y nivel freático.": commits the
// editor, asks, reads the whole file and only then replaces the slope, the water table and the
// strata geometry, so that the next calculation prepares its slices again; a missing or
// malformed file is reported and changes nothing. Returns whether the geometry was imported.
bool ImportarGeometría(Module1& m, EstadoForm1& f, Interacción& ui, const std::string& carpetaPersonal);

}  // namespace pendix
