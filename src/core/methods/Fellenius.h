#pragma once
// The ordinary method of slices (Fellenius): one pass, no iteration.

#include "methods/CalculoDovelas.h"
#include "methods/Desenlace.h"
#include "project/EstadoForm1.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/Cargas.h"

namespace pendix {

// The computation on the prepared slices: base angles, normal forces, the factor of safety
// (history cut back to entry 1, which takes it), the stresses per slice and their sums.
// Empty on success; a failure has shown its message.
Fin Fellenius(Module1& m, EstadoForm1& f, Interacción& ui, MomentoCargasDovela momento = &MomentoCargasExternasDovela);

// The menu command "&Fellenius W.": the frame's checks, the preparation, the computation and
// the end. A command that ends without a result after the preparation began leaves the
// project data and slices as they were before it.
Desenlace MétodoFellenius(Module1& m, EstadoForm1& f, Interacción& ui);

}  // namespace pendix
