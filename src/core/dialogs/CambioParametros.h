#pragma once
// The per-slice strength and pore-pressure change dialog's rules. It works on a summary of the
// slices and returns the values the user accepted; the main-window command and the
// calculation with on-screen parameters write them into the project data. A value is kept at
// full precision: a row the user did not modify hands back what the project holds, and a
// cell only shows its value rounded.

#include <optional>
#include <string>
#include <vector>

#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/ParametrosDovelas.h"

namespace pendix {

// The menu command "Cambio de parámetros de &Resistencia.... ": its checks, the dialog, and
// the accepted values written. The per-slice values are saved with the project, so accepting
// them marks it unsaved.
void CambioParámetrosResistenciaPresiónPoros(Module1& m, Interacción& ui);

struct FilaCambioParámetros {
    std::string Dovela;                       // " 1"
    std::string Cohesión, Fricción, Presión;  // "#0.00", empty when no value
};

class CambioParámetros {
public:
    CambioParámetros(ResumenParámetrosDovelas r, Interacción& ui) : r_(std::move(r)), ui_(ui) {}

    // Form_Activate: the rows from the summary (option 0: its message and the rows empty), and
    // the three boxes emptied.
    void Activar();
    // A click on row i (1-based) selects it and copies its three cells into the boxes.
    void SeleccionarFila(int i);
    // Modificar: the three boxes must hold numbers; then they go into the selected row.
    void Modificar();
    // Aceptar: every cell filled, then the question; true when the dialog hides with the values.
    bool Aceptar();
    // Cancelar: true when the dialog hides without values.
    bool Cancelar();
    // The user's answer: the accepted values of every slice, or nothing.
    const std::optional<std::vector<ParámetrosDovela>>& Respuesta() const { return respuesta_; }

    std::string TextoCambioCohesión, TextoCambioFricción, TextoCambioPresiónPoros;
    std::vector<FilaCambioParámetros> Filas;  // Filas[i - 1] is slice i
    int FilaSeleccionada = 0;                 // 0: none

private:
    void MostrarFila(int i);

    ResumenParámetrosDovelas r_;
    Interacción& ui_;
    std::vector<ParámetrosDovela> valores_;  // what each row holds, at full precision
    std::optional<std::vector<ParámetrosDovela>> respuesta_;
};

}  // namespace pendix
