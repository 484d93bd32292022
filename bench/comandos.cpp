// Whole commands on the Fredlund and Krahn circle (40 slices) read from its project file:
// the slice preparation with one Bishop iteration, the Bishop command with the critical-radius
// search, and every command of the command table, each from the data as the file left them,
// repeated and as the first calculation of a fresh process.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "InteraccionFija.h"
#include "PrimeraVez.h"
#include "ComandosPorNombre.h"
#include "commands/Ejecutor.h"
#include "methods/Bishop.h"
#include "commands/Comandos.h"
#include "methods/Mensajes.h"
#include "commands/AbrirGuardar.h"
#include "slices/BorradorDovelas.h"

namespace {

using namespace pendix;
using namespace pendix::prueba;

struct Proyecto {
    Module1 m;
    EstadoForm1 f;
};

prueba::InteracciónFija Usuario() {
    prueba::InteracciónFija ui;
    ui.responder = [](const std::string& texto, const std::string&) { return texto != mensajes::métodos::PreguntaDesembalseRápido; };
    return ui;
}

Proyecto Leer(const char* archivo = "fredlund_krahn.cod") {
    Proyecto p;
    prueba::InteracciónFija ui = Usuario();
    if (!LeerArchivoProyecto(p.m, p.f, std::string(PENDIX_TEST_DATA) + "/" + archivo, ui)) std::abort();
    p.m.MétodoDeCálculo = 0;
    return p;
}

using Ejecución = std::function<bool(Module1&, EstadoForm1&, Interacción&)>;

// Registers the benchmark `nombre` (already registered as a repeated one) as the first
// calculation of a fresh process too, on the project `base` gives.
bool PrimeraVez(const std::string& nombre, std::function<Proyecto()> base, Ejecución ejecutar) {
    return banco::RegistrarPrimeraVez(nombre, [base, ejecutar](banco::Reloj& reloj) {
        Proyecto p = base();
        prueba::InteracciónFija ui = Usuario();
        return reloj.Medir([&] { return ejecutar(p.m, p.f, ui); });
    });
}

template <class Ejecutar>
void Medir(benchmark::State& estado, const Proyecto& base, Ejecutar ejecutar) {
    prueba::InteracciónFija ui = Usuario();
    bool bien = true;
    for (auto _ : estado) {
        estado.PauseTiming();
        Proyecto p = base;
        estado.ResumeTiming();
        bien = ejecutar(p.m, p.f, ui) && bien;
        benchmark::DoNotOptimize(p.m.NúmeroDeIteración);
    }
    if (!bien) estado.SkipWithError("el cálculo no terminó con un resultado");
}

// As the radius search evaluates each of its circles.
bool PreparaciónEIteraciónBishop(Module1& m, EstadoForm1& f, Interacción& ui) {
    ResultadoDovelas r;
    return !EvaluarRadioConCadena(m, f, ui, ui, (*f.borrador).tabla, r);
}
void BM_PreparaciónEIteraciónBishop(benchmark::State& estado) { Medir(estado, Leer(), PreparaciónEIteraciónBishop); }
BENCHMARK(BM_PreparaciónEIteraciónBishop)->Unit(benchmark::kMicrosecond);
const bool primeraPreparación = PrimeraVez("BM_PreparaciónEIteraciónBishop", [] { return Leer(); }, PreparaciónEIteraciónBishop);

Proyecto BúsquedaDelRadio() {
    Proyecto base = Leer();
    base.m.MétodoDeCálculo = MétodoDeBishop;
    base.m.VaríaElRadio = Verdadero;
    base.m.VaríaElRadioSN.assign(1, 'S');
    return base;
}
bool ComandoBishop(Module1& m, EstadoForm1& f, Interacción& ui) { return MétodoBishop(m, f, ui) == Desenlace::Resultado; }
void BM_ComandoBishopConBúsquedaDelRadio(benchmark::State& estado) { Medir(estado, BúsquedaDelRadio(), ComandoBishop); }
BENCHMARK(BM_ComandoBishopConBúsquedaDelRadio)->Unit(benchmark::kMillisecond);
const bool primeraBúsqueda = PrimeraVez("BM_ComandoBishopConBúsquedaDelRadio", BúsquedaDelRadio, ComandoBishop);

// The whole rock variational calculation on the published rock slope, at that many slices.
Proyecto RocaEn(int dovelas) {
    Proyecto base = Leer("hammah_roca.cod");
    base.m.NúmeroDovelas = dovelas;
    return base;
}
bool VariacionalRoca(Module1& m, EstadoForm1& f, Interacción& ui) {
    return EjecutarComando(*BuscarComando("variacional-roca"), m, f, ui) == Desenlace::Resultado;
}
void BM_VariacionalRoca(benchmark::State& estado) {
    Medir(estado, RocaEn(static_cast<int>(estado.range(0))), VariacionalRoca);
}
BENCHMARK(BM_VariacionalRoca)->Arg(40)->Unit(benchmark::kMillisecond);
const bool primeraRoca = PrimeraVez("BM_VariacionalRoca/40", [] { return RocaEn(40); }, VariacionalRoca);

// Every command of the table from the data as the file left them, with its own method code;
// the rock commands on the rock slope.
Proyecto BaseDelComando(const ComandoCálculo& c) {
    const bool roca = std::string(c.nombre).find("roca") != std::string::npos;
    Proyecto base = Leer(roca ? "hammah_roca.cod" : "fredlund_krahn.cod");
    base.m.MétodoDeCálculo = c.método;
    // The rock commands take the circle as a rock mass.
    if (std::string(c.nombre) == "janbu-roca") {
        base.m.SueloRoca = "R";
        for (Arreglo<double>* a : {&base.m.CompresiónSimple, &base.m.Parámetro_GSI, &base.m.Parámetro_m_intacto,
                                   &base.m.Parámetro_m, &base.m.Parámetro_s})
            a->ReDim(base.m.NúmeroEstratos);
        for (int j = 1; j <= base.m.NúmeroEstratos; ++j) {
            base.m.CompresiónSimple(j) = 100;
            base.m.Parámetro_GSI(j) = 35;
            base.m.Parámetro_m_intacto(j) = 10;
            base.m.Parámetro_m(j) = 1;
            base.m.Parámetro_s(j) = 0.01;
        }
    }
    // The instantaneous-parameter command recalculates a calculated project.
    if (std::string(c.nombre) == "instantaneos") {
        base.m.DefiniciónDeParámetrosInstantáneos = 2;
        prueba::InteracciónFija ui = Usuario();
        if (MétodoBishop(base.m, base.f, ui) != Desenlace::Resultado) std::abort();
    }
    return base;
}

const bool registrados = [] {
    for (const ComandoCálculo& c : ComandosDeCálculo()) {
        const std::string nombre = std::string("BM_Comando/") + c.nombre;
        const Ejecución ejecutar = [&c](Module1& m, EstadoForm1& f, Interacción& ui) {
            return EjecutarComando(c, m, f, ui) == Desenlace::Resultado;
        };
        benchmark::RegisterBenchmark(nombre.c_str(), [&c, ejecutar](benchmark::State& estado) {
            Medir(estado, BaseDelComando(c), ejecutar);
        })->Unit(benchmark::kMillisecond);
        PrimeraVez(nombre, [&c] { return BaseDelComando(c); }, ejecutar);
    }
    return true;
}();

}  // namespace
