#pragma once
// The ordinary method of slices (Fellenius): one pass, no iteration.

#include "methods/CalculoDovelas.h"
#include "methods/Desenlace.h"
#include "slices/EstadoDovelas.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/Cargas.h"

namespace pendix {

// What the pass found: how it ended (empty with a result; the end of the command otherwise,
// after its message) and the pass.
struct ResultadoFellenius {
    Fin fin;
    ResultadoDovelas pasada;
};

// The pass on the slice table: base angles, normal forces and the factor of safety.
ResultadoFellenius PasadaFellenius(const TablaDovelas& t, Interacción& ui);

// The result of a pass into the project data and the slice state: the pass, its factor of
// safety the history's one entry, and the stresses on the slice bases with their sums.
void EscribirFellenius(Module1& m, EstadoDovelas& d, const ResultadoDovelas& r, const EsfuerzosBases& e);

}  // namespace pendix
