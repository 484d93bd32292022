#pragma once
// The calculation commands, one row each: the menu, the calculation driver, the benchmarks
// and the tests iterate this table, so a new method is one row plus its command function.

#include <span>
#include <string_view>

#include "methods/Desenlace.h"
#include "commands/EstadoForm1.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix {

struct ComandoCálculo {
    const char* nombre;  // the driver's name for it
    Entero método;       // method code of the calculation parameters
    const char* menú;    // caption of its menu item
    Desenlace (*ejecutar)(Module1& m, EstadoForm1& f, Interacción& ui);
};

std::span<const ComandoCálculo> ComandosDeCálculo();

// The row of the driver's name, or nullptr.
const ComandoCálculo* BuscarComando(std::string_view nombre);

}  // namespace pendix
