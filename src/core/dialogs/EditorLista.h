#pragma once
// What the list editors of the input dialogs (joints of the failure surface, distributed and
// point loads) have in common: a row click that puts the row's values back in the boxes as
// typed, and the rows a click or Borrar acts on.

#include <string>
#include <vector>

namespace pendix {

// A value as plain text with the point, exact: read back it gives the same double ("1.5",
// "3", "0.125", "1e-05").
std::string TextoCompleto(double valor);

// The row a click shows: the first selected one of rows 1..filas; 0 when none is.
int PrimeraSeleccionada(const std::vector<int>& seleccionadas, int filas);
// The row Borrar removes: the last selected one of rows 1..filas; 0 when none is.
int ÚltimaSeleccionada(const std::vector<int>& seleccionadas, int filas);

}  // namespace pendix
