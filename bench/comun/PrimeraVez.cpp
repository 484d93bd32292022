/*
 * Runs either one registered first-calculation case or the benchmarks, depending on whether main
 * sees --primera_vez=NAME. RegistrarPrimeraVez stores each case in a static map and registers
 * NAME/primera_vez. Each of that benchmark's five iterations starts this same executable with the
 * option. The child runs the case once and prints its time, peak memory and result on one line,
 * which the parent parses and reports as manual time. CorrerPrograma does the spawning, reading
 * the child's standard output through a pipe.
 */
#include "PrimeraVez.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>

extern char** environ;

namespace pendix::banco {

namespace {

constexpr const char* Opción = "--primera_vez=";

// A function-local static, so cases registered during static initialisation of other files find
// the map already constructed.
std::map<std::string, CasoPrimeraVez>& Casos() {
    static std::map<std::string, CasoPrimeraVez> casos;
    return casos;
}

// The peak resident memory of this process's address space. Not the peak of getrusage: Linux
// carries that across the exec that started the process, from the program that started it.
long PicoDeMemoriaKB() {
    std::FILE* estado = std::fopen("/proc/self/status", "r");
    if (estado == nullptr) return 0;
    char línea[256];
    long kb = 0;
    while (std::fgets(línea, sizeof línea, estado) != nullptr)
        if (std::sscanf(línea, "VmHWM: %ld kB", &kb) == 1) break;
    std::fclose(estado);
    return kb;
}

// The case's process: run it once and report on standard output.
int CorrerCaso(const std::string& nombre) {
    const auto caso = Casos().find(nombre);
    if (caso == Casos().end()) {
        std::fprintf(stderr, "No hay un caso %s\n", nombre.c_str());
        // Exit status 2 makes the parent treat the case as not having run.
        return 2;
    }
    Reloj reloj;
    const bool bien = caso->second(reloj);
    // The line's layout must match the sscanf in PrimeraVezEnOtroProceso: seconds, kilobytes, and
    // 1 or 0.
    std::printf("%.9g %ld %d\n", reloj.Segundos(), PicoDeMemoriaKB(), bien ? 1 : 0);
    return 0;
}

void Medir(benchmark::State& estado, const std::string& nombre) {
    double mínimo = 0, pico = 0;
    bool bien = true;
    for (auto _ : estado) {
        const Primera p = PrimeraVezEnOtroProceso(nombre);
        if (!p.corrió) return estado.SkipWithError("el proceso del caso no informó");
        bien = bien && p.bien;
        // With manual time, only the case's own measured calculation counts, not the process start
        // or the data preparation.
        estado.SetIterationTime(p.segundos);
        // The first iteration seeds the minimum, which starts at 0.
        mínimo = mínimo == 0 ? p.segundos : std::min(mínimo, p.segundos);
        pico = std::max(pico, p.picoMB);
    }
    if (!bien) return estado.SkipWithError("la primera vez dio otro resultado");
    estado.counters["mínimo_ms"] = mínimo * 1e3;
    estado.counters["pico_MB"] = pico;
}

}  // namespace

bool RegistrarPrimeraVez(const std::string& nombre, CasoPrimeraVez caso) {
    Casos()[nombre] = std::move(caso);
    benchmark::RegisterBenchmark((nombre + "/primera_vez").c_str(),
                                 [nombre](benchmark::State& estado) { Medir(estado, nombre); })
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    return true;
}

Proceso CorrerPrograma(const std::vector<std::string>& argumentos) {
    Proceso p;
    int tubo[2];
    // An empty argument list or a failed pipe returns the default Proceso, which reads as not
    // finished.
    if (argumentos.empty() || pipe(tubo) != 0) return p;
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
    // The child keeps only its standard output as the pipe's write end. That, and the parent
    // closing tubo[1] below, lets the read loop see end of file once the child exits.
    posix_spawn_file_actions_addclose(&acciones, tubo[0]);
    posix_spawn_file_actions_addclose(&acciones, tubo[1]);
    std::vector<std::string> copia = argumentos;
    std::vector<char*> argv;
    for (std::string& a : copia) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto inicio = std::chrono::steady_clock::now();
    pid_t hijo = 0;
    const int error = posix_spawn(&hijo, argv[0], &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[1]);
    char bloque[256];
    // Skipped when the spawn failed, since no child holds the pipe.
    for (ssize_t n; error == 0 && (n = read(tubo[0], bloque, sizeof bloque)) > 0;)
        p.salida.append(bloque, static_cast<std::size_t>(n));
    close(tubo[0]);
    int estado = 0;
    if (error != 0 || waitpid(hijo, &estado, 0) != hijo) return p;
    // The time covers the spawn, the read of all output and the wait.
    p.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    p.terminó = WIFEXITED(estado);
    p.estado = p.terminó ? WEXITSTATUS(estado) : -1;
    return p;
}

Primera PrimeraVezEnOtroProceso(const std::string& nombre) {
    Primera p;
    // The path names this running executable, so the child has the same registered cases.
    const Proceso proceso = CorrerPrograma({"/proc/self/exe", Opción + nombre});
    long picoKB = 0;
    int bien = 0;
    if (!proceso.terminó || proceso.estado != 0 ||
        std::sscanf(proceso.salida.c_str(), "%lf %ld %d", &p.segundos, &picoKB, &bien) != 3)
        return p;
    p.corrió = true;
    p.bien = bien == 1;
    // Kilobytes to megabytes: 51200 gives 50.
    p.picoMB = static_cast<double>(picoKB) / 1024;
    return p;
}

}  // namespace pendix::banco

int main(int argc, char** argv) {
    using namespace pendix::banco;
    // Checked before benchmark::Initialize, so the option is never reported as an unrecognised
    // argument.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], Opción, std::strlen(Opción)) == 0) return CorrerCaso(argv[i] + std::strlen(Opción));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
