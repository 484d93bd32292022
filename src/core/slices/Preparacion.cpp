#include "slices/Preparacion.h"

#include "project/Estratos.h"
#include "slices/BorradorDovelas.h"
#include "slices/GeometriaFalla.h"
#include "slices/Mensajes.h"
#include "slices/Polilineas.h"

#include "slices/PresionesPoros.h"
#include "slices/Mensajes.h"

#include <algorithm>
#include <optional>
#include <string>

namespace pendix {

namespace {

// While an inserted stratum has no property rows, the rows after it belong to the stratum
// before: no slice may be given properties from them.
bool EstratosCaracterizados(const Module1& m, Interacción& ui) {
    if (!InserciónPendiente(m)) return true;
    ui.Mensaje(mensajes::dovelas::EstratoInsertadoSinCaracterísticas(m.PosiciónInsertarEstrato + 1));
    return false;
}

bool Hay(const Arreglo<double>& a, int i) { return a.Dimensionado() && a.UBound() >= i; }

bool Refusar(Interacción& ui, const std::string& texto) {
    ui.Mensaje(texto);
    return false;
}

// The ground ordinate at x, the highest where a vertical step stands there; empty outside the
// slope's abscissas.
std::optional<double> OrdenadaTerreno(const TaludOrdenado& talud, int n, double x) {
    std::optional<double> y;
    for (int i = 1; i < n; ++i) {
        const double xa = talud.x(i), ya = talud.y(i), xb = talud.x(i + 1), yb = talud.y(i + 1);
        const double alto = std::max(xa, xb), bajo = std::min(xa, xb);
        if (x > alto || x < bajo) continue;
        const double yi = xa == xb ? std::max(ya, yb) : ya + (yb - ya) * (x - xa) / (xb - xa);
        y = y ? std::max(*y, yi) : yi;
    }
    return y;
}

// The strata as the preparation gives them to the slices, or the slices as the strata are.
template <class F, class E>
void ParaCadaPropiedad(F&& f, E& e, const Module1& m) {
    f(e.Cohesión, m.Cohesión), f(e.Fricción, m.Fricción), f(e.PesoUnitarioHúmedo, m.PesoUnitarioHúmedo),
        f(e.PesoUnitarioSaturado, m.PesoUnitarioSaturado), f(e.TipoEstrato, m.TipoEstrato),
        f(e.ParámetroPresiónIntersticial, m.ParámetroPresiónIntersticial),
        f(e.CoeficienteConsolidaciónVertical, m.CoeficienteConsolidaciónVertical),
        f(e.TiempoDeConstrucción, m.TiempoDeConstrucción), f(e.Parámetro_m_intacto, m.Parámetro_m_intacto),
        f(e.Parámetro_GSI, m.Parámetro_GSI), f(e.Parámetro_m, m.Parámetro_m), f(e.Parámetro_s, m.Parámetro_s),
        f(e.CompresiónSimple, m.CompresiónSimple);
}

}  // namespace

bool DovelasAlDía(const Module1& m, const EstadoDovelas& f) {
    if (!(f.InterseccionesCalculadas && f.AbscisasCambioEstratoOrdenadas && f.DovelasGeneradas &&
          f.CotasTerrenoFreáticoCalculadas && f.PropiedadesBaseAsignadas && f.PresionesPorosEstimadas))
        return false;
    bool mismos = true;
    ParaCadaPropiedad([&](const auto& preparado, const auto& actual) { mismos = mismos && preparado == actual; },
                      f.EstratosDeLasDovelas, m);
    return mismos;
}

bool ComprobarDatosDelProblema(const Module1& m, TaludOrdenado& talud, Interacción& ui) {
    namespace msj = mensajes::datos;
    if (!(1 + m.CoeficienteSísmicoVertical > 0)) return Refusar(ui, msj::SísmicoVertical);
    const bool roca = m.SueloRoca == "R";
    for (int e = 1; e <= m.NúmeroEstratos; ++e) {
        if (!roca && Hay(m.Cohesión, e) && !(m.Cohesión(e) >= 0)) return Refusar(ui, msj::CohesiónNegativa(e));
        if (!roca && Hay(m.Fricción, e) && !(m.Fricción(e) >= 0 && m.Fricción(e) < 90))
            return Refusar(ui, msj::FricciónFueraDeRango(e));
        for (const Arreglo<double>* peso : {&m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado})
            if (Hay(*peso, e) && !(((*peso)(e)) > 0)) return Refusar(ui, msj::PesoNoPositivo(e));
    }

    // The distributed-load dialog refuses a span that runs backwards; one from a file would act
    // on no slice.
    for (int j = 1; j <= m.NúmeroCargasUniformes; ++j)
        if (Hay(m.CargaUniformeXo, j) && Hay(m.CargaUniformeXf, j) && m.CargaUniformeXo(j) > m.CargaUniformeXf(j))
            return Refusar(ui, msj::CargaAlRevés(j));

    if (const std::optional<std::string> fuera = PolilíneaQueRetrocede(m)) return Refusar(ui, *fuera);
    const int n = m.NúmeroPuntosTalud;
    if (n >= 1 && Hay(m.XTalud, n) && Hay(m.YTalud, n)) {
        // Three points on one vertical must go one way, up or down, or the ground folds back.
        for (int i = 2; i + 1 <= n; ++i) {
            if (m.XTalud(i - 1) != m.XTalud(i) || m.XTalud(i) != m.XTalud(i + 1)) continue;
            const double antes = m.YTalud(i) - m.YTalud(i - 1), después = m.YTalud(i + 1) - m.YTalud(i);
            if (antes * después < 0) return Refusar(ui, msj::TaludVoladizo(i));
        }
        const int nf = m.NúmeroPuntosFalla;
        if (Hay(m.XFalla, nf) && Hay(m.YFalla, nf)) {
            OrdenarEscalonesDelTalud(m, talud);
            for (int j = 1; j <= nf; ++j) {
                const std::optional<double> suelo = OrdenadaTerreno(talud, n, m.XFalla(j));
                if (suelo && m.YFalla(j) > *suelo + 0.01) return Refusar(ui, msj::FallaSobreTerreno(j));
            }
        }
    }
    return true;
}

bool EjecutarCadenaPreparación(Module1& m, EstadoDovelas& f, Interacción& ui, CortePara corte) {
    if (!EstratosCaracterizados(m, ui)) return false;
    if (!ComprobarDatosDelProblema(m, (*f.borrador).talud, ui)) return false;
    // A surface that is not a single circle takes moments about points computed from the
    // section as it is now: a centre kept from elsewhere (a file, an earlier slope) would make
    // the factor of safety depend on where the section lies. The point Bishop and Fellenius
    // take moments about (the reference centre) comes from the failure surface alone, so that
    // drawing the ground further does not move it; the centre shown for such a surface is the
    // middle of the slope.
    if (!EsCírculoÚnico(m)) {
        if (const std::optional<PuntoPlano> centro = CentroDeReferencia(m)) {
            m.AbscisaCentroCírculo = centro->x;
            m.OrdenadaCentroCírculo = centro->y;
        }
        if (const std::optional<PuntoPlano> momentos = CentroDeMomentos(m)) {
            m.AbscisaCentroReferencia = momentos->x;
            m.OrdenadaCentroReferencia = momentos->y;
        }
    }
    if (!(InterseccionesFallaEstratos(m, f, ui, corte) && OrdenarAbscisasCambioDeEstrato(m, f, ui) &&
          GenerarDovelas(m, f, ui, corte) && CalcularCotasTerrenoYFreático(m, f, ui) &&
          AsignarPropiedadesBaseDovelas(m, f, ui) && EstimaciónPresionesDePoros(m, f, ui)))
        return false;
    // The trial circles of a search have the strata of the preparation before them: copying them
    // for each would only cost.
    if (corte == CortePara::Proyecto)
        ParaCadaPropiedad([](auto& preparado, const auto& actual) { preparado = actual; }, f.EstratosDeLasDovelas, m);
    return true;
}

Preparación PrepararDovelas(Module1& m, EstadoDovelas& f, Interacción& ui) {
    if (!EstratosCaracterizados(m, ui)) return Preparación::Fallida;
    // Decided before any step runs, so the chain runs at most once here.
    const bool todosHechos = DovelasAlDía(m, f);
    if (todosHechos && !ui.Pregunta(PreguntaPrimeraVez)) return Preparación::Conservada;
    return EjecutarCadenaPreparación(m, f, ui) ? Preparación::Hecha : Preparación::Fallida;
}

}  // namespace pendix
