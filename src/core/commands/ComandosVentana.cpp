#include "commands/ComandosVentana.h"

#include "commands/Editor.h"
#include "commands/TransaccionForm1.h"
#include "dialogs/ComandosProtegidos.h"

namespace pendix {

bool PuedeMostrarUniones(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EnTransacción(m, f, [&] {
        GuardarCoordenadasEditor(m, f, f.CoordenadasEnEdición, f.EstratoEnEdición);
        return PuedeDefinirUnionesFalla(m, ui);
    });
}

Informe PrepararInforme(Module1& m, EstadoForm1& f) {
    GuardarCoordenadasEditor(m, f, f.CoordenadasEnEdición, f.EstratoEnEdición);
    return ConstruirInforme(m, f.TextoProyecto);
}

}  // namespace pendix
