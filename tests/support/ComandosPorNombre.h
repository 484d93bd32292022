#pragma once
// The calculation commands by the names of their menu items, each its row of the command table
// run by the program's runner, for the tests and the benchmarks that run one command after
// another. Defined apart (ComandosPorNombre.cpp), so that a test that includes this sees nothing
// of the runner's own names.

#include "commands/EstadoForm1.h"
#include "methods/Bishop.h"
#include "methods/Desenlace.h"
#include "project/Interaccion.h"
#include "project/Module1.h"

namespace pendix::prueba {

// The row of the driver's name `nombre`, run.
Desenlace EjecutarPorNombre(const char* nombre, Module1& m, EstadoForm1& f, Interacción& ui);

// "&Fellenius W.".
Desenlace MétodoFellenius(Module1& m, EstadoForm1& f, Interacción& ui);

// "&Bishop A. W.". The second form takes the evaluation of a trial radius of the search.
Desenlace MétodoBishop(Module1& m, EstadoForm1& f, Interacción& ui);
Desenlace MétodoBishop(Module1& m, EstadoForm1& f, Interacción& ui, const EvaluarRadio& evaluar);

// "&Janbu" and "&Método de Janbu aplicado a rocas".
Desenlace MétodoJanbu(Module1& m, EstadoForm1& f, Interacción& ui);
Desenlace MétodoJanbuEnRocas(Module1& m, EstadoForm1& f, Interacción& ui);

// The variational methods for soil and for rock.
Desenlace ProcesoIterativoEnSuelos(Module1& m, EstadoForm1& f, Interacción& ui);
Desenlace ProcesoIterativoEnRocas(Module1& m, EstadoForm1& f, Interacción& ui);

// "&Suelos o Rocas  (parámetros instantáneos c,fi)": its checks and questions, the
// instantaneous mode switched on, and the calculation command of the chosen method
// (variational for soil, Bishop or Janbu). Without a method it says so and changes nothing
// (Rechazado).
Desenlace CálculoParámetrosInstantáneos(Module1& m, EstadoForm1& f, Interacción& ui);

}  // namespace pendix::prueba
