#pragma once
// The stress-check dialog of the variational methods: the stresses of the previous and the
// current iteration of every slice beside the lowest admissible one, and the user's
// corrections, which the calculation hands to the next run. The window only copies these texts to and from its widgets.

#include <optional>
#include <string>
#include <vector>

#include <utility>

#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/TablaDovelas.h"
#include "variational/Variacional.h"

namespace pendix {

ModoChequeo ModoDeChequeo(const Module1& m);

// The rows of the run's entry NúmeroDeIteración beside the one before, on the slices of the
// table, with the failing slice.
ResumenChequeo ResumirChequeo(const TablaDovelas& t, const CorridaVariacional& r, ModoChequeo modo, int dovela);

struct FilaSigma {
    std::string Dovela;   // " 1"
    std::string SigAnt;   // "#0.00"
    std::string SigAct;
    std::string SigMín;   // empty for a slice whose strength sets no lower limit
};

class ChequeoEsfuerzos {
public:
    ChequeoEsfuerzos(ResumenChequeo r, Interacción& ui) : r_(std::move(r)), ui_(ui) {}

    // Form_Activate, in two halves, so that the window shows the rows before the check speaks
    // of them: the caption, failing slice and the rows.
    void Llenar();
    // The check of the current stresses, which only informs; the window shows the rows it
    // is about before it asks.
    void Comprobar();
    // A click on row i (1-based) selects it and copies its Sig_act into the box.
    void SeleccionarFila(int i);
    // Modificar: the box's number into the selected row's Sig_act.
    void Modificar();
    // Aceptar: completeness, re-check; true when the dialog hides with the corrections.
    bool Aceptar();
    // Salir: true when the dialog hides without corrections.
    bool Salir();
    // The user's answer: the accepted stresses, or nothing.
    const std::optional<std::vector<double>>& Respuesta() const { return respuesta_; }

    std::string Título;
    std::string TextoDelNúmeroDeDovela;
    std::string TextoSigma3Actual;
    std::vector<FilaSigma> Filas;  // Filas[i - 1] is slice i
    int FilaSeleccionada = 0;      // 0: none

private:
    // The first slice (1-based) whose Sig_act is below its limit, 0 when none.
    int PrimeraQueNoChequea() const;
    bool NoChequea(int i, double v) const;

    ResumenChequeo r_;
    Interacción& ui_;
    ModoChequeo modo_ = ModoChequeo::Suelo;
    std::optional<std::vector<double>> respuesta_;
};


}  // namespace pendix
