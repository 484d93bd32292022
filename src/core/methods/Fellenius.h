#pragma once
// The ordinary method of slices (Fellenius): one pass, no iteration.

#include "methods/CalculoDovelas.h"
#include "methods/Desenlace.h"
#include "slices/EstadoDovelas.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/Cargas.h"

namespace pendix {

// The pass on the slice table: base angles, normal forces and the factor of safety.
Fin PasadaFellenius(const TablaDovelas& t, Interacción& ui, MomentoCargasDovela momento, ResultadoDovelas& r);

// The computation on the prepared slices: the pass, written with the factor of safety at
// entry 1 of the history (cut back to it), the stresses per slice and their sums. Empty on
// success; a failure has shown its message.
Fin Fellenius(Module1& m, EstadoDovelas& d, Interacción& ui, MomentoCargasDovela momento = &MomentoCargasExternas);

}  // namespace pendix
