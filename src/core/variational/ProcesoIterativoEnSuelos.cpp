#include "variational/Mensajes.h"
#include "variational/ProcesoIterativoEnSuelos.h"

#include "methods/MarcoCalculo.h"
#include "project/Editor.h"
#include "project/Transaccion.h"
#include "variational/SueloVariacional.h"

namespace pendix {

Desenlace ProcesoIterativoEnSuelos(Module1& m, EstadoForm1& f, Interacción& ui) {
    ConfirmarCopiaDeTrabajo(m, f);
    PreguntarDesembalseRápido(f, ui);
    if (auto fin = ComprobarMaterial(m, ui, ComprobaciónMaterial::Suelo)) return *fin;
    if (auto fin = ComprobarMétodo(m, ui, MétodoVariacional)) return *fin;
    if (auto fin = ComprobarModoInstantáneo(m, f, ui, ComprobaciónInstantáneos::PreguntarSiContinuar)) return *fin;

    Fin fin;
    Module1 devuelto;
    {
        Transacción transacción(m, f);
        std::optional<CopiaParámetrosDovelas> copia;
        fin = PrepararCálculo(m, f, ui, true, m.NúmeroDeIteración, copia);
        if (!fin) fin = PasoInstantáneo(m, f, ui, copia);
        if (!fin) {
            switch (ProcesoIterativoEnSuelosCálculo(m, f, ui).tipo) {
                case FinIterativo::Convergido:
                case FinIterativo::Aceptado:
                    m.MétodoDeCálculo = MétodoVariacional;  // the result is saved under its method
                    transacción.Confirmar();
                    return Desenlace::Resultado;
                case FinIterativo::Abandonado: fin = Desenlace::Abandonado; break;
                case FinIterativo::Fallido: fin = Desenlace::Fallido; break;
            }
        }
        devuelto = m;
    }
    // A run that ends without a result leaves the previous result as the project's result;
    // what the user typed in the stress-check dialog is kept for the next run.
    ConservarEntregaDelChequeo(m, devuelto);
    return *fin;
}

}  // namespace pendix
