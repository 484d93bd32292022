#pragma once
// The project-information dialog's rules: what it shows and what its OK accepts.

#include <array>
#include <string>

#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

// The five boxes in dialog order: start chainage, end chainage, date, engineer, company.
using TextosInformaciónProyecto = std::array<std::string, 5>;

// What the boxes show when the dialog opens: the chainages in upper case, the rest as stored.
TextosInformaciónProyecto MostrarInformaciónProyecto(const Module1& m);

// The OK button: a box whose text reads as a number is refused with its message and nothing
// is stored; otherwise the texts are stored as typed, the project counts as unsaved and the
// information as given. Returns whether the dialog may close.
bool AceptarInformaciónProyecto(Module1& m, const TextosInformaciónProyecto& textos, Interacción& ui);

}  // namespace pendix
