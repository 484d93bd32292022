#pragma once
// Janbu's generalised procedure of slices, for soil and for rock: a simplified stage without
// inter-slice shear, then passes with inter-slice forces whose line of thrust runs at a height
// above the failure surface at every inner boundary, the thrust-height dialog after each pass,
// and the stresses on the slice bases. The top of Janbu.cpp gives an overview (what a pass does,
// the order and signs of the calculation, the symbols), then the five rules of the line of
// thrust (its height, its ends, its inclination, dE/dx, and heights typed for slices whose base
// bends) and their reasons.

#include <optional>
#include <string>
#include <vector>

#include "methods/CalculoDovelas.h"
#include "methods/Desenlace.h"
#include "slices/EstadoDovelas.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/TablaDovelas.h"

namespace pendix {

// The history holds entries 1..100; entry 1 is the start value.
inline constexpr int MáximaEntradaJanbu = 100;

enum class MaterialJanbu { Suelo, Roca };

// What a Janbu calculation needs beyond the slice table.
struct EntradaJanbu {
    MaterialJanbu material = MaterialJanbu::Suelo;
    std::string sueloRoca;  // the material code the dialog shows its rows for
    // Heights kept from an earlier calculation or the project file, slice 1 first, offered
    // when there is one per slice; nothing: the program sets them without asking.
    std::optional<std::vector<double>> alturasGuardadas;
};

// Results of a calculation, per slice in the section's own numbering (index 0 unused).
struct ResultadoJanbu {
    std::vector<double> historial;  // factor of safety, entries 1..k (index 0 unused)
    int entradaSimplificada = 0;    // last entry of the simplified stage
    int pasadas = 0;                // passes with inter-slice forces
    std::vector<double> ángulo;     // base inclination, radians, in the orientation of the calculation
    std::vector<double> alturas;    // thrust heights of the last pass, on each slice's toe-side boundary
    EsfuerzosBases esfuerzos;
    PrincipalesBases principales;  // rock
    RespuestaIteración respuesta = RespuestaIteración::Continuar;  // the last answer of the dialog
    // How the calculation ended: empty with a result; the end of the command otherwise (after its
    // message, or the user left through the dialog, the passes made so far in historial).
    Fin fin;

    double Factor() const { return historial.back(); }
};

// Principal stresses at a slice base from the Mohr circle tangent to the strength line at
// (σ', τf): centre σ' + τf·tanφ, radius τf/cosφ.
struct EsfuerzosPrincipales {
    double mayor = 0, menor = 0;
};
EsfuerzosPrincipales CírculoDeMohr(double efectivo, double resistencia, double tanφ);

// The calculation on the prepared slices: what it found, and how it ended.
ResultadoJanbu CálculoJanbu(const TablaDovelas& t, const EntradaJanbu& e, Interacción& ui);

// The strength of every stratum from its rock-mass data: c = σc·0.013·e^(0.026·GSI) and
// φ = 0.424·GSI − 0.0016·GSI² + 16·ln(mi) degrees. Data that make these undefined or φ fall
// outside 0..90 degrees are refused with a message naming the stratum, before anything changes.
Fin ParámetrosRocaJanbu(Module1& m, Interacción& ui);

// The results into the project data and the slice state: the base angles, the history, the
// stresses (and for rock the principal stresses) and the thrust heights.
void EscribirJanbu(Module1& m, EstadoDovelas& f, const ResultadoJanbu& r, MaterialJanbu material);

// The factors of safety of a calculation (entries 1..k, index 0 unused) into the project data's
// history, which has room for MáximaEntradaJanbu entries.
void EscribirHistorialJanbu(Module1& m, const std::vector<double>& historial);

// What a calculation on that many slices takes from the project: the material and the heights
// kept from an earlier calculation or the project file.
EntradaJanbu EntradaJanbuDelProyecto(const Module1& m, MaterialJanbu material, int dovelas);

}  // namespace pendix
