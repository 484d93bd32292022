#pragma once
// A calculation command benchmarked by the number of slices of its project: repeated, as the
// first calculation of a fresh process, and on the calculation driver itself in pairs.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PrimeraVez.h"
#include "Proyectos.h"
#include "commands/AbrirGuardar.h"

namespace pendix::banco {

// The command on a copy of the project; true when it gives the expected result.
using CálculoDeBanco = std::function<bool(Proyecto&, Interacción&)>;

// The repeated benchmark: the command on a copy of `base` in every iteration.
inline void Repetir(benchmark::State& estado, const Proyecto& base, const CálculoDeBanco& calcular) {
    prueba::InteracciónFija ui = Usuario();
    for (auto _ : estado) {
        estado.PauseTiming();
        Proyecto p = base;
        estado.ResumeTiming();
        if (!calcular(p, ui)) return estado.SkipWithError("no dio el factor de seguridad esperado");
    }
}

// The first calculation of a fresh process, NOMBRE/n for each number of slices n.
inline bool RegistrarPrimerasVeces(const std::string& nombre, const std::vector<int>& dovelas,
                                   const std::function<Proyecto(int)>& proyecto, const CálculoDeBanco& calcular) {
    for (const int n : dovelas)
        RegistrarPrimeraVez(nombre + "/" + std::to_string(n), [n, proyecto, calcular](Reloj& reloj) {
            Proyecto p = proyecto(n);
            prueba::InteracciónFija ui = Usuario();
            return reloj.Medir([&] { return calcular(p, ui); });
        });
    return true;
}

// How the command's cost grows with the number of slices, measured on the calculation driver
// itself: the project cut into 100 slices and into 1000, the two run one after the other in
// every iteration, so that both meet the same load of a shared machine. The counters are the
// time of each whole process (start, reading the file, the command), the ratio of the two pair
// by pair (the median of the pairs), and the peak memory of a fresh process that reads the
// project and runs the command at each size, with its difference (the largest of three pairs).
// A program that uses it is built with PENDIX_CALCULAR, the driver's path.
// `método`: the driver's name of the command; `proyecto(n)`: the project cut into n slices;
// `correcto(fs)`: whether a factor of safety is the expected one; `caso`: the name of the
// benchmark whose first-calculation cases NAME/100 and NAME/1000 give the memory.
inline void MedirPareado(benchmark::State& estado, const char* método, const std::function<Proyecto(int)>& proyecto,
                         const std::function<bool(double)>& correcto, const std::string& caso) {
#ifdef PENDIX_CALCULAR
    char carpeta[] = "/tmp/pendix_banco_XXXXXX";
    if (mkdtemp(carpeta) == nullptr) return estado.SkipWithError("sin carpeta temporal");
    const std::string archivo100 = std::string(carpeta) + "/p100.cod", archivo1000 = std::string(carpeta) + "/p1000.cod";
    for (const auto& [n, archivo] : {std::pair{100, archivo100}, std::pair{1000, archivo1000}}) {
        Proyecto p = proyecto(n);
        if (!GuardarArchivoProyecto(p.m, p.f, archivo).correcto) return estado.SkipWithError("no se pudo escribir el proyecto");
    }
    // One run of the driver: its time, or a negative one when it did not give the expected value.
    const auto calcular = [&](const std::string& archivo) {
        const Proceso p = CorrerPrograma({PENDIX_CALCULAR, método, archivo});
        double fs = 0;
        const std::size_t donde = p.salida.rfind("FS = ");
        const bool bien = p.terminó && p.estado == 0 && donde != std::string::npos &&
                          std::sscanf(p.salida.c_str() + donde, "FS = %lf", &fs) == 1 && correcto(fs);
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
        return estado.SkipWithError("el programa de cálculo no dio el factor de seguridad esperado");
    std::sort(razones.begin(), razones.end());
    estado.counters["razón_1000_100"] = razones[razones.size() / 2];
    estado.counters["ms_100"] = mínimo100 * 1e3;
    estado.counters["ms_1000"] = mínimo1000 * 1e3;
#else
    (void)método, (void)proyecto, (void)correcto;
    for (auto _ : estado) {
    }
#endif
    double picoMB100 = 0, extraMB = 0;
    for (int par = 0; par < 3; ++par) {
        const Primera a = PrimeraVezEnOtroProceso(caso + "/100");
        const Primera b = PrimeraVezEnOtroProceso(caso + "/1000");
        if (!a.corrió || !b.corrió || !a.bien || !b.bien) return estado.SkipWithError("un proceso de primera vez falló");
        picoMB100 = std::max(picoMB100, a.picoMB);
        extraMB = std::max(extraMB, b.picoMB - a.picoMB);
    }
    estado.counters["pico_MB_100"] = picoMB100;
    estado.counters["MB_más_1000"] = extraMB;
}

}  // namespace pendix::banco
