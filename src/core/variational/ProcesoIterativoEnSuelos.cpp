#include "variational/ProcesoIterativoEnSuelos.h"

#include "methods/MarcoCalculo.h"
#include "project/Editor.h"
#include "variational/SueloVariacional.h"

namespace pendix {

Desenlace ProcesoIterativoEnSuelos(Module1& m, EstadoForm1& f, Interacción& ui) {
    ConfirmarCopiaDeTrabajo(m, f);
    PreguntarDesembalseRápido(f, ui);
    if (auto fin = ComprobarMaterial(m, ui, ComprobaciónMaterial::Suelo)) return *fin;
    if (auto fin = ComprobarMétodo(m, ui, MétodoVariacional)) return *fin;
    if (auto fin = ComprobarModoInstantáneo(m, f, ui, ComprobaciónInstantáneos::PreguntarSiContinuar)) return *fin;

    std::optional<CopiaParámetrosDovelas> copia;
    const auto preparar = [&]() -> Fin {
        if (Fin fin = PrepararCálculo(m, f, ui, true, m.NúmeroDeIteración, copia)) return fin;
        return PasoInstantáneo(m, f, ui, copia);
    };
    const auto calcular = [&] {
        const FinIterativo fin = ProcesoIterativoEnSuelosCálculo(m, f, ui).tipo;
        if (fin == FinIterativo::Convergido || fin == FinIterativo::Aceptado)
            m.MétodoDeCálculo = MétodoVariacional;  // the result is saved under its method
        return fin;
    };
    // A run that ends without a result leaves the previous result as the project's result.
    return CorridaVariacional(m, f, preparar, calcular);
}

}  // namespace pendix
