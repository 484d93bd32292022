// The variational soil method: one pass (the Jacobian and residuals of the N + 3 equations
// and their Gauss-Jordan solution) on 200 slices, and a whole calculation on a 40-slice
// circle from the start system to convergence.

#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/core/variational/DovelasDeMano.h"
#include "../tests/support/InteraccionFija.h"
#include "variational/GaussJordan.h"
#include "variational/SueloVariacional.h"

using namespace pendix;

namespace {

void UnaPasada200Dovelas(benchmark::State& estado) {
    Module1 m;
    EstadoForm1 f;
    prueba::DovelasDeMano(m, f, prueba::CírculoBajoTalud(200, 2.0, 0.5));
    const SistemaSueloVariacional s(m, f);
    const int n = 203;
    std::vector<double> z(n + 1, 5.0), F;
    z[1] = 12, z[2] = 18, z[3] = 1.5;
    Arreglo2<double> M, r, X, d;
    M.ReDim(n, 2 * n);
    r.ReDim(n, 1);
    X.ReDim(n, n);
    d.ReDim(n, 1);
    for (auto _ : estado) {
        s.Evaluar(z, 0, F, &M);
        for (int i = 1; i <= n; ++i) r(i, 1) = -F[static_cast<std::size_t>(i)];
        benchmark::DoNotOptimize(InversiónGaussJordan(n, M, r, X, d));
    }
}
BENCHMARK(UnaPasada200Dovelas)->Unit(benchmark::kMillisecond);

void CalculoCompleto40Dovelas(benchmark::State& estado) {
    Module1 base;
    EstadoForm1 fBase;
    prueba::DovelasDeMano(base, fBase, prueba::CírculoBajoTalud(40, 2.0, 0.5));
    base.MultiplicadorLagrange1 = 12;
    base.MultiplicadorLagrange2 = 18;
    base.FSInicial = 1.5;
    prueba::InteracciónFija ui;
    for (auto _ : estado) {
        estado.PauseTiming();
        Module1 m = base;
        EstadoForm1 f = fBase;
        estado.ResumeTiming();
        const FinIteraciones r = ProcesoIterativoEnSuelosCálculo(m, f, ui);
        if (r.tipo != FinIterativo::Convergido) estado.SkipWithError("no convergió");
        benchmark::DoNotOptimize(m.FactorDeSeguridad(m.NúmeroDeIteración));
    }
}
BENCHMARK(CalculoCompleto40Dovelas)->Unit(benchmark::kMillisecond);

}  // namespace
