#pragma once
// The two drawing windows' pictures, built from the project data: the cross-section of the
// geometry plot (Form3) and the nine stress graphs (Form11). They only read the project data:
// whatever they derive (a circle centre, a raised radius, the principal stresses of soil) is
// for the drawing alone.

#include <optional>
#include <string>

#include "project/Interaccion.h"
#include "project/Module1.h"
#include "results/Escena.h"

namespace pendix {

// The geometry plot. Asks first whether the failure surface changed since the last
// calculation: Yes derives it from its points and joints, No draws it through the slice
// centres of the last calculation (or derives it when there are none). Without slope points it
// says so and the scene is blank.
Escena EscenaGeometría(const Module1& m, Interacción& ui);

// Graph kinds of TipoDeGráfico.
inline constexpr int PrimerTipoDeGráfico = 1;
inline constexpr int ÚltimoTipoDeGráfico = 9;
// The title drawn over a graph kind ("" for kind 9 and unknown kinds).
std::string TítuloGráfico(int tipo);

// The stress graph of that kind. Nothing, after the message asking for a complete calculation,
// when the project holds no calculation, fewer than one slice or result arrays shorter than the
// slices; the window then keeps what it showed.
std::optional<Escena> EscenaEsfuerzos(const Module1& m, int tipo, Interacción& ui);

}  // namespace pendix
