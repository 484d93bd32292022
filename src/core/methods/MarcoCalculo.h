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

// Rapid-drawdown question: sets DesembalseRápido False, then True on Yes.
void PreguntarDesembalseRápido(EstadoDovelas& f, Interacción& ui);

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
Fin ComprobarModoInstantáneo(const Module1& m, const EstadoDovelas& f, Interacción& ui,
                             ComprobaciónInstantáneos variante);

// Per-slice strength and pore pressure kept across the preparation for one command.
struct CopiaParámetrosDovelas {
    int dovelas = 0;  // slices 1..dovelas
    std::vector<double> fricción, cohesión, presiónPoros;
};

// Prepares the slices by the flag protocol. With the instantaneous path (caminoInstantáneo),
// the skip of an on-screen definition happens here, and what the preparation may replace is
// taken before it: the per-slice parameters the project holds, in `copia`, for a run that
// reuses them (put back here) or has them given on screen (put back by PasoInstantáneo); the
// previous results (whose factor of safety is FactorDeSeguridad(iteraciónAnterior)) for a run
// that estimates. A run that would take either for another number of slices than the
// preparation leaves is refused with its message.
Fin PrepararCálculo(Module1& m, EstadoDovelas& f, Interacción& ui, bool caminoInstantáneo, Entero iteraciónAnterior,
                    std::optional<CopiaParámetrosDovelas>& copia);

// Keeps the shear strength and effective stress of the previous calculation on each of the
// slices its results were written for; refuses with its message when there are none.
Fin GuardarResultadosAnteriores(Module1& m, EstadoDovelas& f, Interacción& ui, Entero iteraciónAnterior);

// The instantaneous step after the preparation, when instantaneous parameters are on.
Fin PasoInstantáneo(Module1& m, EstadoDovelas& f, Interacción& ui, const std::optional<CopiaParámetrosDovelas>& copia);

// Recomputes the tangent of every slice's friction angle, when ParámetrosInstantáneosSN is "S".
Fin RecalcularTangentesFricción(Module1& m, Interacción& ui);


}  // namespace pendix
