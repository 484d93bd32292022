#pragma once
// Instantaneous cohesion and friction per slice: the straight Mohr-Coulomb line that gives,
// at each slice's effective normal stress, the shear strength the previous calculation found
// there.

#include <optional>

#include "methods/Desenlace.h"
#include "methods/MarcoCalculo.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/EstadoDovelas.h"

namespace pendix {

// The estimation, by the option of the calculation parameters: 1 on the Hoek-Brown envelope
// (rock), 2 from lines through the stresses of neighbouring slices, 3 given by the user in the
// per-slice dialog. A line never gives a negative friction angle or cohesion. Returns false
// when it refused (its message already shown); the command then ends. The run holds the
// previous results the estimate starts from and the user's choice to reuse the parameters held.
bool EstimaciónParámetrosInstantáneos(Module1& m, const EstadoDovelas& f, const DeLaCorrida& corrida, Interacción& ui);

// Friction angle (radians) of the tangent to a Mohr envelope whose slope in the principal
// stresses is k = dσ1/dσ3: sin φ = (k − 1)/(k + 1). Nothing for k < 1 or not finite.
std::optional<double> FricciónDeLaPendiente(double k);

// dσ1/dσ3 of the generalised Hoek-Brown envelope σ1 = σ3 + σc·(m·σ3/σc + s)^a at a point
// (σ1, σ3) on it: 1 + a·m·((σ1 − σ3)/σc)^((a − 1)/a). Nothing unless σ1 > σ3, σc > 0, a > 0
// and the result is finite.
std::optional<double> PendienteHoekBrown(double σ1, double σ3, double m, double σc, double a);

}  // namespace pendix
