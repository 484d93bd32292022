// Placeholders for the first three preparation steps until they are built.
#include <stdexcept>

#include "slices/Preparacion.h"

namespace pendix {

bool InterseccionesFallaEstratos(Module1&, EstadoForm1&, Interacción&) {
    throw std::logic_error("InterseccionesFallaEstratos: pendiente");
}
bool OrdenarAbscisasCambioDeEstrato(Module1&, EstadoForm1&, Interacción&) {
    throw std::logic_error("OrdenarAbscisasCambioDeEstrato: pendiente");
}
bool GenerarDovelas(Module1&, EstadoForm1&, Interacción&) { throw std::logic_error("GenerarDovelas: pendiente"); }

}  // namespace pendix
