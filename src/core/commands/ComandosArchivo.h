#pragma once
// The commands of the menu "&Archivo" that create, open, save and close projects, and the
// saved state. The window supplies the file dialogs; every rule lives here.

#include <functional>
#include <optional>
#include <string>

#include "commands/EstadoForm1.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

// The open and save dialogs: the full name of the chosen file, or nothing when cancelled.
struct DiálogosArchivo {
    std::function<std::optional<std::string>()> ElegirParaAbrir;
    std::function<std::optional<std::string>()> ElegirParaGuardar;
};

// The name a project is saved under: a name typed without an extension gets ".cod", so that
// the file shows in the open dialog's filter.
std::string NombreConExtensión(const std::string& nombre);

// The project counts as saved only when neither the data nor the editor changed since the
// last new project or save.
bool ProyectoGuardado(const Module1& m, const EstadoForm1& f);

// The description box: a text that differs from the one held leaves the project unsaved, as
// an edit of the geometry does, so that Nuevo, Abrir and Salir ask before it is lost.
void CambiarDescripción(Module1& m, EstadoForm1& f, const std::string& texto);

// The checks before every save, in order; only the first failing one speaks. The last one is
// a question: going on without a calculation is the user's choice. True = save.
bool ComprobacionesParaGuardar(const Module1& m, Interacción& ui);

// Each command returns whether it did its work: saved, opened, made a new project; for Salir,
// whether the program may end now.
bool ArchivoGuardarComo(Module1& m, EstadoForm1& f, Interacción& ui, const DiálogosArchivo& diálogos);
bool ArchivoGuardar(Module1& m, EstadoForm1& f, Interacción& ui, const DiálogosArchivo& diálogos);
bool ArchivoAbrir(Module1& m, EstadoForm1& f, Interacción& ui, const DiálogosArchivo& diálogos);
bool ArchivoNuevo(Module1& m, EstadoForm1& f, Interacción& ui, const DiálogosArchivo& diálogos);
bool ArchivoSalir(Module1& m, EstadoForm1& f, Interacción& ui, const DiálogosArchivo& diálogos);

}  // namespace pendix
