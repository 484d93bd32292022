// Stands in for the estimation of instantaneous parameters until it is built. Only a run
// started by the instantaneous-parameter command reaches it, and that command does not
// exist yet, so a user can meet this refusal only with inconsistent project data.
#include "methods/ParametrosInstantaneos.h"

namespace pendix {

bool EstimaciónParámetrosInstantáneos(Module1&, EstadoDovelas&, Interacción& ui) {
    ui.Mensaje(
        "El cálculo con parámetros instantáneos de cohesión y fricción por dovela todavía no está disponible en esta "
        "versión del programa.",
        "Parámetros instantáneos");
    return false;
}

}  // namespace pendix
