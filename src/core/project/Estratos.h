#pragma once
// Inserting and deleting strata and deleting the water table. Strata are numbered 1 to
// NúmeroEstratos from the first to the last, and everything that belongs to stratum k (its
// points, its soil or rock properties, its laboratory pairs) sits at index k.

#include <string>
#include <vector>

#include "project/EstadoForm1.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {


// Items of the insertion dialog's list for that many strata; an item's index is the
// insertion position (0 before the first, k between k and k+1, n after the last).
std::vector<std::string> ElementosListaEntre(Entero númeroEstratos);

// "Inser&tar estrato...": with strata, asks where through the insertion dialog (closing it
// is cancelling); commits the editor, adds an empty stratum at that place, moves the
// following strata's coordinates one place up and shows the new stratum. The strata dialogs
// move their property rows later (EstratoInsertado, DesplazarEstratoInsertado,
// PosiciónInsertarEstrato). Returns whether a stratum was inserted.
bool InsertarEstrato(Module1& m, EstadoForm1& f, Interacción& ui);

// Moves strata k to NúmeroEstratos-1 one place up (point counts and coordinates).
void DesplazarEstratosArriba(Module1& m, Entero k);

// Re-dimensions XEstrato and YEstrato to (0 To estratos, 0 To puntos) keeping the
// coordinates of the strata that remain.
void RedimensionarCoordenadasEstratos(Module1& m, EstadoForm1& f, Entero estratos, Entero puntos);

// Removes stratum k's point count, coordinates, soil and rock properties and laboratory pairs
// by moving every following stratum one place down; the property arrays shrink by one. While
// an insertion is still pending in the strata dialogs, the property rows lag one place behind
// the strata after the inserted one: the row that belongs to stratum k is the one removed, and
// deleting the inserted stratum itself withdraws the pending insertion. The caller lowers
// NúmeroEstratos afterwards.
void EliminarDatosEstrato(Module1& m, EstadoForm1& f, Entero k);

// "Elimina&r estrato": deletes the stratum shown, after asking. Returns whether it did.
bool EliminarEstrato(Module1& m, EstadoForm1& f, Interacción& ui);

// "Eliminar &Nivel freático": discards the water-table points typed and not yet committed,
// or deletes the stored water table while it is shown, after asking. Returns whether
// anything was deleted.
bool EliminarNivelFreático(Module1& m, EstadoForm1& f, Interacción& ui);

}  // namespace pendix
