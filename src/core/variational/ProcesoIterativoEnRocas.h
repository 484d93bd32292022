#pragma once
// The command of the variational method for rock (generalised Hoek-Brown criterion): its
// checks and the slice preparation around the method's own iteration.

#include "methods/Desenlace.h"
#include "project/EstadoForm1.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

// Ends with a result when the iteration converged or the user accepted an iteration. Any
// other end puts the project back as it was before the preparation, except the stresses the
// stress-check dialog handed back for the next run.
Desenlace ProcesoIterativoEnRocas(Module1& m, EstadoForm1& f, Interacción& ui);

}  // namespace pendix
