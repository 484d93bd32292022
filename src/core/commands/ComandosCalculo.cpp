/*
 * Gives each calculation menu item its handler: each one finds its row in the command table by the
 * driver's name and runs it through the common runner, returning the runner's Desenlace.
 */
#include "commands/ComandosCalculo.h"

#include "commands/Comandos.h"
#include "commands/Ejecutor.h"

namespace pendix {

namespace {

// Dereferences the lookup without a check, so nombre must be a name in the table; every handler
// here passes a literal from it.
Desenlace Ejecutar(const char* nombre, Module1& m, EstadoForm1& f, Interacción& ui) {
    return EjecutarComando(*BuscarComando(nombre), m, f, ui);
}

}  // namespace

Desenlace MétodoFellenius(Module1& m, EstadoForm1& f, Interacción& ui) { return Ejecutar("fellenius", m, f, ui); }

Desenlace MétodoBishop(Module1& m, EstadoForm1& f, Interacción& ui) { return Ejecutar("bishop", m, f, ui); }

// Same row as the plain Bishop handler, with the radius evaluator passed on to the runner.
Desenlace MétodoBishop(Module1& m, EstadoForm1& f, Interacción& ui, const EvaluarRadio& evaluar) {
    return EjecutarComando(*BuscarComando("bishop"), m, f, ui, evaluar);
}

Desenlace MétodoJanbu(Module1& m, EstadoForm1& f, Interacción& ui) { return Ejecutar("janbu", m, f, ui); }

Desenlace MétodoJanbuEnRocas(Module1& m, EstadoForm1& f, Interacción& ui) { return Ejecutar("janbu-roca", m, f, ui); }

Desenlace ProcesoIterativoEnSuelos(Module1& m, EstadoForm1& f, Interacción& ui) {
    return Ejecutar("variacional", m, f, ui);
}

Desenlace ProcesoIterativoEnRocas(Module1& m, EstadoForm1& f, Interacción& ui) {
    return Ejecutar("variacional-roca", m, f, ui);
}

Desenlace CálculoParámetrosInstantáneos(Module1& m, EstadoForm1& f, Interacción& ui) {
    return Ejecutar("instantaneos", m, f, ui);
}

}  // namespace pendix
