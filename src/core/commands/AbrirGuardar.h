#pragma once
// The open project and its file: saving what the main window holds, and opening a file in its
// place.

#include <string>
#include <string_view>
#include <vector>

#include "commands/EstadoForm1.h"
#include "project/ArchivoProyecto.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

// The bytes of the project file: the project data and the description box. The editor's
// working copy is the commands' to commit first; writing changes nothing. Throws
// ErrorDeEscritura on a value the format cannot carry.
std::string ContenidoArchivoProyecto(const Module1& m, const EstadoForm1& f);

// The project file as it would be written: its bytes and the characters of its texts that the
// file's code page lacks and that it holds as "?" (each once, in the order met); or, when the
// format cannot carry a value, why not.
struct ArchivoProyectoListo {
    std::string bytes;
    std::vector<char32_t> noAdmitidos;
    std::string rechazo;  // empty when the bytes are ready
};
ArchivoProyectoListo PrepararArchivoProyecto(const Module1& m, const EstadoForm1& f);

// Writes the project to the file, atomically: on failure the previous file is untouched.
// Checks nothing, asks nothing and leaves DatosGuardados alone: the commands do that.
ResultadoEscritura GuardarArchivoProyecto(const Module1& m, const EstadoForm1& f, const std::string& nombre);

// How reading a project file ended: read, or refused with the message that says why.
struct LecturaProyecto {
    std::string rechazo;  // empty when the project was read
    explicit operator bool() const { return rechazo.empty(); }
};

// Reads a whole project from the bytes of a file into a new project, which replaces the data
// only when every record was read, every polyline runs from the largest abscissa to the
// smallest and the water level of the tension crack, if given, is not above the crack: nothing
// of the project open before survives. Refused with "Error leyendo archivo" for a malformed
// file (ErrorDeLectura), with the message naming the line for a polyline out of order, with the
// calculation-parameters dialog's message for the crack's level. Any other exception is a fault
// of the program: it propagates, the data untouched. Shows nothing.
LecturaProyecto LeerProyectoDeTexto(std::string_view bytes, Module1& m, EstadoForm1& f,
                                    const ObservadorLectura& alLeerGrupo = {});

// Reads the named file as LeerProyectoDeTexto does; on any failure (missing file, a value of
// the wrong type, a count the file does not hold, a polyline out of order, a crack's water
// level above the crack) shows why and leaves the open project, its file name and the caption
// as they were.
bool LeerArchivoProyecto(Module1& m, EstadoForm1& f, const std::string& nombre, Interacción& ui);

}  // namespace pendix
