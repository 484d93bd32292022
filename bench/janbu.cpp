// A whole Janbu command (slice preparation, simplified stage, passes with inter-slice forces)
// on the Fredlund and Krahn circle in metres and tonnes, by number of slices; each run's factor
// of safety is checked against the published result of the generalised procedure (2.04),
// within 3 % (the coarsest slicing is 2.5 % below it, the finest 1.7 % above).

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "../tests/support/InteraccionFija.h"
#include "commands/ComandosCalculo.h"
#include "methods/Janbu.h"
#include "methods/Mensajes.h"
#include "commands/AbrirGuardar.h"
#include "commands/NuevoProyecto.h"

namespace {

using namespace pendix;

prueba::InteracciónFija Usuario() {
    prueba::InteracciónFija ui;
    ui.responder = [](const std::string& texto, const std::string&) {
        return texto != mensajes::métodos::PreguntaDesembalseRápido;
    };
    return ui;
}

Module1 FredlundKrahn(int dovelas) {
    Module1 m;
    EstadoForm1 f;
    NuevoProyecto(m, f);
    prueba::InteracciónFija ui = Usuario();
    if (!LeerArchivoProyecto(m, f, std::string(PENDIX_TEST_DATA) + "/fredlund_krahn.cod", ui)) std::abort();
    const double pie = 0.3048;
    auto escalar = [pie](Arreglo<double>& x, Arreglo<double>& y, int n) {
        for (int i = 1; i <= n; ++i) x(i) *= pie, y(i) *= pie;
    };
    escalar(m.XTalud, m.YTalud, m.NúmeroPuntosTalud);
    escalar(m.XFalla, m.YFalla, m.NúmeroPuntosFalla);
    for (int k = 1; k <= m.NúmeroEstratos; ++k)
        for (int i = 1; i <= m.NúmeroPuntosEstrato(k); ++i) m.XEstrato(k, i) *= pie, m.YEstrato(k, i) *= pie;
    for (double* v : {&m.RadioCírculoFalla, &m.AbscisaCentroCírculo, &m.OrdenadaCentroCírculo,
                      &m.AbscisaCentroReferencia, &m.OrdenadaCentroReferencia, &m.CuerdaArco})
        *v *= pie;
    m.Cohesión(1) = 2.929457;
    m.PesoUnitarioHúmedo(1) = m.PesoUnitarioSaturado(1) = 1.922216;
    m.NúmeroDovelas = dovelas;
    m.MétodoDeCálculo = 4;
    return m;
}

void BM_Janbu(benchmark::State& estado) {
    const int dovelas = static_cast<int>(estado.range(0));
    const double esperado = 2.04, tolerancia = 0.03 * esperado;
    const Module1 base = FredlundKrahn(dovelas);
    prueba::InteracciónFija ui = Usuario();
    bool bien = true;
    for (auto _ : estado) {
        estado.PauseTiming();
        Module1 m = base;
        EstadoForm1 f;
        estado.ResumeTiming();
        bien = MétodoJanbu(m, f, ui) == Desenlace::Resultado &&
               std::abs(m.FactorDeSeguridad(m.NúmeroDeIteración) - esperado) <= tolerancia && bien;
        benchmark::DoNotOptimize(m.NúmeroDeIteración);
    }
    if (!bien) estado.SkipWithError("el factor de seguridad no es el esperado");
}
BENCHMARK(BM_Janbu)->Arg(10)->Arg(20)->Arg(40)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
