#pragma once
// The thrust-height dialog of the Janbu methods: the inclination of the line of thrust and the
// height of application of the thrust per slice, the pass and its last two factors of safety,
// the two questions on showing, the editing of the heights and the checks of Aceptar. The
// window only copies these texts to and from its widgets; the answer goes back as a value.

#include <string>
#include <vector>

#include "project/Interaccion.h"

namespace pendix {

struct FilaAltura {
    std::string Dovela;       // " 1"
    std::string Inclinación;  // alfa_t, "#0.0000"
    std::string Altura;       // ht, "#0.00"
    std::string NuevaAltura;  // the height of the next pass, "#0.00"
};

class AlturasEmpuje {
public:
    AlturasEmpuje(const ResumenAlturasEmpuje& r, Interacción& ui);

    // Form_Activate, in two halves, so that the window shows its rows before it asks: the rows
    // and texts, then "¿Considera que es la solución?" and, on No, "¿Desea salir del
    // cálculo?". True when an answer closes the dialog at once.
    void Llenar();
    bool Preguntar();
    // A click on row r (1-based) selects it and copies its new height into the box.
    void SeleccionarFila(int r);
    // Modificar: the box's number into the selected row's new height.
    void Modificar();
    // Aceptar: completeness, two neighbouring zero heights; true when the dialog hides with the
    // new heights, rounded as shown.
    bool Aceptar();
    // Salir: true when the dialog hides, keeping the heights of the summary.
    bool Salir();

    // The answer once the dialog hid.
    const RespuestaAlturasEmpuje& Respuesta() const { return respuesta_; }

    std::vector<FilaAltura> Filas;  // Filas[r - 1] is slice r
    std::string TextoNúmeroIteración, TextoFsAnterior, TextoFsActual;
    std::string TextoNuevoValorDeht;
    int FilaSeleccionada = 0;  // 0: none

private:
    bool ConFilas() const { return resumen_.SueloRoca == "S" || resumen_.SueloRoca == "R"; }

    ResumenAlturasEmpuje resumen_;
    Interacción& ui_;
    RespuestaAlturasEmpuje respuesta_;
};

}  // namespace pendix
