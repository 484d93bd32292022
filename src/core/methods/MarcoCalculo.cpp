#include "methods/MarcoCalculo.h"

#include <cmath>

#include "methods/Mensajes.h"
#include "project/Grieta.h"
#include "project/Mensajes.h"
#include "slices/Mensajes.h"
#include "methods/ParametrosInstantaneos.h"
#include "slices/Preparacion.h"

namespace pendix {

namespace {

bool Alcanza(const Arreglo<double>& a, int n) { return a.Dimensionado() && a.UBound() >= n; }

bool TodosLosPasosHechos(const EstadoDovelas& f) {
    return f.InterseccionesCalculadas && f.AbscisasCambioEstratoOrdenadas && f.DovelasGeneradas &&
           f.CotasTerrenoFreáticoCalculadas && f.PropiedadesBaseAsignadas && f.PresionesPorosEstimadas;
}

void Devolver(Module1& m, const CopiaParámetrosDovelas& copia) {
    // The preparation refuses a copy of other slices before anything is put back; one never
    // goes onto slices it does not belong to.
    const int n = m.NúmeroLíneasDovelas - 1;
    if (copia.dovelas != n || n < 1) return;
    for (Arreglo<double>* a : {&m.FricciónDovela, &m.CohesiónDovela, &m.PresiónPorosDovela})
        if (!Alcanza(*a, n)) a->ReDimPreserve(n);
    for (int i = 1; i <= n; ++i) {
        m.FricciónDovela(i) = copia.fricción[static_cast<std::size_t>(i)];
        m.CohesiónDovela(i) = copia.cohesión[static_cast<std::size_t>(i)];
        m.PresiónPorosDovela(i) = copia.presiónPoros[static_cast<std::size_t>(i)];
    }
}

std::optional<CopiaParámetrosDovelas> Copiar(const Module1& m) {
    const int n = m.NúmeroLíneasDovelas - 1;
    if (n < 1 || !Alcanza(m.FricciónDovela, n) || !Alcanza(m.CohesiónDovela, n) || !Alcanza(m.PresiónPorosDovela, n))
        return std::nullopt;
    CopiaParámetrosDovelas c;
    c.dovelas = n;
    c.fricción.assign(static_cast<std::size_t>(n) + 1, 0.0);
    c.cohesión = c.fricción;
    c.presiónPoros = c.fricción;
    for (int i = 1; i <= n; ++i) {
        c.fricción[static_cast<std::size_t>(i)] = m.FricciónDovela(i);
        c.cohesión[static_cast<std::size_t>(i)] = m.CohesiónDovela(i);
        c.presiónPoros[static_cast<std::size_t>(i)] = m.PresiónPorosDovela(i);
    }
    return c;
}

}  // namespace

void PreguntarDesembalseRápido(EstadoDovelas& f, Interacción& ui) {
    f.DesembalseRápido = Falso;
    // Enter through the questions must not start a drawdown analysis by accident.
    if (ui.Pregunta(mensajes::métodos::PreguntaDesembalseRápido, "", BotónPredeterminado::No))
        f.DesembalseRápido = Verdadero;
}

Fin PreguntarRecalcular(const Module1& m, Interacción& ui) {
    if (m.CálculoRealizado && !ui.Pregunta(mensajes::métodos::PreguntaRecalcular)) return Desenlace::Abandonado;
    return std::nullopt;
}

Fin ComprobarMétodo(const Module1& m, Interacción& ui, Entero métodoPropio) {
    const Entero c = m.MétodoDeCálculo;
    if (c >= MétodoVariacional && c <= MétodoDeJanbu && c != métodoPropio) {
        ui.Mensaje(mensajes::métodos::MensajeMétodoNoSeleccionado, mensajes::métodos::TítuloNoEsElMétodo);
        return Desenlace::Rechazado;
    }
    return std::nullopt;
}

Fin ComprobarMaterial(const Module1& m, Interacción& ui, ComprobaciónMaterial variante) {
    const bool roca = m.SueloRoca == "R";
    switch (variante) {
        case ComprobaciónMaterial::SueloSalvoInstantáneos:
            if (roca && !m.ParámetrosInstantáneos) {
                ui.Mensaje(mensajes::métodos::MensajeRocaSalvoInstantáneos, mensajes::métodos::TítuloNoEsSuelo);
                return Desenlace::Rechazado;
            }
            break;
        case ComprobaciónMaterial::Suelo:
            if (roca && !m.ParámetrosInstantáneos) {
                ui.Mensaje(mensajes::métodos::MensajeRoca, mensajes::métodos::TítuloNoEsSuelo);
                return Desenlace::Rechazado;
            }
            break;
        case ComprobaciónMaterial::SueloSiempre:
            if (roca) {
                ui.Mensaje(mensajes::métodos::MensajeRoca, mensajes::métodos::TítuloNoEsSuelo);
                return Desenlace::Rechazado;
            }
            break;
        case ComprobaciónMaterial::Roca:
            if (m.SueloRoca == "S") {
                ui.Mensaje(mensajes::métodos::MensajeSuelo, mensajes::métodos::TítuloNoEsRoca);
                return Desenlace::Rechazado;
            }
            break;
    }
    return std::nullopt;
}

Fin ComprobarGrieta(const Module1& m, Interacción& ui) {
    if (m.OrdenadaSegundoPuntoGrieta < m.OrdenadaPrimerPuntoGrieta) {
        const bool enLaFalla = m.NúmeroPuntosFalla >= 1 && Alcanza(m.XFalla, 1) && Alcanza(m.YFalla, 1) &&
                               m.OrdenadaSegundoPuntoGrieta == m.YFalla(1) &&
                               m.AbscisaSegundoPuntoGrieta == m.XFalla(1);
        if (!enLaFalla) {
            ui.Mensaje(mensajes::métodos::MensajeGrietaFalla, mensajes::dovelas::TítuloGrieta);
            return Desenlace::Rechazado;
        }
    }
    if (NivelSobreLaGrieta(m.OrdenadaNivelFreáticoGrieta, m.OrdenadaPrimerPuntoGrieta)) {
        ui.Mensaje(mensajes::proyecto::AguaSobreGrieta, mensajes::proyecto::TítuloComparaciónOrdenadas);
        return Desenlace::Rechazado;
    }
    if (HayAguaEnGrieta(m.OrdenadaNivelFreáticoGrieta, m.OrdenadaSegundoPuntoGrieta)) {
        const bool enElFreático = m.NúmeroPuntosFreático >= 1 && Alcanza(m.XFreático, 1) &&
                                  Alcanza(m.YFreático, 1) && m.OrdenadaNivelFreáticoGrieta == m.YFreático(1) &&
                                  m.AbscisaNivelFreáticoGrieta == m.XFreático(1);
        if (!enElFreático) {
            ui.Mensaje(mensajes::métodos::MensajeGrietaFreático, mensajes::dovelas::TítuloGrieta);
            return Desenlace::Rechazado;
        }
    }
    return std::nullopt;
}

Fin ComprobarModoInstantáneo(const Module1& m, const EstadoDovelas& f, Interacción& ui,
                             ComprobaciónInstantáneos variante) {
    if (m.ParámetrosInstantáneosSN != "S") return std::nullopt;
    if (variante == ComprobaciónInstantáneos::Rechazar) {
        ui.Mensaje(mensajes::métodos::MensajeCalculandoInstantáneos, mensajes::métodos::TítuloNoEsElMétodo);
        return Desenlace::Rechazado;
    }
    if (!f.CálculoPorParámetrosInstantáneos) {
        ui.Mensaje(mensajes::métodos::MensajeNoEsElCamino, mensajes::métodos::TítuloNoEsElCamino);
        return Desenlace::Rechazado;
    }
    if (!ui.Pregunta(mensajes::métodos::PreguntaContinuarInstantáneos)) return Desenlace::Abandonado;
    return std::nullopt;
}

Fin PrepararCálculo(Module1& m, EstadoDovelas& f, Interacción& ui, bool caminoInstantáneo, Entero iteraciónAnterior,
                    std::optional<CopiaParámetrosDovelas>& copia) {
    const bool instantáneos = caminoInstantáneo && m.ParámetrosInstantáneos;
    const Entero opción = m.DefiniciónDeParámetrosInstantáneos;
    const bool porEsfuerzos = opción == 1 || opción == 2;
    const bool todosHechos = TodosLosPasosHechos(f);
    if (todosHechos && instantáneos && opción == 3) return std::nullopt;

    // What the preparation may replace is taken before it runs: the per-slice values the project
    // holds, for a run that takes them (reused, or given on screen), and the last calculation's
    // results, for a run that estimates from them. Both belong to the slices they were obtained
    // on, and serve only if the preparation leaves as many.
    const bool tomaLosQueTiene = instantáneos && m.ParámetrosInstantáneosDisponibles &&
                                 (opción == 3 || (porEsfuerzos && f.ReutilizarParámetrosInstantáneos));
    const int tenidas = m.NúmeroLíneasDovelas - 1;
    if (tomaLosQueTiene) copia = Copiar(m);
    const bool estima = instantáneos && porEsfuerzos && !f.ReutilizarParámetrosInstantáneos;
    if (estima)
        if (Fin fin = GuardarResultadosAnteriores(m, f, ui, iteraciónAnterior)) return fin;

    bool cortadas = true;  // the slices were cut again; on No to the question they are kept
    if (todosHechos) {
        const Preparación p = PrepararDovelas(m, f, ui);
        if (p == Preparación::Fallida) return Desenlace::Rechazado;
        cortadas = p == Preparación::Hecha;
    } else if (!EjecutarCadenaPreparación(m, f, ui)) {
        return Desenlace::Rechazado;
    }
    const int dovelas = m.NúmeroLíneasDovelas - 1;
    if (cortadas && tomaLosQueTiene) {
        if (!copia || copia->dovelas != dovelas) {
            ui.Mensaje(mensajes::métodos::ParámetrosDeOtrasDovelas(tenidas, dovelas),
                       mensajes::métodos::TítuloParámetrosDeOtrasDovelas);
            return Desenlace::Rechazado;
        }
        // Given on screen, they go back after the instantaneous step's message.
        if (porEsfuerzos) Devolver(m, *copia);
    }
    if (estima && f.ResistenciaCorteAnteriorDovela.UBound() != dovelas) {
        ui.Mensaje(mensajes::métodos::SinResultadosAnteriores);
        return Desenlace::Rechazado;
    }
    return std::nullopt;
}

Fin GuardarResultadosAnteriores(Module1& m, EstadoDovelas& f, Interacción& ui, Entero iteraciónAnterior) {
    // The slices of the last calculation are those its results were written for.
    const Arreglo<double>& τ = m.EsfuerzoTangencialMovilizado;
    const Arreglo<double>& σ = m.EsfuerzoNormalEfectivo;
    const int n = τ.Dimensionado() ? τ.UBound() : 0;
    const bool hay = n >= 1 && σ.Dimensionado() && σ.UBound() == n && iteraciónAnterior >= 1 &&
                     m.FactorDeSeguridad.Dimensionado() && m.FactorDeSeguridad.UBound() >= iteraciónAnterior;
    if (!hay) {
        ui.Mensaje(mensajes::métodos::SinResultadosAnteriores);
        return Desenlace::Rechazado;
    }
    const double F = m.FactorDeSeguridad(iteraciónAnterior);
    f.ResistenciaCorteAnteriorDovela.ReDim(n);
    f.EsfuerzoEfectivoAnteriorDovela.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        f.ResistenciaCorteAnteriorDovela(i) = F * τ(i);
        f.EsfuerzoEfectivoAnteriorDovela(i) = σ(i);
    }
    return std::nullopt;
}

Fin PasoInstantáneo(Module1& m, EstadoDovelas& f, Interacción& ui, const std::optional<CopiaParámetrosDovelas>& copia) {
    if (!m.ParámetrosInstantáneos) return std::nullopt;
    if (m.DefiniciónDeParámetrosInstantáneos == 3) {
        if (!m.ParámetrosInstantáneosDisponibles) {
            ui.Mensaje(mensajes::métodos::MensajePantallaCambioParámetros, mensajes::métodos::TítuloCambieValores);
        } else {
            ui.Mensaje(mensajes::métodos::MensajeParámetrosTomados, mensajes::métodos::TítuloParámetrosResistencia);
            if (copia) Devolver(m, *copia);
        }
    }
    if (!EstimaciónParámetrosInstantáneos(m, f, ui)) return Desenlace::Rechazado;
    return std::nullopt;
}

Fin RecalcularTangentesFricción(Module1& m, Interacción& ui) {
    if (m.ParámetrosInstantáneosSN != "S") return std::nullopt;
    const int n = m.NúmeroLíneasDovelas - 1;
    if (n < 1) {
        ui.Mensaje(mensajes::dovelas::SinDovelas);
        return Desenlace::Rechazado;
    }
    for (int i = 1; i <= n; ++i) {
        if (!Alcanza(m.FricciónDovela, i)) {
            ui.Mensaje(mensajes::dovelas::FaltanDatos(i));
            return Desenlace::Rechazado;
        }
    }
    const double pi = 4 * std::atan(1.0);
    m.TangenteFricciónDovela.ReDim(n);
    for (int i = 1; i <= n; ++i) m.TangenteFricciónDovela(i) = std::tan(pi * m.FricciónDovela(i) / 180);
    return std::nullopt;
}

}  // namespace pendix
