#pragma once
// The soil strata dialog's rules: a working copy of the project data filled at activation, one
// row of values per stratum, the checks of Modificar, and an OK that commits the copy.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

// The menu command's checks (PuedeCaracterizarSuelos), before the dialog opens.
bool PuedeMostrarEstratosSuelo(const Module1& m, Interacción& ui);

class EstratosSuelo {
public:
    // The columns after the stratum number: cohesion, friction, moist and saturated unit
    // weight, stratum type (1 fill "A", 2 natural "B"), pore-pressure parameter, Cv, time.
    static constexpr int Columnas = 8;
    using Fila = std::array<std::optional<double>, Columnas>;  // nothing = blank cell

    // Runs every time the dialog opens: copies the project data and fills the rows.
    void Activar(const Module1& m);
    // A click on row i (from 1): the boxes receive its values.
    void Seleccionar(int i);
    // "Modificar  Agregar": checks the boxes and writes them into the selected row.
    void Modificar(Interacción& ui);
    // "Aceptar": every row complete, then the copy is committed. Returns whether to close.
    bool Aceptar(Module1& m, Interacción& ui);
    // "Cancelar": asks when rows were changed. Returns whether to close.
    bool Cancelar(Interacción& ui);

    int NúmeroFilas() const { return static_cast<int>(filas_.size()); }
    // Row i's cell of column c (1..8) as shown.
    std::string Celda(int i, int c) const;
    const Fila& Valores(int i) const { return filas_.at(static_cast<std::size_t>(i - 1)); }
    int Seleccionada() const { return seleccionada_; }

    // The eight boxes, in column order.
    std::array<std::string, Columnas> cajas;

private:
    Module1 copia_;
    std::vector<Fila> filas_;
    int seleccionada_ = 0;
    bool datosModificados_ = false;
};

}  // namespace pendix
