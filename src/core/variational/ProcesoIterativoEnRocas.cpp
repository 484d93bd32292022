#include "variational/ProcesoIterativoEnRocas.h"

#include "methods/MarcoCalculo.h"
#include "project/Editor.h"
#include "project/Transaccion.h"
#include "variational/RocaVariacional.h"

namespace pendix {

Desenlace ProcesoIterativoEnRocas(Module1& m, EstadoForm1& f, Interacción& ui) {
    ConfirmarCopiaDeTrabajo(m, f);
    if (auto fin = ComprobarMaterial(m, ui, ComprobaciónMaterial::Roca)) return *fin;
    if (auto fin = ComprobarMétodo(m, ui, MétodoVariacional)) return *fin;
    if (auto fin = ComprobarModoInstantáneo(m, f, ui, ComprobaciónInstantáneos::Rechazar)) return *fin;

    Fin fin;
    Module1 devuelto;
    {
        Transacción transacción(m, f);
        std::optional<CopiaParámetrosDovelas> copia;
        fin = PrepararCálculo(m, f, ui, false, m.NúmeroDeIteración, copia);
        if (!fin) {
            switch (ProcesoIterativoEnRocasCálculo(m, f, ui).tipo) {
                case FinIterativo::Convergido:
                case FinIterativo::Aceptado: transacción.Confirmar(); return Desenlace::Resultado;
                case FinIterativo::Abandonado: fin = Desenlace::Abandonado; break;
                case FinIterativo::Fallido: fin = Desenlace::Fallido; break;
            }
        }
        devuelto = m;
    }
    // What the user typed in the stress-check dialog is kept for the next run.
    m.SigmaUsuario = devuelto.SigmaUsuario;
    m.SigmaUsuarioAceptado = devuelto.SigmaUsuarioAceptado;
    m.SigmaUsuarioTipo = devuelto.SigmaUsuarioTipo;
    m.SigmaUsuarioLíneasDovelas = devuelto.SigmaUsuarioLíneasDovelas;
    m.DovelaQueNoChequea = devuelto.DovelaQueNoChequea;
    return *fin;
}

}  // namespace pendix
