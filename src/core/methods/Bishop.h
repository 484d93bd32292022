#pragma once
// The simplified Bishop method: the factor-of-safety iteration on the prepared slices, the
// search of the critical radius of a single circle, and the command's own computation.

#include <functional>
#include <optional>
#include <vector>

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

// One Bishop iteration, on the slices prepared in the project, from the table's FSInicial until
// two passes differ by less than 0.001: their table built and checked in `tabla`, then the
// passes, their per-slice terms kept in the slice state's working room; the factor of safety,
// and the angles and normal forces of the last pass, in `r`. A No to one of its two questions
// ends it with Abandonado; a failure (cap reached, a value that cannot be computed) with
// Fallido after its message.
Fin IteraciónBishop(const Module1& m, EstadoDovelas& d, Interacción& ui, TablaDovelas& tabla, ResultadoDovelas& r);

// Evaluates the trial circle of radius f.RadioArco about the centre the search set in the
// project data: prepares its slices as a trial circle's (asking through `cadena`), builds their
// table in `tabla` and runs the Bishop iteration on it (asking through `ui`), its pass in `r`.
// Sets m.RadioCírculoFalla to the radius.
using EvaluarRadio = std::function<Fin(Module1& m, EstadoDovelas& f, Interacción& cadena, Interacción& ui,
                                       TablaDovelas& tabla, ResultadoDovelas& r)>;

// The real evaluation: the whole preparation chain, then the Bishop iteration.
Fin EvaluarRadioConCadena(Module1& m, EstadoDovelas& f, Interacción& cadena, Interacción& ui, TablaDovelas& tabla,
                          ResultadoDovelas& r);

// Centre of a trial circle through the two ends of the failure surface, above the chord.
struct CentroDePrueba {
    bool hayCírculo = false;  // false when the radius is less than half the chord
    double x = 0;
    double y = 0;
};
CentroDePrueba CentroRadioDePrueba(const EstadoDovelas& f, double radio);

// A circle of the radius search: radius and centre.
struct CírculoBishop {
    double radio = 0, x = 0, y = 0;
};

// What a Bishop calculation found.
struct ResultadoBishop {
    // The factor of safety of every circle evaluated, in order: the given one, each trial
    // radius of the search and the chosen one evaluated again (index 0 unused).
    std::vector<double> historial;
    ResultadoDovelas pasada;     // the last circle's pass: the result
    EsfuerzosBases esfuerzos;    // on the bases of the result's slices
    std::optional<CírculoBishop> círculo;  // the circle the radius search chose
    // The radius search ran: without a result, its last trial circle is the project's.
    bool buscó = false;
    // How the calculation ended: empty with a result; the end of the command otherwise (after
    // its message, or the user's No).
    Fin fin;

    double Factor() const { return pasada.factor; }
};

// The critical-radius search from the radius f.RadioArco, whose pass is r.pasada: radii 1 m
// apart upwards while the factor of safety decreases, then downwards from the given radius,
// and the chosen radius evaluated once more. Each trial circle is set in the project data and
// the slice state for `evaluar` to prepare, and adds its factor of safety to r.historial.
// Ends empty with the chosen circle's pass in r.pasada and the circle in r.círculo, or with the
// end of the command.
Fin BuscarRadioCrítico(Module1& m, EstadoDovelas& f, Interacción& ui, Interacción& cadena, const EvaluarRadio& evaluar,
                       TablaDovelas& tabla, ResultadoBishop& r);

// The command's own computation on the prepared slices, whose table is `tabla`: the Bishop
// iteration and, when the radius of a single circle varies, the radius search, whose trial
// circles `evaluar` prepares again (asking through `cadena`) and builds in `tabla`. With
// instantaneous parameters the radius does not vary, which the user is told. What it found;
// nothing of it written.
ResultadoBishop CálculoBishop(Module1& m, EstadoDovelas& f, TablaDovelas& tabla, Interacción& ui,
                              Interacción& cadena, const EvaluarRadio& evaluar);

// The circle of a radius search into the project data and the slice state; a stored
// reference centre follows it, since the project could not be calculated again from the new
// radius and the old centre.
void PonerCírculo(Module1& m, EstadoDovelas& f, const CírculoBishop& c);

// The result of CálculoBishop into the project data and the slice state: the history, the
// last pass, the stresses on the slice bases, the chosen circle and, for a composite surface
// computed with instantaneous parameters, the stored centre.
void EscribirBishop(Module1& m, EstadoDovelas& f, const ResultadoBishop& r);

}  // namespace pendix
