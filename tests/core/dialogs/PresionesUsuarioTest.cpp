// The user pore-pressure dialog: its rows, what OK writes, and when Cancel asks.

#include "dialogs/PresionesUsuario.h"

#include <gtest/gtest.h>

#include "InteraccionGuionada.h"
#include "SeccionDePrueba.h"
#include "dialogs/Mensajes.h"

using namespace pendix;
using namespace pendix::prueba;
namespace msj = pendix::mensajes::diálogos;

namespace {

Module1 Proyecto(std::vector<double> u) {
    Module1 m;
    m.NúmeroLíneasDovelas = 4;
    m.CálculoRealizado = Verdadero;
    m.DatosGuardados = Verdadero;
    Llenar(m.PresiónPorosDovela, u);
    return m;
}

void Escribir(PresionesUsuario& d, int fila, const char* u) {
    d.SeleccionarFila(fila);
    d.TextoPresiónDePoros = u;
    d.Modificar();
}

}  // namespace

TEST(PresionesUsuario, AceptarEscribeLasFilasYMarcaSinGuardar) {
    Module1 m = Proyecto({0.123, 0, 0});
    InteracciónGuionada ui;
    PresionesUsuario d(m, ui);
    d.Activar();
    ASSERT_EQ(d.Filas.size(), 3u);
    EXPECT_EQ(d.Filas[0].Dovela, " 1");
    EXPECT_EQ(d.Filas[0].Presión, "0.12");
    Escribir(d, 3, "2.505");
    EXPECT_EQ(d.Filas[2].Presión, "2.51");
    d.Aceptar();
    EXPECT_EQ(m.PresiónPorosDovela(1), 0.123);  // not modified: as held
    EXPECT_EQ(m.PresiónPorosDovela(3), 2.505);
    EXPECT_EQ(m.ExistenPresionesDePoros, Verdadero);
    EXPECT_EQ(m.DatosGuardados, Falso);
}

// Pressures the user gave exist, zeros and suctions too: the next preparation offers to keep
// them rather than estimate them from the water table without asking.
TEST(PresionesUsuario, LasPresionesDadasExistenAunqueNoSeanPositivas) {
    for (Bandera antes : {Falso, Verdadero}) {
        Module1 m = Proyecto({0.5, 0, 0});
        m.ExistenPresionesDePoros = antes;
        InteracciónGuionada ui;
        PresionesUsuario d(m, ui);
        d.Activar();
        Escribir(d, 1, "0");
        Escribir(d, 2, "-0.5");
        d.Aceptar();
        EXPECT_EQ(m.PresiónPorosDovela(1), 0);
        EXPECT_EQ(m.PresiónPorosDovela(2), -0.5);
        EXPECT_EQ(m.ExistenPresionesDePoros, Verdadero);
        EXPECT_EQ(m.DatosGuardados, Falso);
    }
}

TEST(PresionesUsuario, CeldaVacíaCuentaComoCero) {
    Module1 m = Proyecto({1.5});  // shorter than the three slices
    InteracciónGuionada ui;
    PresionesUsuario d(m, ui);
    d.Activar();
    EXPECT_EQ(d.Filas[1].Presión, "");
    d.Aceptar();
    ASSERT_EQ(m.PresiónPorosDovela.UBound(), 3);
    EXPECT_EQ(m.PresiónPorosDovela(1), 1.5);
    EXPECT_EQ(m.PresiónPorosDovela(2), 0);
    EXPECT_EQ(m.PresiónPorosDovela(3), 0);
}

TEST(PresionesUsuario, AceptarSinCambiosSóloMarcaSinGuardar) {
    Module1 m = Proyecto({0.123, 4, 0});
    Module1 antes = m;
    InteracciónGuionada ui;
    PresionesUsuario d(m, ui);
    d.Activar();
    d.Aceptar();
    antes.DatosGuardados = Falso;
    antes.ExistenPresionesDePoros = Verdadero;  // u > 0 exists
    EXPECT_EQ(m, antes);
}

TEST(PresionesUsuario, CancelarPreguntaTrasUnCambio) {
    Module1 m = Proyecto({0.5, 0, 0});
    const Module1 antes = m;
    InteracciónGuionada ui;
    PresionesUsuario d(m, ui);
    d.Activar();
    EXPECT_TRUE(d.Cancelar());  // nothing modified: hides without asking
    d.Activar();
    ui.EsperarMensaje(msj::PresiónUsuarioNoNumérica);
    d.TextoPresiónDePoros = "abc";
    d.Modificar();
    EXPECT_FALSE(d.DatosModificados);
    // A number without a selected row changes no cell, yet counts as a change.
    d.TextoPresiónDePoros = "3";
    d.Modificar();
    EXPECT_EQ(d.Filas[0].Presión, "0.50");
    ui.EsperarPregunta(msj::PreguntaDescartarPresiones, true).EsperarPregunta(msj::PreguntaDescartarPresiones, false);
    EXPECT_FALSE(d.Cancelar());
    EXPECT_TRUE(d.Cancelar());
    EXPECT_EQ(m, antes);
}
