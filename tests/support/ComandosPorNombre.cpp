/*
 * Runs the calculation commands by name for tests and benchmarks. Each wrapper looks up its row in
 * the command table with BuscarComando and hands it, with the project, the form state and the
 * interaction, to EjecutarComando, returning the Desenlace unchanged.
 */
#include "ComandosPorNombre.h"

#include "commands/Comandos.h"
#include "commands/Ejecutor.h"

namespace pendix::prueba {

// The looked-up row is dereferenced at once, so nombre must be a name the command table holds.
Desenlace EjecutarPorNombre(const char* nombre, Module1& m, EstadoForm1& f, Interacción& ui) {
    return EjecutarComando(*BuscarComando(nombre), m, f, ui);
}

Desenlace MétodoFellenius(Module1& m, EstadoForm1& f, Interacción& ui) { return EjecutarPorNombre("fellenius", m, f, ui); }

Desenlace MétodoBishop(Module1& m, EstadoForm1& f, Interacción& ui) { return EjecutarPorNombre("bishop", m, f, ui); }

// Looks the row up itself, because EjecutarPorNombre cannot pass the radius evaluation on to the
// runner.
Desenlace MétodoBishop(Module1& m, EstadoForm1& f, Interacción& ui, const EvaluarRadio& evaluar) {
    return EjecutarComando(*BuscarComando("bishop"), m, f, ui, evaluar);
}

Desenlace MétodoJanbu(Module1& m, EstadoForm1& f, Interacción& ui) { return EjecutarPorNombre("janbu", m, f, ui); }

Desenlace MétodoJanbuEnRocas(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EjecutarPorNombre("janbu-roca", m, f, ui);
}

Desenlace ProcesoIterativoEnSuelos(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EjecutarPorNombre("variacional", m, f, ui);
}

Desenlace ProcesoIterativoEnRocas(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EjecutarPorNombre("variacional-roca", m, f, ui);
}

Desenlace CálculoParámetrosInstantáneos(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EjecutarPorNombre("instantaneos", m, f, ui);
}

}  // namespace pendix::prueba
