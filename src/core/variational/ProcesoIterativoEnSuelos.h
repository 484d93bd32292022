#pragma once
// The command of the variational method for soil: the common checks and preparation of the
// calculation commands around the method's own iteration.

#include "methods/Desenlace.h"
#include "project/EstadoForm1.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {


// Ends with a result when the iteration converged or the user accepted an iteration. Any
// other end puts the project back as it was before the preparation, except the stresses the
// stress-check dialog handed back for the next run.
Desenlace ProcesoIterativoEnSuelos(Module1& m, EstadoForm1& f, Interacción& ui);

}  // namespace pendix
