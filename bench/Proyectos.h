#pragma once
// What the benchmarks share: a user who answers as the calculation driver does, and a project
// read from the test data.

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <string>

#include "InteraccionFija.h"
#include "methods/Mensajes.h"
#include "commands/AbrirGuardar.h"
#include "commands/NuevoProyecto.h"

namespace pendix::banco {

struct Proyecto {
    Module1 m;
    EstadoForm1 f;
};

inline prueba::InteracciónFija Usuario() {
    prueba::InteracciónFija ui;
    ui.responder = [](const std::string& texto, const std::string&) {
        return texto != mensajes::métodos::PreguntaDesembalseRápido;
    };
    return ui;
}

inline Proyecto Leer(const char* archivo) {
    Proyecto p;
    NuevoProyecto(p.m, p.f);
    prueba::InteracciónFija ui = Usuario();
    if (!LeerArchivoProyecto(p.m, p.f, std::string(PENDIX_TEST_DATA) + "/" + archivo, ui)) std::abort();
    return p;
}

// The machines are shared: the least time of the repetitions is the figure to compare.
inline double Mínimo(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace pendix::banco
