// The Bishop iteration alone on a hand-built circle of 40 slices, as the preparation would
// leave it: a 2:1 slope from the toe (0, 0) to the crest (20, 10), the circle through the toe
// and the crest point (28, 10) with centre (9, 19), a water table and a seismic load.
#include <benchmark/benchmark.h>

#include "../tests/support/InteraccionFija.h"

#include <algorithm>
#include <cmath>

#include "methods/Bishop.h"

namespace {

using namespace pendix;


void CírculoDeCuarentaDovelas(Module1& m, EstadoForm1& f) {
    const int n = 40, K = n + 1;
    const double xc = 9, yc = 19, R = std::sqrt(442.0), x1 = 28, xN = 0;
    auto falla = [&](double x) { return yc - std::sqrt(R * R - (x - xc) * (x - xc)); };
    auto terreno = [&](double x) { return std::clamp(x / 2, 0.0, 10.0); };
    m.NúmeroLíneasDovelas = K;
    f.XBordeDovela.ReDim(K);
    for (int b = 1; b <= K; ++b) f.XBordeDovela(b) = x1 - (x1 - xN) * (b - 1) / n;
    for (Arreglo<double>* a : {&m.AnchoDovela, &m.AbscisaCentroDovela, &m.OrdenadaCentroDovela, &m.OrdenadaTaludDovela,
                               &m.PesoUnitarioDovela, &m.AlturaAguaSobreTalud, &m.PresiónPorosDovela,
                               &m.CohesiónDovela, &m.TangenteFricciónDovela})
        a->ReDim(n);
    f.YFreáticoDovela.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        const double xo = (f.XBordeDovela(i) + f.XBordeDovela(i + 1)) / 2;
        const double yo = falla(xo), yw = 1 + 0.2 * xo;
        m.AnchoDovela(i) = f.XBordeDovela(i) - f.XBordeDovela(i + 1);
        m.AbscisaCentroDovela(i) = xo;
        m.OrdenadaCentroDovela(i) = yo;
        m.OrdenadaTaludDovela(i) = terreno(xo);
        m.PesoUnitarioDovela(i) = 1.9;
        m.PresiónPorosDovela(i) = std::max(0.0, yw - yo);
        m.CohesiónDovela(i) = 2.5;
        m.TangenteFricciónDovela(i) = std::tan(28 * std::atan(1.0) / 45);
        f.YFreáticoDovela(i) = yw;
    }
    f.OrdenadaPrimerPuntoFalla = falla(x1);
    f.OrdenadaÚltimoPuntoFalla = falla(xN);
    m.NúmeroUniones = 1;
    m.TipoUnión.ReDim(1);
    m.TipoUnión(1) = "C";
    m.RadioCírculoFalla = R;
    m.AbscisaCentroCírculo = xc;
    m.OrdenadaCentroCírculo = yc;
    m.CoeficienteSísmicoHorizontal = 0.1;
    m.FSInicial = 1.5;
}

void BM_IteraciónBishop40Dovelas(benchmark::State& estado) {
    Module1 m;
    EstadoForm1 f;
    CírculoDeCuarentaDovelas(m, f);
    prueba::InteracciónFija ui;
    for (auto _ : estado) {
        m.NúmeroDeIteración = 0;
        const Fin fin = CálculoFactorSeguridadBishop(m, f, ui);
        benchmark::DoNotOptimize(fin);
        if (fin) {
            estado.SkipWithError("la iteración no terminó con un factor de seguridad");
            break;
        }
        benchmark::DoNotOptimize(f.FactorSeguridadActual);
    }
    estado.counters["FS"] = f.FactorSeguridadActual;
}
BENCHMARK(BM_IteraciónBishop40Dovelas);

}  // namespace
