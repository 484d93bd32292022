#pragma once
// Per-slice instantaneous cohesion and friction, estimated from the stresses of the previous
// calculation. Returns false when it refused (its message already shown); the command ends.

#include "project/EstadoForm1.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

bool EstimaciónParámetrosInstantáneos(Module1& m, EstadoForm1& f, Interacción& ui);

}  // namespace pendix
