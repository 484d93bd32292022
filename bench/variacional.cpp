// The whole variational soil calculation, from the start system to convergence, on one circle
// under a slope cut into 40, 200 and 1000 slices. Each checks that the calculation converged
// and that its factor of safety stays within 1 % of the 40-slice value.

#include <benchmark/benchmark.h>

#include <cmath>

#include "../tests/core/variational/DovelasDeMano.h"
#include "../tests/support/InteraccionFija.h"
#include "Proyectos.h"
#include "variational/SueloVariacional.h"

namespace {

using namespace pendix;

struct Datos {
    Module1 m;
    EstadoForm1 f;
};

Datos Círculo(int dovelas) {
    Datos d;
    prueba::DovelasDeMano(d.m, d.f, prueba::CírculoBajoTalud(dovelas, 2.0, 0.5));
    d.m.MultiplicadorLagrange1 = 12;
    d.m.MultiplicadorLagrange2 = 18;
    d.m.FSInicial = 1.5;
    return d;
}

// The factor of safety of a converged calculation, or NaN.
double Calcular(Datos& d, Interacción& ui) {
    CorridaVariacional r;
    return prueba::ResolverSuelo(d.m, d.f, ui, r).tipo == FinIterativo::Convergido ? r.Factor() : NAN;
}

void BM_Variacional(benchmark::State& estado) {
    prueba::InteracciónFija ui;
    Datos referencia = Círculo(40);
    const double fs40 = Calcular(referencia, ui);
    const Datos base = Círculo(static_cast<int>(estado.range(0)));
    double fs = NAN;
    for (auto _ : estado) {
        estado.PauseTiming();
        Datos d = base;
        estado.ResumeTiming();
        fs = Calcular(d, ui);
        benchmark::DoNotOptimize(fs);
        if (!(std::abs(fs - fs40) < 0.01 * fs40)) return estado.SkipWithError("no convergió al factor de seguridad de 40 dovelas");
    }
    estado.counters["FS"] = fs;
}
BENCHMARK(BM_Variacional)->Arg(40)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", banco::Mínimo);

}  // namespace
