#pragma once
// The first calculation of a fresh process, beside the repeated ones of a benchmark.
//
// A benchmark program registers a case under the name of the benchmark it stands beside. The
// case runs in a new process of the same program, started for it alone: there it prepares its
// data untimed and times exactly one calculation, which meets every cost of a first time (the
// pages and caches of a new process, the first allocations, the first calls); the process
// reports that time, whether the result was the right one and its own peak memory. Each case is
// also a benchmark, NAME/primera_vez, one fresh process per iteration, whose time is the
// calculation's alone and whose counters are the least time and the peak memory.
//
// Every program under bench/ has this program's main(), which runs a case when started with
// --primera_vez=NAME and the benchmarks otherwise.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace pendix::banco {

// Times the one calculation of a case.
class Reloj {
public:
    // Runs `calcular` once, timed, and gives back what it says (whether its result is right).
    bool Medir(const std::function<bool()>& calcular) {
        const auto inicio = std::chrono::steady_clock::now();
        const bool bien = calcular();
        segundos_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        return bien;
    }
    double Segundos() const { return segundos_; }

private:
    double segundos_ = 0;
};

// What a case does in its process: prepare its data, then Reloj::Medir its calculation; true
// when the result is the right one.
using CasoPrimeraVez = std::function<bool(Reloj&)>;

// Registers the case and its benchmark NAME/primera_vez; call it at static initialisation, as
// the BENCHMARK macro does. Returns true, so that it can initialise a static.
bool RegistrarPrimeraVez(const std::string& nombre, CasoPrimeraVez caso);

struct Primera {
    bool corrió = false;  // the process started, ran the case and reported
    bool bien = false;    // the case's result was the right one
    double segundos = 0;  // the calculation's time
    double picoMB = 0;    // the peak resident memory of the whole process
};

// Runs a registered case in a fresh process of this program.
Primera PrimeraVezEnOtroProceso(const std::string& nombre);

struct Proceso {
    bool terminó = false;  // started and ended by itself
    int estado = -1;       // its exit status
    double segundos = 0;   // from its start to its end
    std::string salida;    // what it wrote on standard output
};

// Runs a program (argumentos[0] its path) to its end.
Proceso CorrerPrograma(const std::vector<std::string>& argumentos);

}  // namespace pendix::banco
