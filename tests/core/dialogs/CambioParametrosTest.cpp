// The per-slice strength and pore-pressure change: what its table shows, what its OK hands
// back, and what the menu command writes.

#include "dialogs/CambioParametros.h"

#include <gtest/gtest.h>

#include <cmath>

#include "InteraccionGuionada.h"
#include "SeccionDePrueba.h"
#include "dialogs/ComandosProtegidos.h"
#include "dialogs/Mensajes.h"

using namespace pendix;
using namespace pendix::prueba;
namespace msj = pendix::mensajes::diálogos;

namespace {

// Three slices with option 3, the per-slice values at more decimals than a cell shows.
Module1 Proyecto() {
    Module1 m;
    m.NúmeroLíneasDovelas = 4;
    m.DefiniciónDeParámetrosInstantáneos = 3;
    m.DatosGuardados = Verdadero;
    Llenar(m.CohesiónDovela, {1.234, 2, 3});
    Llenar(m.FricciónDovela, {30.456, 31, 32});
    Llenar(m.TangenteFricciónDovela, {0.6, 0.6, 0.6});  // as an estimation left them: not tan(φ)
    Llenar(m.PresiónPorosDovela, {0.5, 0, -0.25});
    return m;
}

// Selects a row and types the three boxes.
void Escribir(CambioParámetros& d, int fila, const char* c, const char* φ, const char* u) {
    d.SeleccionarFila(fila);
    d.TextoCambioCohesión = c;
    d.TextoCambioFricción = φ;
    d.TextoCambioPresiónPoros = u;
    d.Modificar();
}

}  // namespace

TEST(CambioParámetros, MuestraRedondeadoYGuardaLoEscrito) {
    Module1 m = Proyecto();
    InteracciónGuionada ui;
    CambioParámetros d(ResumirParámetrosDovelas(m), ui);
    d.Activar();
    ASSERT_EQ(d.Filas.size(), 3u);
    EXPECT_EQ(d.Filas[0].Dovela, " 1");
    EXPECT_EQ(d.Filas[0].Cohesión, "1.23");
    EXPECT_EQ(d.Filas[0].Fricción, "30.46");
    EXPECT_EQ(d.Filas[2].Presión, "-0.25");

    Escribir(d, 2, "12.345", "30", "2.5");
    EXPECT_EQ(d.Filas[1].Cohesión, "12.35");
    ui.EsperarPregunta(msj::PreguntaAceptarCambios, true);
    ASSERT_TRUE(d.Aceptar());
    EscribirParámetrosDovelas(m, *d.Respuesta());
    EXPECT_EQ(m.CohesiónDovela(2), 12.345);
    EXPECT_EQ(m.TangenteFricciónDovela(2), std::tan(4 * std::atan(1.0) / 6));
    EXPECT_EQ(m.PresiónPorosDovela(2), 2.5);
    // Rows not modified keep what the project held, tangents included.
    const Module1 original = Proyecto();
    EXPECT_EQ(m.CohesiónDovela(1), 1.234);
    EXPECT_EQ(m.FricciónDovela(1), 30.456);
    EXPECT_EQ(m.TangenteFricciónDovela(1), 0.6);
    EXPECT_EQ(m.PresiónPorosDovela(3), original.PresiónPorosDovela(3));
}

TEST(CambioParámetros, AceptarSinCambiosDejaElProyectoIgual) {
    Module1 m = Proyecto();
    const Module1 antes = m;
    InteracciónGuionada ui;
    CambioParámetros d(ResumirParámetrosDovelas(m), ui);
    d.Activar();
    ui.EsperarPregunta(msj::PreguntaAceptarCambios, true);
    ASSERT_TRUE(d.Aceptar());
    EscribirParámetrosDovelas(m, *d.Respuesta());
    EXPECT_EQ(m, antes);
}

TEST(CambioParámetros, RechazosYPreguntas) {
    {
        // No to the question keeps the dialog open with the edited table and hands nothing back.
        Module1 m = Proyecto();
        InteracciónGuionada ui;
        CambioParámetros d(ResumirParámetrosDovelas(m), ui);
        d.Activar();
        Escribir(d, 1, "9", "9", "9");
        ui.EsperarPregunta(msj::PreguntaAceptarCambios, false);
        EXPECT_FALSE(d.Aceptar());
        EXPECT_FALSE(d.Respuesta());
        EXPECT_EQ(d.Filas[0].Cohesión, "9.00");
        // Cancel: Yes keeps it open, No hides it without values.
        ui.EsperarPregunta(msj::PreguntaCancelarCambios, true).EsperarPregunta(msj::PreguntaCancelarCambios, false);
        EXPECT_FALSE(d.Cancelar());
        EXPECT_TRUE(d.Cancelar());
        EXPECT_FALSE(d.Respuesta());
    }
    {
        // Each box is tested in turn; nothing changes until all three are numbers.
        Module1 m = Proyecto();
        InteracciónGuionada ui;
        CambioParámetros d(ResumirParámetrosDovelas(m), ui);
        d.Activar();
        ui.EsperarMensaje(msj::CohesiónNoNumérica).EsperarMensaje(msj::FricciónNoNumérica).EsperarMensaje(msj::PresiónNoNumérica);
        Escribir(d, 1, "1,5", "30", "0");
        Escribir(d, 1, "1.5", "", "0");
        Escribir(d, 1, "1.5", "30", "x");
        EXPECT_EQ(d.Filas[0].Cohesión, "1.23");
    }
    {
        // Option 0 shows its message and empty rows, which OK refuses.
        Module1 m = Proyecto();
        m.DefiniciónDeParámetrosInstantáneos = 0;
        InteracciónGuionada ui;
        CambioParámetros d(ResumirParámetrosDovelas(m), ui);
        ui.EsperarMensaje(msj::OpciónCeroCambioParámetros, msj::TítuloOpciónCeroCambioParámetros);
        d.Activar();
        EXPECT_EQ(d.Filas[0].Cohesión, "");
        ui.EsperarMensaje(mensajes::dovelas::FaltanValoresDovelas);
        EXPECT_FALSE(d.Aceptar());
    }
    {
        // An array shorter than the slices shows empty cells until the user fills them.
        Module1 m = Proyecto();
        m.PresiónPorosDovela.Borrar();
        InteracciónGuionada ui;
        CambioParámetros d(ResumirParámetrosDovelas(m), ui);
        d.Activar();
        EXPECT_EQ(d.Filas[1].Presión, "");
        ui.EsperarMensaje(mensajes::dovelas::FaltanValoresDovelas);
        EXPECT_FALSE(d.Aceptar());
        for (int i = 1; i <= 3; ++i) Escribir(d, i, "1", "30", "0");
        ui.EsperarPregunta(msj::PreguntaAceptarCambios, true);
        EXPECT_TRUE(d.Aceptar());
    }
}

TEST(CambioParámetros, ElComandoEscribeSóloLoAceptadoYMarcaSinGuardar) {
    {
        Module1 m = Proyecto();
        InteracciónGuionada ui;
        ui.EsperarCambioParámetros([](const ResumenParámetrosDovelas& r) {
            std::vector<ParámetrosDovela> v = r.filas;
            v[0].c = 7.0;
            return std::optional(v);
        });
        CambioParámetrosResistenciaPresiónPoros(m, ui);
        EXPECT_EQ(m.CohesiónDovela(1), 7.0);
        EXPECT_EQ(m.DatosGuardados, Falso);
    }
    {
        Module1 m = Proyecto();
        const Module1 antes = m;
        InteracciónGuionada ui;
        ui.EsperarCambioParámetros();  // cancelled
        CambioParámetrosResistenciaPresiónPoros(m, ui);
        EXPECT_EQ(m, antes);
    }
}
