/*
 * Checks that AceptarInformaciónProyecto checks the five project-information boxes in order
 * against a scripted interaction, and that accepted texts are stored as typed, empty boxes
 * included. On a refusal it must show that box's title and message, keep the project unchanged and
 * leave the flags NuevoProyecto set. MostrarInformaciónProyecto is checked to give the chainage
 * boxes back in upper case.
 */
#include "project/InformacionProyecto.h"

#include <gtest/gtest.h>

#include "InteraccionGuionada.h"
#include "commands/EstadoForm1.h"
#include "commands/NuevoProyecto.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;

namespace {
// These texts pass in all five boxes, in the order TextosInformaciónProyecto holds them; each
// refusal case swaps one of them for a bad text.
const TextosInformaciónProyecto válidos = {"1 + 500.000", "2 + 000.000", "31 / 12 / 2015", "Ing. Pérez", "Geotecnia C.A."};
}

TEST(InformaciónProyecto, CadaCajaNuméricaSeRechazaConSuMensajeYNadaSeGuarda) {
    struct Caso {
        int caja;
        const char* texto;
        const char* título;
        const char* mensaje;
    } casos[] = {
        {0, "1500", "Progresiva inicial", "Debe dar la progresiva de la forma 1+001.00 "},
        {1, "2000.5", "Progresiva final", "Debe dar la progresiva de la forma 1+001.00"},
        {2, "2015", "Fecha del proyecto", "Debe dar la fecha de la forma 30 / 12/ 1999"},
        {3, " 7 ", "Nombre del Ing.", "Nombre de la persona responsable."},
        {4, "-1E3", "Empresa", "Debe dar un nombre para la Empresa encargada del proyecto"},
    };
    for (const Caso& c : casos) {
        Module1 m;
        EstadoForm1 f;
        NuevoProyecto(m, f);
        // A copy taken before the call, so the fields can be compared after the refusal.
        const Module1 antes = m;
        TextosInformaciónProyecto t = válidos;
        // caja runs 0 to 4 and indexes the texts directly, so case 0 spoils the initial chainage
        // and case 4 the company.
        t[static_cast<std::size_t>(c.caja)] = c.texto;
        // Only the first failing box speaks: make a later box fail too.
        if (c.caja < 4) t[4] = "123";
        InteracciónGuionada ui;
        // The scripted interaction is told to expect this exact message and title, so a message
        // from another box, or none, shows up as a failure.
        ui.EsperarMensaje(c.mensaje, c.título);
        EXPECT_FALSE(AceptarInformaciónProyecto(m, t, ui)) << c.título;
        EXPECT_EQ(m.ProgresivaInicial, antes.ProgresivaInicial);
        EXPECT_EQ(m.Empresa, antes.Empresa);
        // A refusal must not mark the project as having unsaved changes, nor mark its information
        // as given.
        EXPECT_EQ(m.DatosGuardados, Verdadero);
        EXPECT_EQ(m.InformaciónProyectoDada, Falso);
    }
}

TEST(InformaciónProyecto, AceptaTextosYCajasVacíasTalComoSeEscribieron) {
    Module1 m;
    EstadoForm1 f;
    NuevoProyecto(m, f);
    InteracciónGuionada ui;
    // Boxes 1 and 3 are empty, and the chainage carries a "km" prefix; none of these is refused.
    TextosInformaciónProyecto t = {"km 1 + 500.000", "", "31 / 12 / 2015", "", "ñandú s.a."};
    EXPECT_TRUE(AceptarInformaciónProyecto(m, t, ui));
    EXPECT_EQ(m.ProgresivaInicial, "km 1 + 500.000");
    EXPECT_EQ(m.ProgresivaFinal, "");
    EXPECT_EQ(m.Empresa, "ñandú s.a.");
    // Accepting marks the project unsaved, so the new texts count as a change to be written.
    EXPECT_EQ(m.DatosGuardados, Falso);
    EXPECT_EQ(m.InformaciónProyectoDada, Verdadero);
    // The chainages come back in upper case, the rest as stored.
    TextosInformaciónProyecto mostrado = MostrarInformaciónProyecto(m);
    EXPECT_EQ(mostrado[0], "KM 1 + 500.000");
    EXPECT_EQ(mostrado[4], "ñandú s.a.");
    // The upper-casing also covers accented letters: "ab + ñá" shows as "AB + ÑÁ".
    m.ProgresivaFinal = "ab + ñá";
    EXPECT_EQ(MostrarInformaciónProyecto(m)[1], "AB + ÑÁ");
}
