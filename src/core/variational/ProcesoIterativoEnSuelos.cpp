#include "variational/ProcesoIterativoEnSuelos.h"

#include "methods/MarcoCalculo.h"
#include "project/Transaccion.h"
#include "variational/SueloVariacional.h"

namespace pendix {

Desenlace ProcesoIterativoEnSuelos(Module1& m, EstadoForm1& f, Interacción& ui) {
    PreguntarDesembalseRápido(f, ui);
    if (auto fin = ComprobarMaterial(m, ui, ComprobaciónMaterial::Suelo)) return *fin;
    if (auto fin = ComprobarMétodo(m, ui, MétodoVariacional)) return *fin;
    if (auto fin = ComprobarModoInstantáneo(m, f, ui, ComprobaciónInstantáneos::PreguntarSiContinuar)) return *fin;

    // The equations of the method are written for a slope that descends towards smaller
    // abscissas; a section drawn the other way round would fail its strength checks with a
    // message about the multipliers, which does not say what is wrong.
    if (m.NúmeroPuntosFalla >= 2 && m.YFalla(1) < m.YFalla(m.NúmeroPuntosFalla)) {
        ui.Mensaje(MensajeSecciónInvertida, TítuloSecciónInvertida);
        return Desenlace::Rechazado;
    }

    // What the stress-check dialog handed back outlives a run that ends without a result.
    struct Entrega {
        Arreglo2<double> SigmaUsuario;
        Bandera SigmaUsuarioAceptado;
        std::string SigmaUsuarioTipo;
        Entero SigmaUsuarioLíneasDovelas;
        Entero DovelaQueNoChequea;
    };
    std::optional<Entrega> entrega;
    Desenlace desenlace = Desenlace::Fallido;
    {
        Transacción transacción(m, f);
        std::optional<CopiaParámetrosDovelas> copia;
        Fin fin = PrepararCálculo(m, f, ui, true, m.NúmeroDeIteración, copia);
        if (!fin) fin = PasoInstantáneo(m, f, ui, copia);
        if (!fin) {
            switch (ProcesoIterativoEnSuelosCálculo(m, f, ui).tipo) {
                case FinIterativo::Convergido:
                case FinIterativo::Aceptado: transacción.Confirmar(); return Desenlace::Resultado;
                case FinIterativo::Abandonado: fin = Desenlace::Abandonado; break;
                case FinIterativo::Fallido: fin = Desenlace::Fallido; break;
            }
        }
        // A run that ends without a result leaves the previous result as the project's result.
        desenlace = *fin;
        entrega = Entrega{m.SigmaUsuario, m.SigmaUsuarioAceptado, m.SigmaUsuarioTipo, m.SigmaUsuarioLíneasDovelas,
                          m.DovelaQueNoChequea};
    }
    m.SigmaUsuario = std::move(entrega->SigmaUsuario);
    m.SigmaUsuarioAceptado = entrega->SigmaUsuarioAceptado;
    m.SigmaUsuarioTipo = std::move(entrega->SigmaUsuarioTipo);
    m.SigmaUsuarioLíneasDovelas = entrega->SigmaUsuarioLíneasDovelas;
    m.DovelaQueNoChequea = entrega->DovelaQueNoChequea;
    return desenlace;
}

}  // namespace pendix
