#pragma once
// The user pore-pressure dialog's rules: one row per slice of the last calculation, the
// pressures the user types, and the writing of the accepted pressures into the project data.
// Nothing reaches the project data before an accepted OK; a row the user did not modify keeps
// the pressure the project holds at full precision.

#include <optional>
#include <string>
#include <vector>

#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

struct FilaPresión {
    std::string Dovela;  // " 1"
    std::string Presión;  // "#0.00", empty when the project holds no pressure for the slice
};

class PresionesUsuario {
public:
    PresionesUsuario(Module1& m, Interacción& ui) : m_(m), ui_(ui) {}

    // Form_Activate: one row per slice, the box emptied, nothing modified.
    void Activar();
    // A click on row i (1-based) selects it and copies its cell into the box.
    void SeleccionarFila(int i);
    // Modificar: the box must hold a number; it goes into the selected row.
    void Modificar();
    // Aceptar: writes every row (an empty one as 0) and marks the project unsaved; the dialog
    // hides.
    void Aceptar();
    // Cancelar: true when the dialog hides without storing.
    bool Cancelar();

    std::string TextoPresiónDePoros;
    std::vector<FilaPresión> Filas;  // Filas[i - 1] is slice i
    int FilaSeleccionada = 0;        // 0: none
    bool DatosModificados = false;

private:
    Module1& m_;
    Interacción& ui_;
    std::vector<std::optional<double>> valores_;
};

}  // namespace pendix
