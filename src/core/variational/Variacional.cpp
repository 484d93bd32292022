/*
 * Helpers shared by the variational runs: reporting a failure, seeding a run's per-entry arrays,
 * copying a run into Module1, building per-slice loads in system order, scaling residuals and
 * laying out the Newton matrix. IniciarCorrida must come first, because the iteration reads entry
 * k and writes entry k + 1. CargasDelSistema feeds both SistemaSueloVariacional and
 * MedidaResiduos, so their loads agree. MatrizDelSistema gives the structure that Evaluar fills.
 */
#include "variational/Variacional.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "variational/ChequeoEsfuerzos.h"
#include "variational/ResultadosIteraciones.h"

namespace pendix {

// The failed end carries the same text the user was shown, so callers can report it without
// rebuilding it.
FinIteraciones FallaVariacional(Interacción& ui, const std::string& texto, const std::string& título) {
    ui.Mensaje(texto, título);
    return {FinIterativo::Fallido, texto};
}

// Entry 1 holds the start values; later entries are written only by the iteration, up to
// MáximaEntradaVariacional.
void IniciarCorrida(CorridaVariacional& r, const InicioVariacional& inicio) {
    r.PrimerMultiplicador.ReDim(MáximaEntradaVariacional);
    r.SegundoMultiplicador.ReDim(MáximaEntradaVariacional);
    r.FactorDeSeguridad.ReDim(MáximaEntradaVariacional);
    r.NúmeroDeIteración = 1;
    r.PrimerMultiplicador(1) = inicio.MultiplicadorLagrange1;
    r.SegundoMultiplicador(1) = inicio.MultiplicadorLagrange2;
    r.FactorDeSeguridad(1) = inicio.FSInicial;
}

void EscribirVariacional(Module1& m, const CorridaVariacional& r, MaterialVariacional material) {
    m.NúmeroDeIteración = r.NúmeroDeIteración;
    m.PrimerMultiplicador = r.PrimerMultiplicador;
    m.SegundoMultiplicador = r.SegundoMultiplicador;
    m.FactorDeSeguridad = r.FactorDeSeguridad;
    m.SumaFuerzasHorizontales = r.SumaFuerzasHorizontales;
    m.SumaFuerzasVerticales = r.SumaFuerzasVerticales;
    m.SumaMomentos = r.SumaMomentos;
    EscribirEsfuerzos(m, r.esfuerzos);
    // Only rock runs carry principal stresses.
    if (material == MaterialVariacional::Roca) EscribirPrincipales(m, r.principales);
}

// Entry j is system slice j. Entries 0 and N + 1 stay empty. For a mirrored section (sentido −1),
// j reads table slice N + 1 − j, and abscissas, slopes and horizontal components change sign, as
// in SistemaSueloVariacional. Each load is stored as fx, fy with downward positive load stored
// negative, and moment.
std::vector<std::vector<CargaDovela>> CargasDelSistema(const TablaDovelas& t) {
    const int N = t.Dovelas();
    const double sentido = t.sentido;
    std::vector<std::vector<CargaDovela>> cargas(static_cast<std::size_t>(N) + 2);
    for (int j = 1; j <= N; ++j) {
        const int i = sentido > 0 ? j : N + 1 - j;
        const Dovela& d = t(i);
        std::vector<CargaDovela>& c = cargas[static_cast<std::size_t>(j)];
        const double b = d.ancho, x = sentido * d.xo, g = sentido * d.pendienteTerreno;
        for (const CargaUniforme& q : t.uniformes)
            if (t.CargaUniformeEn(q, i)) c.push_back({q.qx * b * g, -(q.qy * b), (d.yt * q.qx * g + x * q.qy) * b});
        for (const CargaPuntual& p : t.puntuales) {
            // A point load counts only on slices given a positive share, and the share scales both
            // components.
            if (const double parte = t.FracciónCargaPuntual(i, p.x); parte > 0) {
                const double px = sentido * parte * p.px, py = parte * p.py;
                c.push_back({px, -py, sentido * p.x * py + p.y * px});
            }
        }
    }
    return cargas;
}

// The force scale adds |crack thrust|, every |weight × width| and every load component. For
// example, a total force of 4000 over a total width of 20 gives a stress scale of 200. The length
// scale is the larger of the height range and the total width.
MedidaResiduos::MedidaResiduos(const TablaDovelas& t) {
    const int N = t.Dovelas();
    double fuerza = std::fabs(t.empujeGrieta), ancho = 0;
    double arriba = -std::numeric_limits<double>::infinity(), abajo = std::numeric_limits<double>::infinity();
    for (int i = 1; i <= N; ++i) {
        const Dovela& d = t(i);
        fuerza += std::fabs(d.PesoPorAncho() * d.ancho);
        ancho += d.ancho;
        arriba = std::max(arriba, d.yt);
        abajo = std::min(abajo, d.yo);
    }
    for (const std::vector<CargaDovela>& cargas : CargasDelSistema(t))
        for (const CargaDovela& c : cargas) fuerza += std::fabs(c.fx) + std::fabs(c.fy);
    // A section without weight or size has no units of its own; its residuals are taken as they are.
    auto positiva = [](double v) { return v > 0 && std::isfinite(v) ? v : 1.0; };
    escalas_.fuerza = positiva(fuerza);
    escalas_.longitud = positiva(std::max(arriba - abajo, ancho));
    escalas_.esfuerzo = positiva(escalas_.fuerza / positiva(ancho));
    pesos_.assign(static_cast<std::size_t>(N) + 1, 0.0);
    // Each weight is the slice's share of the total width, so the weights sum to 1. With zero
    // width, each slice gets 1/N.
    for (int j = 1; j <= N; ++j) {
        const int i = t.sentido > 0 ? j : N + 1 - j;
        pesos_[static_cast<std::size_t>(j)] = ancho > 0 ? t(i).ancho / ancho : 1.0 / N;
    }
}

double MedidaResiduos::Norma(const std::vector<double>& F) const {
    const std::size_t N = pesos_.size() - 1;
    const EscalasVariacionales& e = escalas_;
    double suma = 0;
    // F must hold N + 3 residuals after index 0, laid out as Evaluar writes them.
    for (std::size_t j = 1; j <= N; ++j) suma += pesos_[j] * (F[j] / e.esfuerzo) * (F[j] / e.esfuerzo);
    const double x = F[N + 1] / e.fuerza, y = F[N + 2] / e.fuerza, m = F[N + 3] / (e.fuerza * e.longitud);
    return std::sqrt(suma + x * x + y * y + m * m);
}

double MedidaResiduos::Sumas(double horizontal, double vertical, double momento) const {
    const EscalasVariacionales& e = escalas_;
    // The moment is scaled by force × length so that all three sums are dimensionless.
    return std::max({std::fabs(horizontal) / e.fuerza, std::fabs(vertical) / e.fuerza,
                     std::fabs(momento) / (e.fuerza * e.longitud)});
}

double MedidaResiduos::Máximo(const std::vector<double>& F) const {
    const std::size_t N = pesos_.size() - 1;
    double máximo = Sumas(F[N + 1], F[N + 2], F[N + 3]);
    // The worst scaled residual over the sums and every slice equation, which the solver compares
    // with ToleranciaDovelas.
    for (std::size_t j = 1; j <= N; ++j) máximo = std::max(máximo, std::fabs(F[j]) / escalas_.esfuerzo);
    return máximo;
}

MatrizBordeada MatrizDelSistema(int N) {
    std::vector<std::pair<int, int>> bandas(static_cast<std::size_t>(N));
    for (int i = 1; i <= N; ++i)
        bandas[static_cast<std::size_t>(i - 1)] = i < N ? std::pair{3 + std::max(1, i - 1), 3 + i + 1} : std::pair{3 + N - 3, 3 + N};
    return MatrizBordeada(N + 3, 3, 3, bandas);
}

double AlturaEmpujeGrieta(const TablaDovelas& t) { return t.ordenadaEmpujeGrieta; }

RespuestaIteración PreguntarIteración(const CorridaVariacional& r, MaterialVariacional material, Interacción& ui) {
    return ui.MostrarResultadosIteraciones(ResumirIteración(r, material));
}

FinIteraciones EsfuerzosNoChequean(CorridaVariacional& r, const TablaDovelas& t, ModoChequeo modo, int dovela,
                                   const char* mensaje, const char* título, Interacción& ui) {
    ui.Mensaje(mensaje, título);
    // The stresses handed back become inicio.esfuerzosUsuario of a later run, and the end is
    // always failed.
    r.esfuerzosUsuario = ui.MostrarChequeoEsfuerzos(ResumirChequeo(t, r, modo, dovela));
    return {FinIterativo::Fallido, mensaje};
}

}  // namespace pendix
