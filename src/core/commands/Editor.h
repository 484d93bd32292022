#pragma once
// The coordinate editor of the main window: a working copy of one point list (slope, failure
// surface, water table or one stratum), committed to the project data when the user switches
// lists and before the project is saved, printed or a dependent command runs. Every list is
// kept in descending order of abscissa; rows are numbered from 1 like the working copy.

#include <optional>
#include <vector>

#include "commands/EstadoForm1.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {


// Commits the working copy into the list of that kind (1 slope, 2 failure surface, 3 water
// table, 4 stratum); any other kind does nothing. A commit that changes a point of the list
// clears the preparation flags. Returns whether the list changed.
bool GuardarCoordenadasEditor(Module1& m, EstadoForm1& f, Entero tipo, Entero estrato);

// Every command that reads the geometry calls this first: the list shown in the editor, as
// the user left it, goes into the project data.
bool ConfirmarCopiaDeTrabajo(Module1& m, EstadoForm1& f);

// Loads the list of that kind into the working copy and records it as the one shown. The
// remembered row is forgotten: it belonged to the rows shown before.
void MostrarCoordenadasEditor(const Module1& m, EstadoForm1& f, Entero tipo, Entero estrato);

// "Agregar": adds the point typed in TextoX and TextoY at its place in the order (a point
// whose abscissa equals an existing one goes before it). Returns the new row, or nothing
// when a box was refused with its message. The remembered row follows the point it named.
std::optional<int> AgregarPunto(Module1& m, EstadoForm1& f, Interacción& ui);

// "Borrar": removes exactly the rows given (selected in the list); rows that do not exist are
// ignored. Returns whether anything was removed.
bool BorrarPuntos(Module1& m, EstadoForm1& f, const std::vector<int>& filasSeleccionadas);

// "Modificar": replaces the point of the remembered row by the one typed. Both boxes are read
// before anything is removed, so a refused text keeps the old point; without a remembered row
// that still exists nothing happens. Returns the changed point's new row.
std::optional<int> ModificarPunto(Module1& m, EstadoForm1& f, Interacción& ui);

// A click on the coordinate list: the first selected row goes into the boxes and is
// remembered; with no row selected nothing is remembered.
void SeleccionarFilaCoordenadas(EstadoForm1& f, const std::vector<int>& filasSeleccionadas);

// A click on the strata list (index from 0): shows that stratum, committing the one shown.
void SeleccionarEstrato(Module1& m, EstadoForm1& f, int índice);

// "&Talud", "&Superficie potencial de falla", "&Nivel freático": commit and show that kind.
void CambiarCoordenadas(Module1& m, EstadoForm1& f, Entero tipo);

// "&Estratos": commit and show the stratum last edited, or say that there are no strata.
void MostrarCoordenadasEstratos(Module1& m, EstadoForm1& f, Interacción& ui);

}  // namespace pendix
