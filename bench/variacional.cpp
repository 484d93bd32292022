// The variational soil command as the calculation driver runs it, on the Fredlund and Krahn
// project cut into 40 to 1000 slices: repeated, as the first calculation of a fresh process, and
// the driver itself on 100 against 1000 slices in pairs. Every run checks the factor of safety against the published
// value of the example (2.073, within 1.5 %, as the driver's test does). The iteration alone
// on a circle cut by hand is timed too.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "../tests/core/variational/DovelasDeMano.h"
#include "../tests/support/InteraccionFija.h"
#include "PrimeraVez.h"
#include "Proyectos.h"
#include "commands/AbrirGuardar.h"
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
    p.m.MétodoDeCálculo = 1;
    return p;
}

// The command on a copy of the project; true when it ends with the published factor of safety.
bool Variacional(Proyecto& p, Interacción& ui) {
    if (EjecutarComando(*BuscarComando("variacional"), p.m, p.f, ui) != Desenlace::Resultado) return false;
    return std::abs(p.m.FactorDeSeguridad(p.m.NúmeroDeIteración) - Publicado) <= Tolerancia * Publicado;
}

void BM_Variacional(benchmark::State& estado) {
    const Proyecto base = FredlundKrahn(static_cast<int>(estado.range(0)));
    prueba::InteracciónFija ui = banco::Usuario();
    for (auto _ : estado) {
        estado.PauseTiming();
        Proyecto p = base;
        estado.ResumeTiming();
        if (!Variacional(p, ui)) return estado.SkipWithError("no dio el factor de seguridad publicado");
    }
}
BENCHMARK(BM_Variacional)->Arg(40)->Arg(100)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", banco::Mínimo);

const bool primeras = [] {
    for (const int n : {40, 100, 200, 1000})
        banco::RegistrarPrimeraVez("BM_Variacional/" + std::to_string(n), [n](banco::Reloj& reloj) {
            Proyecto p = FredlundKrahn(n);
            prueba::InteracciónFija ui = banco::Usuario();
            return reloj.Medir([&] { return Variacional(p, ui); });
        });
    return true;
}();

// The calculation driver on the project cut into 100 slices and into 1000, one after the other
// in every iteration, so that both meet the same load of a shared machine: the time of each
// whole process (start, reading the file, the command) and the ratio of the two pair by pair
// (the median of the pairs). Beside them the peak memory of a fresh process that reads the
// project and runs the command at each size, and its difference (the largest of three pairs).
void BM_VariacionalPareado(benchmark::State& estado) {
#ifdef PENDIX_CALCULAR
    char carpeta[] = "/tmp/pendix_banco_XXXXXX";
    if (mkdtemp(carpeta) == nullptr) return estado.SkipWithError("sin carpeta temporal");
    const std::string archivo100 = std::string(carpeta) + "/fk100.cod", archivo1000 = std::string(carpeta) + "/fk1000.cod";
    for (const auto& [n, archivo] : {std::pair{100, archivo100}, std::pair{1000, archivo1000}}) {
        Proyecto p = FredlundKrahn(n);
        if (!GuardarArchivoProyecto(p.m, p.f, archivo).correcto) return estado.SkipWithError("no se pudo escribir el proyecto");
    }
    // One run of the driver: its time, or a negative one when it did not give the published value.
    const auto calcular = [](const std::string& archivo) {
        const banco::Proceso p = banco::CorrerPrograma({PENDIX_CALCULAR, "variacional", archivo});
        double fs = 0;
        const std::size_t donde = p.salida.rfind("FS = ");
        const bool bien = p.terminó && p.estado == 0 && donde != std::string::npos &&
                          std::sscanf(p.salida.c_str() + donde, "FS = %lf", &fs) == 1 &&
                          std::abs(fs - Publicado) <= Tolerancia * Publicado;
        return bien ? p.segundos : -1.0;
    };
    std::vector<double> razones;
    double mínimo100 = INFINITY, mínimo1000 = INFINITY;
    for (auto _ : estado) {
        const double t100 = calcular(archivo100), t1000 = calcular(archivo1000);
        if (t100 < 0 || t1000 < 0) break;
        razones.push_back(t1000 / t100);
        mínimo100 = std::min(mínimo100, t100);
        mínimo1000 = std::min(mínimo1000, t1000);
    }
    std::remove(archivo100.c_str());
    std::remove(archivo1000.c_str());
    rmdir(carpeta);
    if (razones.empty() || razones.size() < static_cast<std::size_t>(estado.iterations()))
        return estado.SkipWithError("el programa de cálculo no dio el factor de seguridad publicado");
    std::sort(razones.begin(), razones.end());
    estado.counters["razón_1000_100"] = razones[razones.size() / 2];
    estado.counters["ms_100"] = mínimo100 * 1e3;
    estado.counters["ms_1000"] = mínimo1000 * 1e3;
#else
    for (auto _ : estado) {
    }
#endif
    double picoMB100 = 0, extraMB = 0;
    for (int par = 0; par < 3; ++par) {
        const banco::Primera a = banco::PrimeraVezEnOtroProceso("BM_Variacional/100");
        const banco::Primera b = banco::PrimeraVezEnOtroProceso("BM_Variacional/1000");
        if (!a.corrió || !b.corrió || !a.bien || !b.bien) return estado.SkipWithError("un proceso de primera vez falló");
        picoMB100 = std::max(picoMB100, a.picoMB);
        extraMB = std::max(extraMB, b.picoMB - a.picoMB);
    }
    estado.counters["pico_MB_100"] = picoMB100;
    estado.counters["MB_más_1000"] = extraMB;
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
