#pragma once
// The main window's commands that insert and delete strata and delete the water table.

#include "commands/EstadoForm1.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

// "Inser&tar estrato...": with strata, asks where through the insertion dialog (closing it
// is cancelling); commits the editor, adds an empty stratum at that place, moves the
// following strata's coordinates one place up and shows the new stratum. The strata dialogs
// move their property rows later (EstratoInsertado, DesplazarEstratoInsertado,
// PosiciónInsertarEstrato). Returns whether a stratum was inserted.
bool InsertarEstrato(Module1& m, EstadoForm1& f, Interacción& ui);

// "Elimina&r estrato": deletes the stratum shown, after asking. Returns whether it did.
bool EliminarEstrato(Module1& m, EstadoForm1& f, Interacción& ui);

// "Eliminar &Nivel freático": discards the water-table points typed and not yet committed,
// or deletes the stored water table while it is shown, after asking. Returns whether
// anything was deleted.
bool EliminarNivelFreático(Module1& m, EstadoForm1& f, Interacción& ui);

}  // namespace pendix
