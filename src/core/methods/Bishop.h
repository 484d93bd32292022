#pragma once
// The simplified Bishop method: the factor-of-safety iteration on the prepared slices, the
// search of the critical radius of a single circle, and the command's own computation.

#include <functional>

#include "methods/CalculoDovelas.h"
#include "methods/Desenlace.h"
#include "slices/EstadoDovelas.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/Cargas.h"

namespace pendix {

// Passes of one Bishop iteration before it gives up.
inline constexpr int MáximoPasadasBishop = 100;
// Trial radii the search records in each direction.
inline constexpr int MáximoRadiosPorSentido = 100;
// Raises of 1 m of one upward trial radius whose centre lies below the upper end.
inline constexpr int MáximoAumentosRadio = 10000;

// One Bishop iteration on the slice table from its FSInicial until two passes differ by less
// than 0.001: the factor of safety, and the angles and normal forces of the last pass. A No to
// one of its two questions ends it with Abandonado; a failure (cap reached, a value that
// cannot be computed) with Fallido after its message.
Fin PasadaBishop(const TablaDovelas& t, Interacción& ui, MomentoCargasDovela momento, ResultadoDovelas& r);

// The iteration on the prepared slices, written: on success d.FactorSeguridadActual holds the
// factor of safety, d.ÁnguloBaseDovela and d.FuerzaNormalDovela the last pass, and the
// history gains one entry. An abandoned iteration leaves d.FactorSeguridadActual = -1; the
// history is appended only on success.
Fin CálculoFactorSeguridadBishop(Module1& m, EstadoDovelas& d, Interacción& ui,
                                 MomentoCargasDovela momento = &MomentoCargasExternas);

// Evaluates the circle of radius f.RadioArco about the centre in the project data: prepares
// the slices for it (asking through `cadena`) and runs the Bishop iteration (asking through
// `ui`). Sets m.RadioCírculoFalla to the radius.
using EvaluarRadio = std::function<Fin(Module1& m, EstadoDovelas& f, Interacción& cadena, Interacción& ui)>;

// The real evaluation: the whole preparation chain, then the Bishop iteration.
Fin EvaluarRadioConCadena(Module1& m, EstadoDovelas& f, Interacción& cadena, Interacción& ui);

// Centre of a trial circle through the two ends of the failure surface, above the chord.
struct CentroDePrueba {
    bool hayCírculo = false;  // false when the radius is less than half the chord
    double x = 0;
    double y = 0;
};
CentroDePrueba CentroRadioDePrueba(const EstadoDovelas& f, double radio);

// The critical-radius search from the radius f.RadioArco, whose factor of safety is
// f.FactorSeguridadActual: radii 1 m apart upwards while the factor of safety decreases,
// then downwards from the given radius, and the chosen radius evaluated once more. Ends
// empty with the chosen circle's result in place, or with the end of the command.
Fin BuscarRadioCrítico(Module1& m, EstadoDovelas& f, Interacción& ui, Interacción& cadena, const EvaluarRadio& evaluar);

// The command's own computation on the prepared slices, its history started anew: the Bishop
// iteration and, when the radius of a single circle varies, the radius search, whose trial
// circles prepare their slices asking through `cadena`. Leaves the result in the slice state
// (d.FactorSeguridadActual, the angles and normal forces) and the history.
Fin CálculoBishop(Module1& m, EstadoDovelas& f, Interacción& ui, Interacción& cadena, const EvaluarRadio& evaluar);

// The result of CálculoBishop into the project data: the stresses on the slice bases and, for a
// composite surface computed with instantaneous parameters, the stored centre.
void EscribirBishop(Module1& m, const EstadoDovelas& f);

}  // namespace pendix
