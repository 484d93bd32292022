#pragma once
// The projects of the integration tests: opened from the test data or the examples as the
// user opens them, and saved and opened again.

#include <gtest/gtest.h>

#include <string>

#include "InteraccionFija.h"
#include "commands/AbrirGuardar.h"
#include "commands/EstadoForm1.h"
#include "commands/NuevoProyecto.h"
#include "project/Module1.h"

namespace pendix::prueba {

struct Proyecto {
    Module1 m;
    EstadoForm1 f;
};

inline std::string Datos(const char* nombre) { return std::string(PENDIX_TEST_DATA) + "/" + nombre; }
inline std::string Ejemplo(const char* nombre) { return std::string(PENDIX_EXAMPLES) + "/" + nombre; }

inline Proyecto Abrir(const std::string& archivo) {
    Proyecto p;
    UsuarioDelCálculo ui;
    NuevoProyecto(p.m, p.f);
    EXPECT_TRUE(LeerArchivoProyecto(p.m, p.f, archivo, ui)) << archivo;
    return p;
}

// The project saved and opened again, as the user would reopen it. The option of the
// instantaneous parameters travels in the file only in instantaneous mode: the user gives it
// again in the calculation parameters, which the reopened project has not prepared yet anyway.
inline Proyecto GuardadoYAbierto(const Proyecto& p) {
    Proyecto leído;
    NuevoProyecto(leído.m, leído.f);
    EXPECT_TRUE(LeerProyectoDeTexto(ContenidoArchivoProyecto(p.m, p.f), leído.m, leído.f));
    leído.m.DefiniciónDeParámetrosInstantáneos = p.m.DefiniciónDeParámetrosInstantáneos;
    return leído;
}

}  // namespace pendix::prueba
