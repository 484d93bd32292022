#pragma once
// The frame every calculation command shares: its opening checks and questions and the slice
// preparation with the instantaneous-parameter path. The runner calls these elements in the
// order of each command's row; an element answers with an empty Fin to go on, or with the end
// of the command after its message or question.

#include <optional>
#include <vector>

#include "methods/Desenlace.h"
#include "slices/EstadoDovelas.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

// What one calculation command holds for itself: the answers to its questions, the mark that
// the instantaneous-parameter command started it and what its instantaneous path takes from
// the previous calculation. The runner keeps it for the length of the command, so that nothing
// of it reaches a later one, whatever way the command ends.
struct DeLaCorrida {
    Bandera DesembalseRápido = Falso;                    // the answer to the rapid-drawdown question
    Bandera CálculoPorParámetrosInstantáneos = Falso;    // started by the instantaneous-parameter command
    Bandera ReutilizarParámetrosInstantáneos = Falso;    // the user chose the per-slice parameters held
    // The project was in instantaneous mode when the command began: its per-slice strength is
    // the instantaneous parameters of its last calculation, which the parameters given on
    // screen start from.
    bool ParámetrosInstantáneosTenidos = false;
    // Shear strength and effective normal stress of each slice in the previous calculation.
    Arreglo<double> ResistenciaCorteAnteriorDovela{"ResistenciaCorteAnteriorDovela"};
    Arreglo<double> EsfuerzoEfectivoAnteriorDovela{"EsfuerzoEfectivoAnteriorDovela"};
};

// Rapid-drawdown question: the run's answer, False unless Yes.
void PreguntarDesembalseRápido(DeLaCorrida& corrida, Interacción& ui);

// Recalculation question when a calculation is done; No ends the command (left).
Fin PreguntarRecalcular(const Module1& m, Interacción& ui);

// Refuses every method code 1 to 4 but the command's own.
Fin ComprobarMétodo(const Module1& m, Interacción& ui, Entero métodoPropio);

// Material check, in its four variants.
enum class ComprobaciónMaterial {
    SueloSalvoInstantáneos,  // Bishop: rock only in instantaneous mode, with the long text
    Suelo,                   // Janbu and variational for soil: rock only in instantaneous mode
    SueloSiempre,            // Fellenius: rock always refused
    Roca,                    // the rock methods: soil refused
};
Fin ComprobarMaterial(const Module1& m, Interacción& ui, ComprobaciónMaterial variante);

// Tension-crack checks: the crack must end at the first failure point, its water level (when
// one is given) must not stand above its upper point and, when water stands in it (a level
// above its lower point), its water must be at the first water-table point.
Fin ComprobarGrieta(const Module1& m, Interacción& ui);

// Instantaneous-mode check, in its two variants.
enum class ComprobaciónInstantáneos {
    PreguntarSiContinuar,  // soil methods with the instantaneous path
    Rechazar,              // rock methods
};
Fin ComprobarModoInstantáneo(const Module1& m, const DeLaCorrida& corrida, Interacción& ui,
                             ComprobaciónInstantáneos variante);

// The per-slice strength the project holds, kept across the preparation for one command.
struct CopiaParámetrosDovelas {
    int dovelas = 0;  // slices 1..dovelas
    std::vector<double> fricción, cohesión;
};

// Prepares the slices by the flag protocol. Slices prepared for another answer to the
// rapid-drawdown question are prepared again without asking. With the instantaneous path
// (caminoInstantáneo), the skip of an on-screen definition happens here, and what the
// preparation may replace is taken before it: the per-slice strength the project holds, in
// `copia`, for a run that reuses it or has it given on screen, put back by slice index once the
// slices are prepared (their pore pressures are the preparation's, as the user answered its
// question); and the previous results (whose factor of safety is
// FactorDeSeguridad(iteraciónAnterior)) for a run that estimates. Strength held for another
// number of slices counts as none held: a user who chose to reuse it is told so once. A run that
// estimates without previous results of these slices is refused with its message.
Fin PrepararCálculo(Module1& m, EstadoDovelas& f, Interacción& ui, bool caminoInstantáneo, Entero iteraciónAnterior,
                    DeLaCorrida& corrida, std::optional<CopiaParámetrosDovelas>& copia);

// Keeps, for the run, the shear strength and effective stress of the previous calculation on
// each of the slices its results were written for; false when there are none.
bool GuardarResultadosAnteriores(const Module1& m, DeLaCorrida& corrida, Entero iteraciónAnterior);

// The instantaneous step after the preparation, when instantaneous parameters are on.
Fin PasoInstantáneo(Module1& m, EstadoDovelas& f, const DeLaCorrida& corrida, Interacción& ui,
                    const std::optional<CopiaParámetrosDovelas>& copia);

// Recomputes the tangent of every slice's friction angle, when ParámetrosInstantáneosSN is "S".
Fin RecalcularTangentesFricción(Module1& m, Interacción& ui);


}  // namespace pendix
