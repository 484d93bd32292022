#pragma once
// The calculation commands, one row each: what differs between them. One runner
// (commands/Ejecutor.h) runs every row the same way; the menu, the calculation driver, the
// benchmarks and the tests iterate this table, so a new method is one row plus its method.

#include <span>
#include <string_view>

#include "commands/EstadoForm1.h"
#include "methods/Desenlace.h"
#include "methods/MarcoCalculo.h"
#include "project/Interaccion.h"
#include "project/Module1.h"
#include "slices/TablaDovelas.h"

namespace pendix {

struct Corrida;

// The elements a command runs before its transaction's preparation, in its own order.
enum class Paso {
    Aviso,            // the row's information box
    Desembalse,       // the rapid-drawdown question
    Recalcular,       // the recalculation question when a calculation is done
    Método,           // the method code of the calculation parameters
    Grieta,           // the tension-crack checks
    Material,         // the material check, in the row's variant
    ModoInstantáneo,  // the instantaneous-mode check, in the row's variant
};

// What stays of a command's work when it ends without a result: the runner keeps it over the
// project the transaction puts back. Nothing else does: the answers to the command's questions
// and whatever its instantaneous path took serve its own run (DeLaCorrida).
enum class Queda {
    PasadasJanbu,         // the factors of safety of the passes made before the user left
    CírculoDeLaBúsqueda,  // the radius and centre of the last circle of Bishop's radius search
};

struct ComandoCálculo {
    const char* nombre = "";              // the driver's name for it
    Entero método = 0;                    // method code: the one it accepts besides 0, stored with its result
    const char* submenú = nullptr;        // its submenu of "&Calcular factor de seguridad", or nullptr
    const char* menú = "";                // caption of its menu item
    const char* control = "";             // name of its menu item
    const char* nombreMétodo = "";        // the method's name in the messages that name it
    std::span<const Paso> pasos = {};
    ComprobaciónMaterial material = ComprobaciónMaterial::Suelo;
    ComprobaciónInstantáneos instantáneos = ComprobaciónInstantáneos::PreguntarSiContinuar;
    const char* aviso = nullptr;          // the information box of Paso::Aviso, titled "No es SUELO:"
    bool caminoInstantáneo = false;       // the instantaneous-parameter path of the preparation
    // A step inside the transaction before the preparation, or nullptr.
    Fin (*antesDePreparar)(Module1& m, Interacción& ui) = nullptr;
    LecturaDovelas lectura = LecturaDovelas::Bishop;  // the slice table the method reads
    // The method on the slice table: its factor of safety and the writing of its result, left in
    // the run; empty to go on, or the end of the command after its message.
    Fin (*calcular)(Corrida& corrida) = nullptr;
    const char* mensajeFinal = "";
    bool mensajeAlAceptar = false;  // the final message also when the user took an iteration as the result
    std::span<const Queda> quedan = {};
    // A command that goes on as another row after checks of its own (the instantaneous
    // parameters): the row, or nullptr with the end of the command in `fin`. The runner runs
    // it first in the command's transaction; what the row keeps stays.
    const ComandoCálculo* (*elegir)(Module1& m, DeLaCorrida& corrida, Interacción& ui, Desenlace& fin) = nullptr;
};

std::span<const ComandoCálculo> ComandosDeCálculo();

// The row of the driver's name, or nullptr.
const ComandoCálculo* BuscarComando(std::string_view nombre);

}  // namespace pendix
