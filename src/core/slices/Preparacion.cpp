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

// Every property of the strata the slices are given, in the order of EstratosPreparados.
template <class F>
void ParaCadaPropiedad(const Module1& m, F&& f) {
    f(m.Cohesión), f(m.Fricción), f(m.PesoUnitarioHúmedo), f(m.PesoUnitarioSaturado), f(m.TipoEstrato),
        f(m.ParámetroPresiónIntersticial), f(m.CoeficienteConsolidaciónVertical), f(m.TiempoDeConstrucción),
        f(m.Parámetro_m_intacto), f(m.Parámetro_GSI), f(m.Parámetro_m), f(m.Parámetro_s), f(m.CompresiónSimple);
}

template <class T>
int Cuenta(const Arreglo<T>& a) {
    return a.Dimensionado() ? a.UBound() + 1 : -1;
}

bool SinEstratos(const Module1& m) {
    bool ninguno = true;
    ParaCadaPropiedad(m, [&ninguno](const auto& a) { ninguno = ninguno && !a.Dimensionado(); });
    return ninguno;
}

// Strata with every array erased leave the buffer empty, as it starts.
void AnotarEstratos(const Module1& m, EstratosPreparados& e) {
    std::vector<double>& v = e.valores;
    v.clear();
    if (SinEstratos(m)) return;
    std::size_t tamaño = 0;
    ParaCadaPropiedad(m, [&tamaño](const auto& a) { tamaño += 1 + static_cast<std::size_t>(std::max(Cuenta(a), 0)); });
    v.reserve(tamaño);
    ParaCadaPropiedad(m, [&v](const auto& a) {
        const int n = Cuenta(a);
        v.push_back(n);
        for (int i = 0; i < n; ++i) v.push_back(static_cast<double>(a(i)));
    });
}

bool MismosEstratos(const Module1& m, const EstratosPreparados& e) {
    const std::vector<double>& v = e.valores;
    if (v.empty()) return SinEstratos(m);
    std::size_t k = 0;
    bool mismos = true;
    ParaCadaPropiedad(m, [&](const auto& a) {
        const int n = Cuenta(a);
        mismos = mismos && k < v.size() && v[k] == n && v.size() - k - 1 >= static_cast<std::size_t>(std::max(n, 0));
        if (!mismos) return;
        ++k;
        for (int i = 0; i < n && mismos; ++i) mismos = v[k++] == static_cast<double>(a(i));
    });
    return mismos && k == v.size();
}

}  // namespace

bool DovelasAlDía(const Module1& m, const EstadoDovelas& f) {
    if (!(f.InterseccionesCalculadas && f.AbscisasCambioEstratoOrdenadas && f.DovelasGeneradas &&
          f.CotasTerrenoFreáticoCalculadas && f.PropiedadesBaseAsignadas && f.PresionesPorosEstimadas))
        return false;
    return MismosEstratos(m, f.EstratosDeLasDovelas);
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
        AnotarEstratos(m, f.EstratosDeLasDovelas);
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
