// The main-window commands that open a dialog: for each, the message and title of every
// check in order, the first failing check being the one shown.

#include "dialogs/ComandosProtegidos.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "InteraccionGuionada.h"
#include "dialogs/Mensajes.h"
#include "dialogs/ParametrosCalculo.h"
#include "results/Mensajes.h"
#include "results/Resultados.h"

using namespace pendix;
using namespace pendix::prueba;
namespace msj = pendix::mensajes::diálogos;

namespace {

using Comando = std::function<bool(const Module1&, Interacción&)>;

struct Caso {
    const char* nombre;
    Comando comando;
    std::function<void(Module1&)> preparar;
    const char* mensaje;  // nullptr: the command opens its dialog
    const char* título;
};

// A project every command accepts: calculated soil, three slices, option 2, strata and
// parameters given, failure points and joints.
Module1 Completo() {
    Module1 m;
    m.SueloRoca = "";
    m.CálculoRealizado = Verdadero;
    m.NúmeroLíneasDovelas = 4;
    m.DefiniciónDeParámetrosInstantáneos = 2;
    m.NúmeroEstratos = 2;
    m.ParámetrosInicialesDados = Verdadero;
    m.CaracterísticasEstratosDadas = Verdadero;
    m.NúmeroPuntosFalla = 2;
    m.UnionesDefinidas = Verdadero;
    return m;
}

const Comando Cambio = &PuedeCambiarParámetrosResistencia;
const Comando Presiones = &PuedeControlarPresionesDePoros;
const Comando Uniones = &PuedeDefinirUnionesFalla;
const Comando Suelos = &PuedeCaracterizarSuelos;
const Comando RocasSin = &PuedeCaracterizarRocasSinLaboratorio;
const Comando RocasCon = &PuedeCaracterizarRocasConLaboratorio;
const Comando Constantes = &PuedeMostrarParámetrosCálculo;
const Comando ResultadosRoca = [](const Module1& m, Interacción& ui) {
    return PermitirResultados(m, MaterialResultados::Roca, ui);
};
const Comando ResultadosSuelo = [](const Module1& m, Interacción& ui) {
    return PermitirResultados(m, MaterialResultados::Suelo, ui);
};

}  // namespace

TEST(ComandosProtegidos, PrimeraComprobaciónQueFalla) {
    const auto nada = [](Module1&) {};
    const Caso casos[] = {
        {"constantes: sin uniones", Constantes, [](Module1& m) { m.UnionesDefinidas = Falso; }, msj::SinFallaNiUniones, msj::TítuloSinFallaNiUniones},
        {"constantes", Constantes, nada, nullptr, nullptr},
        {"cambio: opción 0", Cambio, [](Module1& m) { m.DefiniciónDeParámetrosInstantáneos = 0; m.NúmeroLíneasDovelas = 0; },
         msj::SinParámetrosInstantáneos, msj::TítuloSinParámetrosInstantáneos},
        {"cambio: opción 3 sin dovelas", Cambio, [](Module1& m) { m.DefiniciónDeParámetrosInstantáneos = 3; m.NúmeroLíneasDovelas = 1; },
         msj::SinDovelas, ""},
        {"cambio", Cambio, nada, nullptr, nullptr},
        {"presiones: sin cálculo", Presiones, [](Module1& m) { m.CálculoRealizado = Falso; m.NúmeroLíneasDovelas = 0; }, msj::SinCálculoPresiones, ""},
        {"presiones: sin dovelas", Presiones, [](Module1& m) { m.NúmeroLíneasDovelas = 0; }, msj::SinDovelas, ""},
        {"presiones", Presiones, nada, nullptr, nullptr},
        {"uniones: sin puntos", Uniones, [](Module1& m) { m.NúmeroPuntosFalla = 0; }, msj::SinPuntosFalla, msj::TítuloSinFallaNiUniones},
        {"uniones", Uniones, [](Module1& m) { m.UnionesDefinidas = Falso; }, nullptr, nullptr},
        {"suelos: roca, sin estratos", Suelos, [](Module1& m) { m.SueloRoca = "R"; m.NúmeroEstratos = 0; }, msj::SeleccionóRocas, msj::TítuloSóloSuelos},
        {"suelos: sin parámetros", Suelos, [](Module1& m) { m.ParámetrosInicialesDados = Falso; }, msj::SinEstratosNiParámetros, msj::TítuloMenúCaracterísticas},
        {"suelos", Suelos, [](Module1& m) { m.SueloRoca = "S"; }, nullptr, nullptr},
        {"rocas sin: suelo", RocasSin, [](Module1& m) { m.SueloRoca = "S"; m.NúmeroEstratos = 0; }, msj::SeleccionóSuelos, msj::TítuloSóloRocas},
        {"rocas sin: sin estratos", RocasSin, [](Module1& m) { m.NúmeroEstratos = 0; }, msj::SinEstratosNiParámetros, msj::TítuloMenúCaracterísticas},
        {"rocas sin", RocasSin, [](Module1& m) { m.SueloRoca = "R"; }, nullptr, nullptr},
        {"rocas con: suelo, sin características", RocasCon, [](Module1& m) { m.SueloRoca = "S"; m.CaracterísticasEstratosDadas = Falso; },
         msj::SeleccionóSuelos, msj::TítuloSóloRocas},
        {"rocas con: sin características ni estratos", RocasCon, [](Module1& m) { m.CaracterísticasEstratosDadas = Falso; m.NúmeroEstratos = 0; },
         msj::SinCompresiónSimple, msj::TítuloCompresiónSimple},
        {"rocas con: sin parámetros", RocasCon, [](Module1& m) { m.ParámetrosInicialesDados = Falso; }, msj::SinEstratosNiParámetros, msj::TítuloMenúCaracterísticas},
        {"rocas con", RocasCon, nada, nullptr, nullptr},
        {"resultados roca: suelo", ResultadosRoca, [](Module1& m) { m.SueloRoca = "S"; },
         mensajes::resultados::SeleccionóSuelos, mensajes::resultados::TítuloSóloRoca},
        {"resultados roca", ResultadosRoca, nada, nullptr, nullptr},
        {"resultados suelo: roca", ResultadosSuelo, [](Module1& m) { m.SueloRoca = "R"; },
         mensajes::resultados::SeleccionóRoca, mensajes::resultados::TítuloSóloSuelos},
        {"resultados suelo", ResultadosSuelo, nada, nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m = Completo();
        c.preparar(m);
        const Module1 antes = m;
        InteracciónGuionada ui;
        if (c.mensaje) ui.EsperarMensaje(c.mensaje, c.título);
        EXPECT_EQ(c.comando(m, ui), c.mensaje == nullptr);
        EXPECT_EQ(m, antes);
    }
}
