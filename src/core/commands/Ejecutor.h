#pragma once
// The runner of the calculation commands. Every row of the command table goes the same way:
// inside one transaction, the editor's working copy committed, the choice of the row to go on
// as (the instantaneous-parameter command) with its own checks, the row's checks and questions,
// the slice preparation with its instantaneous-parameter path, the slice table, the method,
// the factor of safety checked, the results of an earlier calculation cleared and this one's
// written, the method code, the calculated flag and the final message; then the confirmation.
// What the command decides for itself (its answers, the instantaneous mark, what its estimate
// starts from) lives in the run (DeLaCorrida) and ends with it. A command that ends without a
// result leaves the project and the slice state as they were, except what its rows declare to
// stay (ComandoCálculo::quedan) and what the user accepted in a window during it:
// the calculation parameters (the project is then unsaved and its slices must be prepared
// again) and the stresses the stress check handed back. What stays and changes the project
// file's contents leaves the project unsaved. A command ended by an exception (an allocation
// failure, or a fault of the program, which goes on to the caller) leaves only what the user
// accepted.

#include <functional>
#include <optional>

#include "commands/Comandos.h"
#include "commands/EstadoForm1.h"
#include "methods/Bishop.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/TablaDovelas.h"

namespace pendix {

// What the user accepted in a window during a command: it stays when the command ends without
// a result.
struct EntradaAceptada {
    std::optional<Module1> parámetros;  // the project as the calculation-parameters window accepted it
    bool esfuerzosUsados = false;       // the run took the stresses an earlier one handed back
    std::optional<EsfuerzosDelUsuario> esfuerzos;  // handed back for the next run
};

// One run of a row as the runner hands it to the row's method, inside the command's
// transaction. The method leaves its factor of safety and the writing of its result; only the
// writing puts the result into the project, and only after the factor passed its check. (A
// radius search of Bishop's sets each trial circle in the project for the preparation to cut.)
struct Corrida {
    Module1& m;
    EstadoForm1& f;
    Interacción& ui;
    Interacción& preparación;   // the preparation's questions, each asked once in the command
    // The prepared slices: read-only but to Bishop's radius search, which prepares its trial
    // circles and builds their table here.
    TablaDovelas& tabla;
    Entero iteraciónAnterior;   // the entry of the previous result
    const EvaluarRadio& evaluarRadio;  // a trial radius of Bishop's search
    EntradaAceptada& aceptada;
    DeLaCorrida& deLaCorrida;   // the answers and values that serve this run only

    double factor = 0;
    bool aceptado = false;  // the user took an iteration as the result
    std::function<void()> escribir;
    // Without a result: what the run leaves to stay (the passes of Janbu the user left),
    // written before the row's Queda take what stays.
    std::function<void()> dejar;
    bool buscó = false;  // Bishop's radius search ran: its last trial circle may stay
};

// Runs the row. An allocation failure anywhere in the command ends it with a message; any other
// exception goes on to the caller. Either leaves the project as it was but for what the user
// accepted.
Desenlace EjecutarComando(const ComandoCálculo& c, Module1& m, EstadoForm1& f, Interacción& ui);
// The same with the evaluation of a trial radius of Bishop's search (tests give a synthetic one).
Desenlace EjecutarComando(const ComandoCálculo& c, Module1& m, EstadoForm1& f, Interacción& ui,
                          const EvaluarRadio& evaluarRadio);

}  // namespace pendix
