// calcular MÉTODO ENTRADA.cod [SALIDA.cod]
//
// Reads a project with the program's own reader, runs one calculation command with fixed
// answers, writes the project to SALIDA.cod when given, prints every message box to standard
// error as "[título] texto" and, as the last line on standard output, "FS = " and the factor
// of safety with 6 decimals. Exit status: 0 with a result, 1 without one (an allocation
// failure in the command included), 2 for usage errors, unknown methods, unreadable files and
// an allocation failure while reading or writing.
//
// Fixed answers: No to the rapid-drawdown question, Yes to every other question; the
// iteration windows let the iteration go on; a stress-check window leaves the calculation.

#include <cstdio>
#include <iostream>
#include <new>
#include <string>

#include "InteraccionFija.h"
#include "commands/Comandos.h"
#include "commands/Mensajes.h"
#include "commands/Ejecutor.h"
#include "methods/Mensajes.h"
#include "commands/AbrirGuardar.h"
#include "commands/NuevoProyecto.h"
#include "project/Numeros.h"

using namespace pendix;

namespace {

int Uso() {
    std::cerr << "Uso: calcular MÉTODO ENTRADA.cod [SALIDA.cod]\n"
                 "MÉTODO: fellenius, bishop, janbu, janbu-roca, variacional, variacional-roca, instantaneos\n";
    return 2;
}

int Calcular(int argc, char** argv) {
    const std::string método = argv[1];
    const ComandoCálculo* comando = BuscarComando(método);
    if (!comando) return Uso();

    prueba::InteracciónFija ui;
    ui.anotar = [](const std::string& texto, const std::string& título) {
        std::cerr << "[" << título << "] " << texto << "\n";
    };
    ui.responder = [](const std::string& texto, const std::string&) { return texto != mensajes::métodos::PreguntaDesembalseRápido; };

    Module1 m;
    EstadoForm1 f;
    NuevoProyecto(m, f);
    if (!LeerArchivoProyecto(m, f, argv[2], ui)) return 2;

    const Desenlace d = EjecutarComando(*comando, m, f, ui);
    if (argc == 4) {
        const ResultadoEscritura escritura = GuardarArchivoProyecto(m, f, argv[3]);
        if (!escritura.correcto) {
            std::cerr << "No se pudo escribir " << argv[3] << ": " << escritura.motivo << "\n";
            return 2;
        }
    }
    if (d != Desenlace::Resultado) return 1;
    const double fs = m.FactorDeSeguridad(m.NúmeroDeIteración);
    std::cout << "FS = " << Formato(fs, "#0.000000") << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) return Uso();
    try {
        return Calcular(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "[Pendix] " << mensajes::comandos::SinMemoria << "\n";
        return 2;
    }
}
