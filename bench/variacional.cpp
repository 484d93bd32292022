// The variational soil command as the calculation driver runs it, on the Fredlund and Krahn
// project cut into 40 to 1000 slices: repeated, as the first calculation of a fresh process, and
// the driver itself on 100 against 1000 slices in pairs. Every run checks the factor of safety against the published
// value of the example (2.073, within 1.5 %, as the driver's test does). The iteration alone
// on a circle cut by hand is timed too.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "DovelasDeMano.h"
#include "InteraccionFija.h"
#include "PorDovelas.h"
#include "commands/Comandos.h"
#include "commands/Ejecutor.h"
#include "variational/SueloVariacional.h"

namespace {

using namespace pendix;
using banco::Proyecto;

constexpr double Publicado = 2.073, Tolerancia = 0.015;

Proyecto FredlundKrahn(int dovelas) {
    Proyecto p = banco::Leer("fredlund_krahn.cod");
    p.m.NúmeroDovelas = dovelas;
    p.m.MétodoDeCálculo = MétodoVariacional;
    return p;
}

// The command on a copy of the project; true when it ends with the published factor of safety.
bool Variacional(Proyecto& p, Interacción& ui) {
    if (EjecutarComando(*BuscarComando("variacional"), p.m, p.f, ui) != Desenlace::Resultado) return false;
    return std::abs(p.m.FactorDeSeguridad(p.m.NúmeroDeIteración) - Publicado) <= Tolerancia * Publicado;
}

void BM_Variacional(benchmark::State& estado) {
    banco::Repetir(estado, FredlundKrahn(static_cast<int>(estado.range(0))), Variacional);
}
BENCHMARK(BM_Variacional)->Arg(40)->Arg(100)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", banco::Mínimo);

const bool primeras = banco::RegistrarPrimerasVeces("BM_Variacional", {40, 100, 200, 1000}, FredlundKrahn, Variacional);

// The driver itself on 100 against 1000 slices, in pairs (PorDovelas.h).
void BM_VariacionalPareado(benchmark::State& estado) {
    banco::MedirPareado(
        estado, "variacional", [](int n) { return FredlundKrahn(n); },
        [](double fs) { return std::abs(fs - Publicado) <= Tolerancia * Publicado; }, "BM_Variacional");
}
BENCHMARK(BM_VariacionalPareado)->Unit(benchmark::kMillisecond);

// The iteration alone, from the start system to convergence, on a circle under a slope cut by
// hand; each run must stay within 1 % of the 40-slice factor of safety.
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

double Iterar(Datos& d, Interacción& ui) {
    CorridaVariacional r;
    return prueba::ResolverSuelo(d.m, d.f, ui, r).tipo == FinIterativo::Convergido ? r.Factor() : NAN;
}

void BM_IteraciónVariacional(benchmark::State& estado) {
    prueba::InteracciónFija ui;
    Datos referencia = Círculo(40);
    const double fs40 = Iterar(referencia, ui);
    const Datos base = Círculo(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        estado.PauseTiming();
        Datos d = base;
        estado.ResumeTiming();
        const double fs = Iterar(d, ui);
        if (!(std::abs(fs - fs40) < 0.01 * fs40)) return estado.SkipWithError("no convergió al factor de seguridad de 40 dovelas");
    }
}
BENCHMARK(BM_IteraciónVariacional)->Arg(40)->Arg(1000)->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", banco::Mínimo);

}  // namespace
