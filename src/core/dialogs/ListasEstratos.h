#pragma once
// What the strata dialogs share: the working copy of the project data they fill at activation,
// with room made for a stratum inserted since the characteristics were accepted, and the text a
// box receives from a stored value.

#include <initializer_list>
#include <string>

#include "project/Module1.h"

namespace pendix {

// A value as a box receives it: every digit needed to read back the same double, the point
// as decimal separator, so that accepting a row unchanged stores what was there.
std::string TextoExacto(double valor);

// Fills the working copy of a strata dialog whose characteristics were given: the dialog's own
// arrays get the bounds 0 To NúmeroEstratos keeping their contents and, while an inserted
// stratum waits for its characteristics, every property array makes room for it. Returns the
// inserted stratum, whose row shows blank, or 0.
int PrepararFilasEstratos(Module1& copia, std::initializer_list<Arreglo<double>*> propios,
                          Arreglo<Entero>* tipo = nullptr);

}  // namespace pendix
