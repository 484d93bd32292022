// Placeholders for the last three preparation steps until they are built.
#include <stdexcept>

#include "slices/Cargas.h"
#include "slices/Preparacion.h"

namespace pendix {

// Throws std::logic_error carrying the function's name, so a caller in the preparation chain gets
// an exception instead of a false return.
bool CalcularCotasTerrenoYFreático(Module1&, EstadoForm1&, Interacción&) {
    throw std::logic_error("CalcularCotasTerrenoYFreático: pendiente");
}
bool AsignarPropiedadesBaseDovelas(Module1&, EstadoForm1&, Interacción&) {
    throw std::logic_error("AsignarPropiedadesBaseDovelas: pendiente");
}
bool EstimaciónPresionesDePoros(Module1&, EstadoForm1&, Interacción&) {
    throw std::logic_error("EstimaciónPresionesDePoros: pendiente");
}

// Never returns: it always throws, so no external-load moment is ever written into the state.
void MomentoCargasExternasDovela(const Module1&, EstadoForm1&, double, double, Entero) {
    throw std::logic_error("MomentoCargasExternasDovela: pendiente");
}

}  // namespace pendix
