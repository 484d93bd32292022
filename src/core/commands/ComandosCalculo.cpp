#include "commands/ComandosCalculo.h"

#include <functional>

#include "commands/Comandos.h"
#include "commands/Editor.h"
#include "commands/Transaccion.h"
#include "methods/Fellenius.h"
#include "methods/Janbu.h"
#include "methods/MarcoCalculo.h"
#include "methods/Mensajes.h"
#include "variational/RocaVariacional.h"
#include "variational/SueloVariacional.h"
#include "variational/Variacional.h"

namespace pendix {

namespace mj = mensajes::métodos;

Desenlace MétodoFellenius(Module1& m, EstadoForm1& f, Interacción& ui) {
    ConfirmarCopiaDeTrabajo(m, f);
    EstadoDovelas& d = f;
    PreguntarDesembalseRápido(d, ui);
    if (auto fin = ComprobarMaterial(m, ui, ComprobaciónMaterial::SueloSiempre)) return *fin;
    if (auto fin = ComprobarMétodo(m, ui, MétodoDeFellenius)) return *fin;
    if (auto fin = PreguntarRecalcular(m, ui)) return *fin;

    Transacción transacción(m, d);
    std::optional<CopiaParámetrosDovelas> sinCopia;
    Fin fin = PrepararCálculo(m, d, ui, false, m.NúmeroDeIteración, sinCopia);
    if (!fin) fin = Fellenius(m, d, ui);
    if (fin) return *fin;
    m.MétodoDeCálculo = MétodoDeFellenius;  // the result is saved under the method that made it
    FinalizarCálculo(m, ui, mensajes::métodos::FinalFellenius);
    transacción.Confirmar();
    return Desenlace::Resultado;
}

Desenlace MétodoBishop(Module1& m, EstadoForm1& f, Interacción& ui) {
    return MétodoBishop(m, f, ui, &EvaluarRadioConCadena);
}

Desenlace MétodoBishop(Module1& m, EstadoForm1& f, Interacción& ui, const EvaluarRadio& evaluar) {
    ConfirmarCopiaDeTrabajo(m, f);
    PreguntarDesembalseRápido(f, ui);
    if (auto fin = PreguntarRecalcular(m, ui)) return *fin;
    if (auto fin = ComprobarMétodo(m, ui, MétodoDeBishop)) return *fin;
    if (auto fin = ComprobarGrieta(m, ui)) return *fin;
    if (auto fin = ComprobarMaterial(m, ui, ComprobaciónMaterial::SueloSalvoInstantáneos)) return *fin;
    if (auto fin = ComprobarModoInstantáneo(m, f, ui, ComprobaciónInstantáneos::PreguntarSiContinuar)) return *fin;

    Transacción transacción(m, f);
    const Entero iteraciónAnterior = m.NúmeroDeIteración;
    m.NúmeroDeIteración = 0;
    if (auto fin = CálculoBishop(m, f, ui, iteraciónAnterior, evaluar)) return *fin;
    m.MétodoDeCálculo = MétodoDeBishop;  // the result is saved under the method that made it
    FinalizarCálculo(m, ui, mensajes::métodos::FinalBishop);
    transacción.Confirmar();
    return Desenlace::Resultado;
}

Desenlace MétodoJanbu(Module1& m, EstadoForm1& f, Interacción& ui) {
    ConfirmarCopiaDeTrabajo(m, f);
    m.SalirDelCálculo = Falso;
    m.EsLaSolución = Falso;
    PreguntarDesembalseRápido(f, ui);
    if (auto fin = PreguntarRecalcular(m, ui)) return *fin;
    if (auto fin = ComprobarMétodo(m, ui, MétodoDeJanbu)) return *fin;
    if (auto fin = ComprobarGrieta(m, ui)) return *fin;
    if (auto fin = ComprobarMaterial(m, ui, ComprobaciónMaterial::Suelo)) return *fin;
    if (auto fin = ComprobarModoInstantáneo(m, f, ui, ComprobaciónInstantáneos::PreguntarSiContinuar)) return *fin;

    Transacción transacción(m, f);
    const Entero iteraciónAnterior = m.NúmeroDeIteración;
    m.NúmeroDeIteración = 1;
    std::optional<CopiaParámetrosDovelas> copia;
    if (auto fin = PrepararCálculo(m, f, ui, true, iteraciónAnterior, copia)) return *fin;
    if (auto fin = PasoInstantáneo(m, f, ui, copia)) return *fin;
    if (auto fin = RecalcularTangentesFricción(m, ui)) return *fin;
    if (auto fin = CálculoJanbuEnProyecto(m, f, ui, MaterialJanbu::Suelo)) return *fin;
    FinalizarCálculo(m, ui, mj::FinalJanbuSuelos);
    transacción.Confirmar();
    return Desenlace::Resultado;
}

Desenlace MétodoJanbuEnRocas(Module1& m, EstadoForm1& f, Interacción& ui) {
    ConfirmarCopiaDeTrabajo(m, f);
    ui.Mensaje(mj::InformaciónJanbuRocas, mj::TítuloNoEsSuelo);
    if (auto fin = ComprobarMaterial(m, ui, ComprobaciónMaterial::Roca)) return *fin;
    if (auto fin = ComprobarModoInstantáneo(m, f, ui, ComprobaciónInstantáneos::Rechazar)) return *fin;
    m.SalirDelCálculo = Falso;
    m.EsLaSolución = Falso;
    PreguntarDesembalseRápido(f, ui);
    if (auto fin = PreguntarRecalcular(m, ui)) return *fin;
    if (auto fin = ComprobarMétodo(m, ui, MétodoDeJanbu)) return *fin;
    if (auto fin = ComprobarGrieta(m, ui)) return *fin;

    Transacción transacción(m, f);
    if (auto fin = ParámetrosRocaJanbu(m, ui)) return *fin;
    m.NúmeroDeIteración = 1;
    std::optional<CopiaParámetrosDovelas> copia;
    if (auto fin = PrepararCálculo(m, f, ui, false, m.NúmeroDeIteración, copia)) return *fin;
    if (auto fin = CálculoJanbuEnProyecto(m, f, ui, MaterialJanbu::Roca)) return *fin;
    FinalizarCálculo(m, ui, mj::FinalJanbuRocas);
    transacción.Confirmar();
    return Desenlace::Resultado;
}

namespace {

// A variational command after its checks: in a transaction, the preparation, then the
// method's own computation. A result (converged or accepted) confirms the transaction; any
// other end puts the project back as it was, except the stresses typed in the stress-check
// dialog, which are kept for the next run.
Desenlace CorridaVariacional(Module1& m, EstadoForm1& f, const std::function<Fin()>& preparar,
                             const std::function<FinIterativo()>& calcular) {
    Fin fin;
    Module1 alFinal;
    {
        Transacción transacción(m, f);
        fin = preparar();
        if (!fin) {
            switch (calcular()) {
                case FinIterativo::Convergido:
                case FinIterativo::Aceptado: transacción.Confirmar(); return Desenlace::Resultado;
                case FinIterativo::Abandonado: fin = Desenlace::Abandonado; break;
                case FinIterativo::Fallido: fin = Desenlace::Fallido; break;
            }
        }
        alFinal = m;
    }
    m.SigmaUsuario = alFinal.SigmaUsuario;
    m.SigmaUsuarioAceptado = alFinal.SigmaUsuarioAceptado;
    m.SigmaUsuarioTipo = alFinal.SigmaUsuarioTipo;
    m.SigmaUsuarioLíneasDovelas = alFinal.SigmaUsuarioLíneasDovelas;
    m.DovelaQueNoChequea = alFinal.DovelaQueNoChequea;
    return *fin;
}

}  // namespace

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

Desenlace ProcesoIterativoEnRocas(Module1& m, EstadoForm1& f, Interacción& ui) {
    ConfirmarCopiaDeTrabajo(m, f);
    if (auto fin = ComprobarMaterial(m, ui, ComprobaciónMaterial::Roca)) return *fin;
    if (auto fin = ComprobarMétodo(m, ui, MétodoVariacional)) return *fin;
    if (auto fin = ComprobarModoInstantáneo(m, f, ui, ComprobaciónInstantáneos::Rechazar)) return *fin;

    std::optional<CopiaParámetrosDovelas> copia;
    return CorridaVariacional(
        m, f, [&] { return PrepararCálculo(m, f, ui, false, m.NúmeroDeIteración, copia); },
        [&] { return ProcesoIterativoEnRocasCálculo(m, f, ui).tipo; });
}

Desenlace CálculoParámetrosInstantáneos(Module1& m, EstadoForm1& f, Interacción& ui) {
    ConfirmarCopiaDeTrabajo(m, f);
    if (!m.CálculoRealizado) {
        ui.Mensaje(mj::HagaElCálculo, mj::TítuloHagaElCálculo);
        return Desenlace::Rechazado;
    }
    const Entero opción = m.DefiniciónDeParámetrosInstantáneos;
    if (opción < 1 || opción > 3) {
        ui.Mensaje(mj::DefinaLaForma, mj::TítuloDefinaLaForma);
        return Desenlace::Rechazado;
    }
    if (m.SueloRoca == "S" && opción == 1) {
        ui.Mensaje(mj::PuntualesEnSuelos);
        return Desenlace::Rechazado;
    }
    if (m.ParámetrosInstantáneosSN == "S" && m.ParámetrosInstantáneosDisponibles) {
        if (!ui.Pregunta(mj::PreguntaYaCalculóInstantáneos)) return Desenlace::Abandonado;
        if (ui.Pregunta(mj::PreguntaReutilizarInstantáneos)) {
            f.ReutilizarParámetrosInstantáneos = Verdadero;
        } else if (opción == 3) {
            ui.Mensaje(mj::OpciónTresSinRecálculo);
            return Desenlace::Abandonado;
        } else {
            ui.Mensaje(mj::NuevosParámetrosInstantáneos, mj::TítuloOjo);
        }
    }
    const Entero método = m.MétodoDeCálculo;
    if (método == MétodoDeFellenius) {
        ui.Mensaje(mj::FelleniusSinInstantáneos, mj::TítuloNoSeHaceElCálculo);
        return Desenlace::Rechazado;
    }
    const char* confirmación = método == MétodoVariacional ? mj::ContinuarLeshchinsky
                               : método == MétodoDeBishop  ? mj::ContinuarBishop
                               : método == MétodoDeJanbu   ? mj::ContinuarJanbu
                                                           : nullptr;
    if (confirmación != nullptr && !ui.Pregunta(confirmación)) return Desenlace::Abandonado;
    if ((opción == 1 || opción == 2) && !f.ReutilizarParámetrosInstantáneos) ui.Mensaje(mj::EstimaráParámetros);

    m.ParámetrosInstantáneos = Verdadero;
    m.ParámetrosInstantáneosSN = "S";
    f.CálculoPorParámetrosInstantáneos = Verdadero;

    // The soil command of the method takes the instantaneous path from here.
    const char* nombre = método == MétodoVariacional ? "variacional"
                         : método == MétodoDeBishop  ? "bishop"
                         : método == MétodoDeJanbu   ? "janbu"
                                                     : nullptr;
    if (nombre == nullptr) return Desenlace::Abandonado;
    const ComandoCálculo* comando = BuscarComando(nombre);
    if (comando == nullptr) {
        ui.Mensaje(mj::MétodoNoDisponible);
        return Desenlace::Rechazado;
    }
    return comando->ejecutar(m, f, ui);
}

}  // namespace pendix
