#pragma once
// The project file (.cod): the project data record by record, its meaning fixed by position
// alone. The writer and the reader are exact mirrors: same values, same types, same order,
// same conditions.

#include <functional>
#include <string>
#include <string_view>

#include "project/ArchivoSecuencial.h"
#include "project/EstadoForm1.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

// Largest project file the reader takes; a real one is a few kilobytes.
inline constexpr std::size_t MáximoTamañoArchivoProyecto = 64u << 20;

// The text with every CR and every LF replaced by one blank (a CR LF pair gives two).
std::string DescripciónEnUnaLínea(std::string_view texto);

// The bytes of the project file. First commits the editor's working copy, so that points
// typed but not committed are saved, and makes the writer's adjustments in memory (the circle
// data of a surface that is not a circle, CálculoRealizadoSN, and the arrays that a calculated
// project of the other material or method no longer uses). An erased or short array is
// written as what it means: 0, or "" for a text. Throws ErrorDeEscritura on a value the
// format cannot carry.
std::string ContenidoArchivoProyecto(Module1& m, EstadoForm1& f);

// Writes the project to the file, atomically: on failure the previous file is untouched.
// Checks nothing and leaves DatosGuardados alone: the commands do both.
ResultadoEscritura GuardarArchivoProyecto(Module1& m, EstadoForm1& f, const std::string& nombre);

// Called with the group's name before the reader reads each group of records, so that a test
// can make the reader fail inside a group the way a fault of the program would.
using ObservadorLectura = std::function<void(std::string_view grupo)>;

// Reads a whole project from the bytes of a file into the data, which are replaced only when
// every record was read; returns whether they were, false for a malformed file (ErrorDeLectura).
// Any other exception is a fault of the program: it propagates, the data untouched. Shows nothing.
bool LeerProyectoDeTexto(std::string_view bytes, Module1& m, EstadoForm1& f, const ObservadorLectura& alLeerGrupo = {});

// Reads the named file as LeerProyectoDeTexto does; on any failure (missing file, a value of
// the wrong type, a count the file does not hold) shows "Error leyendo archivo" and leaves the
// open project, its file name and the caption as they were.
bool LeerArchivoProyecto(Module1& m, EstadoForm1& f, const std::string& nombre, Interacción& ui);

}  // namespace pendix
