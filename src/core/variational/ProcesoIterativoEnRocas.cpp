/*
 * Runs the rock variational command: it confirms the working copy, stops at the first failing
 * check of material, method or instantaneous mode, then hands preparation and calculation to
 * CorridaVariacional.
 */
#include "variational/ProcesoIterativoEnRocas.h"

#include "methods/MarcoCalculo.h"
#include "project/Editor.h"
#include "variational/RocaVariacional.h"

namespace pendix {

Desenlace ProcesoIterativoEnRocas(Module1& m, EstadoForm1& f, Interacción& ui) {
    ConfirmarCopiaDeTrabajo(m, f);
    if (auto fin = ComprobarMaterial(m, ui, ComprobaciónMaterial::Roca)) return *fin;
    if (auto fin = ComprobarMétodo(m, ui, MétodoVariacional)) return *fin;
    if (auto fin = ComprobarModoInstantáneo(m, f, ui, ComprobaciónInstantáneos::Rechazar)) return *fin;

    // Captured by reference by the preparation callback, which may fill it; it lives for the whole
    // run.
    std::optional<CopiaParámetrosDovelas> copia;
    return CorridaVariacional(
        m, f, [&] { return PrepararCálculo(m, f, ui, false, m.NúmeroDeIteración, copia); },
        [&] { return ProcesoIterativoEnRocasCálculo(m, f, ui).tipo; });
}

}  // namespace pendix
