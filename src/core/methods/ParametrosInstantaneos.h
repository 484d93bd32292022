#pragma once
// Per-slice instantaneous cohesion and friction, estimated from the stresses of the previous
// calculation. Returns false when it refused (its message already shown); the command ends.

#include "slices/EstadoDovelas.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

bool EstimaciónParámetrosInstantáneos(Module1& m, EstadoDovelas& f, Interacción& ui);

}  // namespace pendix
