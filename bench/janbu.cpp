// A whole Janbu command (slice preparation, simplified stage, passes with inter-slice forces)
// on the Fredlund and Krahn circle, by number of slices: repeated, as the first calculation of
// a fresh process, and the calculation driver itself on 100 against 1000 slices in pairs. Every
// run checks the factor of safety against the published result of the generalised procedure
// (2.04), within 3 % (the coarsest slicing is 2.5 % below it, the finest 1.7 % above).

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "PorDovelas.h"
#include "ComandosPorNombre.h"

namespace {

using namespace pendix;
using namespace pendix::prueba;
using banco::Proyecto;

constexpr double Publicado = 2.04, Tolerancia = 0.03;

bool Correcto(double fs) { return std::abs(fs - Publicado) <= Tolerancia * Publicado; }

// The project file, in feet and pounds: consistent units give the factor of safety of tonnes and
// metres.
Proyecto FredlundKrahn(int dovelas) {
    Proyecto p = banco::Leer("fredlund_krahn.cod");
    p.m.NúmeroDovelas = dovelas;
    p.m.MétodoDeCálculo = MétodoDeJanbu;
    return p;
}

// The command on the project; true when it ends with the published factor of safety.
bool Janbu(Proyecto& p, Interacción& ui) {
    return MétodoJanbu(p.m, p.f, ui) == Desenlace::Resultado && Correcto(p.m.FactorDeSeguridad(p.m.NúmeroDeIteración));
}

void BM_Janbu(benchmark::State& estado) { banco::Repetir(estado, FredlundKrahn(static_cast<int>(estado.range(0))), Janbu); }
BENCHMARK(BM_Janbu)->Arg(10)->Arg(20)->Arg(40)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", banco::Mínimo);

const bool primeras = banco::RegistrarPrimerasVeces("BM_Janbu", {10, 20, 40, 100, 1000}, FredlundKrahn, Janbu);

// The driver itself on 100 against 1000 slices, in pairs (PorDovelas.h).
void BM_JanbuPareado(benchmark::State& estado) {
    banco::MedirPareado(estado, "janbu", FredlundKrahn, Correcto, "BM_Janbu");
}
BENCHMARK(BM_JanbuPareado)->Unit(benchmark::kMillisecond);

}  // namespace
