/*
 * Each main-window command here runs its body through EnTransacción and stores the editor's
 * working copy into the project data before it checks, shows a dialog, prepares the plot or builds
 * the report, so every one of them sees the points as the user left them.
 */
#include "commands/ComandosVentana.h"

#include "commands/Editor.h"
#include "commands/TransaccionForm1.h"
#include "dialogs/ComandosProtegidos.h"
#include "dialogs/ParametrosCalculo.h"

namespace pendix {

bool ParámetrosDeCálculoIniciales(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EnTransacción(m, f, [&] {
        ConfirmarCopiaDeTrabajo(m, f);
        if (!PuedeMostrarParámetrosCálculo(m, ui)) return false;
        std::optional<Module1> aceptados = ui.MostrarParámetrosDeCálculo(m);
        if (!aceptados) return false;
        // MostrarParámetrosDeCálculo only reads m, so a cancelled dialog leaves the project
        // untouched; an accepted one replaces the whole project data with the returned copy.
        m = std::move(*aceptados);
        OlvidarPreparación(f);
        return true;
    });
}

bool PuedeMostrarUniones(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EnTransacción(m, f, [&] {
        // Stores the working copy even when CopiaCargada is false, where ConfirmarCopiaDeTrabajo
        // would do nothing.
        GuardarCoordenadasEditor(m, f, f.CoordenadasEnEdición, f.EstratoEnEdición);
        return PuedeDefinirUnionesFalla(m, ui);
    });
}

bool PuedeMostrarResultados(Module1& m, EstadoForm1& f, MaterialResultados material, Interacción& ui) {
    return EnTransacción(m, f, [&] {
        ConfirmarCopiaDeTrabajo(m, f);
        return PermitirResultados(m, material, ui);
    });
}

void PrepararGráficoGeometría(Module1& m, EstadoForm1& f) {
    EnTransacción(m, f, [&] { ConfirmarCopiaDeTrabajo(m, f); });
}

Informe PrepararInforme(Module1& m, EstadoForm1& f) {
    return EnTransacción(m, f, [&] {
        GuardarCoordenadasEditor(m, f, f.CoordenadasEnEdición, f.EstratoEnEdición);
        return ConstruirInforme(m, f.TextoProyecto);
    });
}

}  // namespace pendix
