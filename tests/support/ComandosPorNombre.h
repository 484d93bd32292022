#pragma once
// The calculation commands by the names of their menu items, each its row of the command table
// run by the program's runner, for the tests and the benchmarks that run one command after
// another.

#include "commands/Comandos.h"
#include "commands/EstadoForm1.h"
#include "commands/Ejecutor.h"
#include "methods/Bishop.h"
#include "methods/Desenlace.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix::prueba {

inline Desenlace EjecutarPorNombre(const char* nombre, Module1& m, EstadoForm1& f, Interacción& ui) {
    return EjecutarComando(*BuscarComando(nombre), m, f, ui);
}

// "&Fellenius W.".
inline Desenlace MétodoFellenius(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EjecutarPorNombre("fellenius", m, f, ui);
}

// "&Bishop A. W.". The second form takes the evaluation of a trial radius of the search.
inline Desenlace MétodoBishop(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EjecutarPorNombre("bishop", m, f, ui);
}
inline Desenlace MétodoBishop(Module1& m, EstadoForm1& f, Interacción& ui, const EvaluarRadio& evaluar) {
    return EjecutarComando(*BuscarComando("bishop"), m, f, ui, evaluar);
}

// "&Janbu" and "&Método de Janbu aplicado a rocas".
inline Desenlace MétodoJanbu(Module1& m, EstadoForm1& f, Interacción& ui) { return EjecutarPorNombre("janbu", m, f, ui); }
inline Desenlace MétodoJanbuEnRocas(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EjecutarPorNombre("janbu-roca", m, f, ui);
}

// The variational methods for soil and for rock.
inline Desenlace ProcesoIterativoEnSuelos(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EjecutarPorNombre("variacional", m, f, ui);
}
inline Desenlace ProcesoIterativoEnRocas(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EjecutarPorNombre("variacional-roca", m, f, ui);
}

// "&Suelos o Rocas  (parámetros instantáneos c,fi)": its checks and questions, the
// instantaneous mode switched on, and the calculation command of the chosen method
// (variational for soil, Bishop or Janbu). Method 0 switches the mode on and runs nothing
// (Abandonado).
inline Desenlace CálculoParámetrosInstantáneos(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EjecutarPorNombre("instantaneos", m, f, ui);
}

}  // namespace pendix::prueba
