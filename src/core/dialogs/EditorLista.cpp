/*
 * Turns a value into exact text for a list editor's box, and picks the first or last selected row
 * while ignoring any selection outside 1..filas.
 */
#include "dialogs/EditorLista.h"

#include <charconv>

namespace pendix {

std::string TextoCompleto(double valor) {
    if (valor == 0) return "0";  // never "-0"
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor);
    return std::string(buf, r.ptr);
}

int PrimeraSeleccionada(const std::vector<int>& seleccionadas, int filas) {
    int fila = 0;
    // Example: {5, 3, 2} with filas 4 skips 5 and gives 2; ÚltimaSeleccionada on the same input
    // gives 3.
    for (int s : seleccionadas)
        if (s >= 1 && s <= filas && (fila == 0 || s < fila)) fila = s;
    return fila;
}

int ÚltimaSeleccionada(const std::vector<int>& seleccionadas, int filas) {
    int fila = 0;
    for (int s : seleccionadas)
        if (s >= 1 && s <= filas && s > fila) fila = s;
    return fila;
}

}  // namespace pendix
