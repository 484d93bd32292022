#pragma once
// The joints of the failure surface (the dialog "Definición del tipo de superficie de
// falla"): a working copy of the joints, edited row by row and stored into the project data
// only by an accepted OK. Each joint runs from an initial to a final failure point (numbered
// 1 to n from the largest abscissa) with a kind: "L" straight, "C" circular arc, "P"
// polynomial. Agregar keeps the rows a chain from point 1; OK requires the whole chain from
// point 1 to point n, by the same rule the slice preparation applies.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "slices/EstadoDovelas.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/CadenaUniones.h"

namespace pendix {

class UnionesSuperficieFalla {
public:
    // The three boxes, "Pto Inicial ", "Pto Final" and "Tipo de unión".
    std::string TextoPuntoI;
    std::string TextoPuntoF;
    std::string TextoTipoG;

    // Runs every time the dialog opens: the rows are the project's joints when they are
    // defined, else none; the boxes are emptied.
    void Form_Activate(const Module1& m);

    // The rows as the list shows them: "Inicio", "Fin", "Gráfica".
    std::vector<std::array<std::string, 3>> Lista() const;
    // The number of failure points, and the point numbers "1" to n of the reference list.
    std::string TextoTotalCoordenadasDeFalla() const;
    std::vector<std::string> PtoDeCoordenada() const;

    // A click on the list with these rows selected (from 1): the first of them goes into the
    // boxes and is remembered for Modificar. With none selected nothing happens.
    void GeometríaDeFalla_Click(const std::vector<int>& seleccionadas);
    // Adds the joint typed, at its place in the chain. Returns whether it was accepted;
    // a refusal shows its message and changes nothing.
    bool Agregar_Click(Interacción& ui);
    // Replaces the remembered row by the joint typed, at the same place. A refusal keeps the
    // row; without a remembered row nothing happens. Returns whether the row was replaced.
    bool Modificar_Click(Interacción& ui);
    // Removes the last of the selected rows; with none selected nothing happens.
    void Borrar_Click(const std::vector<int>& seleccionadas);
    // Stores the rows when they chain points 1 to n; returns whether the dialog closes.
    // Rows equal to the project's joints change nothing.
    bool Aceptar_Click(Module1& m, EstadoDovelas& d, Interacción& ui);
    // "Salir": asks first while the list ends at a point; returns whether the dialog closes.
    // Closing discards the rows.
    bool Cancelar_Click(Interacción& ui);

    Entero FilaSeleccionada() const { return filaSeleccionada_; }
    bool ClicEnFila() const { return clicEnFila_; }

private:
    struct Colocada {
        std::vector<UniónFalla> filas;
        int fila;  // where the new joint went, from 1
    };
    // Agregar's checks and placement on `filas`; filaBorrada is the row Modificar took out
    // (0 for a plain Agregar). Returns the new rows, or nothing after a refusal's message.
    std::optional<Colocada> Agregar(std::vector<UniónFalla> filas, int filaBorrada, Interacción& ui) const;
    void Anotar();

    int n_ = 0;  // failure points at activation; nothing changes them while the dialog is open
    std::vector<UniónFalla> filas_;
    Entero últimoPuntoFinal_ = 0;
    Entero filaSeleccionada_ = 0;
    bool clicEnFila_ = false;
};

}  // namespace pendix
