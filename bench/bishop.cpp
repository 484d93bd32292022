// Bishop: one trial surface as the radius search repeats it (the preparation chain and the
// iteration) on a 40-slice circle through two strata with a water table, and the whole command
// with its radius search on the Fredlund and Krahn circle, each also as the first calculation
// of a fresh process. Each checks the factor of safety it times against another computation of it.

#include <benchmark/benchmark.h>

#include <cmath>

#include "PrimeraVez.h"
#include "Proyectos.h"
#include "ComandosPorNombre.h"
#include "methods/Bishop.h"
#include "slices/BorradorDovelas.h"

namespace {

using namespace pendix;
using namespace pendix::prueba;
using banco::Proyecto;

void BorrarBanderas(EstadoDovelas& d) {
    d.InterseccionesCalculadas = d.AbscisasCambioEstratoOrdenadas = d.DovelasGeneradas = Falso;
    d.CotasTerrenoFreáticoCalculadas = d.PropiedadesBaseAsignadas = d.PresionesPorosEstimadas = Falso;
}

// The preparation and the iteration of one surface, as the radius search evaluates each of its
// circles, the pass in `r`; the factor of safety, or NaN.
double Superficie(Module1& m, EstadoDovelas& d, Interacción& ui, ResultadoDovelas& r) {
    BorrarBanderas(d);
    if (EvaluarRadioConCadena(m, d, ui, ui, (*d.borrador).tabla, r)) return NAN;
    return r.factor;
}

void BM_SuperficieBishop(benchmark::State& estado) {
    Proyecto p = banco::Leer("bishop_estratificado_circulo.cod");
    p.m.NúmeroDovelas = static_cast<double>(estado.range(0));
    prueba::InteracciónFija ui = banco::Usuario();
    ResultadoDovelas r;
    const double esperado = Superficie(p.m, p.f, ui, r);
    if (!(esperado > 0)) return estado.SkipWithError("la superficie no da un factor de seguridad");
    for (auto _ : estado) {
        const double fs = Superficie(p.m, p.f, ui, r);
        benchmark::DoNotOptimize(fs);
        if (fs != esperado) return estado.SkipWithError("el factor de seguridad cambió entre superficies");
    }
    estado.counters["FS"] = esperado;
}
BENCHMARK(BM_SuperficieBishop)->Arg(40)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", banco::Mínimo);

// The first surface of a fresh process, checked against a second one computed after it.
const bool primeraSuperficie = banco::RegistrarPrimeraVez("BM_SuperficieBishop/40", [](banco::Reloj& reloj) {
    Proyecto p = banco::Leer("bishop_estratificado_circulo.cod");
    p.m.NúmeroDovelas = 40;
    prueba::InteracciónFija ui = banco::Usuario();
    ResultadoDovelas r;
    double primera = NAN;
    reloj.Medir([&] { return std::isfinite(primera = Superficie(p.m, p.f, ui, r)); });
    return primera > 0 && Superficie(p.m, p.f, ui, r) == primera;
});

void BM_ComandoBishopBusqueda(benchmark::State& estado) {
    Proyecto base = banco::Leer("fredlund_krahn.cod");
    base.m.MétodoDeCálculo = MétodoDeBishop;
    base.m.VaríaElRadio = Verdadero;
    base.m.VaríaElRadioSN = "S";
    prueba::InteracciónFija ui = banco::Usuario();
    double esperado = NAN;
    {
        Proyecto p = base;
        if (MétodoBishop(p.m, p.f, ui) != Desenlace::Resultado) return estado.SkipWithError("la búsqueda falló");
        esperado = p.m.FactorDeSeguridad(p.m.NúmeroDeIteración);
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        Proyecto p = base;
        estado.ResumeTiming();
        const Desenlace d = MétodoBishop(p.m, p.f, ui);
        const double fs = p.m.FactorDeSeguridad(p.m.NúmeroDeIteración);
        benchmark::DoNotOptimize(fs);
        if (d != Desenlace::Resultado || fs != esperado) return estado.SkipWithError("la búsqueda cambió de resultado");
    }
    estado.counters["FS"] = esperado;
}
BENCHMARK(BM_ComandoBishopBusqueda)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", banco::Mínimo);

// The first search of a fresh process, checked against a second one on another copy.
const bool primeraBúsqueda = banco::RegistrarPrimeraVez("BM_ComandoBishopBusqueda", [](banco::Reloj& reloj) {
    Proyecto base = banco::Leer("fredlund_krahn.cod");
    base.m.MétodoDeCálculo = MétodoDeBishop;
    base.m.VaríaElRadio = Verdadero;
    base.m.VaríaElRadioSN = "S";
    prueba::InteracciónFija ui = banco::Usuario();
    Proyecto p = base, q = base;
    if (!reloj.Medir([&] { return MétodoBishop(p.m, p.f, ui) == Desenlace::Resultado; })) return false;
    return MétodoBishop(q.m, q.f, ui) == Desenlace::Resultado &&
           q.m.FactorDeSeguridad(q.m.NúmeroDeIteración) == p.m.FactorDeSeguridad(p.m.NúmeroDeIteración);
});

}  // namespace
