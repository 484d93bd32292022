/*
 * Tests for the soil strata dialog, run on a project of one-point strata built by Proyecto. Each
 * test first calls Activar to fill the rows from m. For each row it then calls Seleccionar, sets
 * the typed boxes and calls Modificar, which either writes the row or shows a message scripted on
 * ui. Aceptar writes every row to the project, and Cancelar asks PreguntaArchivar only after a row
 * was written. The last test shows how an inserted stratum stays blank and blocks the slice
 * preparation until its row is given.
 */
#include "dialogs/EstratosSuelo.h"

#include <gtest/gtest.h>

#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "commands/ComandosEstratos.h"
#include "dialogs/Mensajes.h"
#include "commands/Editor.h"
#include "project/Estratos.h"
#include "commands/NuevoProyecto.h"
#include "slices/Mensajes.h"
#include "slices/Preparacion.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;
namespace msj = pendix::mensajes::diálogos;

namespace {

// n strata with one point each, the calculation parameters given, no characteristics yet.
void Proyecto(Module1& m, EstadoForm1& f, int n) {
    // NuevoProyecto resets m and f first, so calling Proyecto again on a used project, as the
    // insertion test does, starts over rather than adding strata.
    NuevoProyecto(m, f);
    m.SueloRoca = "S";
    m.ParámetrosInicialesDados = Verdadero;
    m.NúmeroEstratos = static_cast<Entero>(n);
    // The arrays are indexed from 1, as the loop shows; YEstrato is sized but left as ReDim sets
    // it.
    m.NúmeroPuntosEstrato.ReDim(n);
    m.XEstrato.ReDim(n, 1);
    m.YEstrato.ReDim(n, 1);
    for (int k = 1; k <= n; ++k) {
        m.NúmeroPuntosEstrato(k) = 1;
        m.XEstrato(k, 1) = 10.0 * k;
    }
    // The editor state f is set from m, showing stratum 1's coordinates, so InsertarEstrato in the
    // last test has m and f in agreement.
    MostrarCoordenadasEditor(m, f, CoordenadasEstrato, 1);
}

// Stratum k's characteristics all carry k: c = k, φ = 10 k, γ = 1.5 + k / 10 (equal weights),
// a fill for k = 1, natural otherwise.
void Caracterizar(Module1& m) {
    // Caracterizar reads NúmeroEstratos as it stands, so it must run after Proyecto has set the
    // count.
    const int n = m.NúmeroEstratos;
    for (Arreglo<double>* a : {&m.Cohesión, &m.Fricción, &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado,
                               &m.ParámetroPresiónIntersticial, &m.CoeficienteConsolidaciónVertical,
                               &m.TiempoDeConstrucción})
        a->ReDim(n);
    m.TipoEstrato.ReDim(n);
    for (int k = 1; k <= n; ++k) {
        m.Cohesión(k) = k;
        m.Fricción(k) = 10.0 * k;
        // k / 10.0 divides in floating point: k = 2 gives 1.7, which the dialog shows as "1.70".
        m.PesoUnitarioHúmedo(k) = m.PesoUnitarioSaturado(k) = 1.5 + k / 10.0;
        m.TipoEstrato(k) = k == 1 ? 1 : 2;
    }
    m.CaracterísticasEstratosDadas = Verdadero;
    m.NúmeroEstratosCaracterizados = static_cast<Entero>(n);
    // DatosGuardados starts true so the tests can tell whether Aceptar cleared it: it is cleared
    // after a real change and left alone when nothing changed.
    m.DatosGuardados = Verdadero;
}

using Cajas = std::array<std::string, EstratosSuelo::Columnas>;

// Whether Cancelar would ask before closing, which it does once a row was changed: asked on a
// copy, so that the dialog stays as it is.
bool CancelarPregunta(EstratosSuelo d) {
    // The dialog is taken by value, so running Cancelar here leaves the caller's dialog untouched.
    bool preguntó = false;
    prueba::InteracciónFija ui;
    // The answer is always No, so the copy closes instead of staying open after the question.
    ui.responder = [&](const std::string& t, const std::string&) {
        preguntó = t == msj::PreguntaArchivar;
        return false;
    };
    d.Cancelar(ui);
    return preguntó;
}
// Humid 1.8 is below saturated 2.0, so every Modificar with these boxes raises
// PreguntaSaturadoMayor. Type "b" is shown as "B". Time "0" suits a natural stratum.
const Cajas válidas = {"12.3456", "30", "1.8", "2.0", "b", "0", "0.00012345678", "0"};

// gtest builds a new fixture for each TEST_F, so every test starts from a fresh two-stratum
// project, script and dialog.
struct EstratosSueloF : ::testing::Test {
    Module1 m;
    EstadoForm1 f;
    InteracciónGuionada ui;
    EstratosSuelo d;
    void SetUp() override { Proyecto(m, f, 2); }
};

}  // namespace

TEST_F(EstratosSueloF, CadaCajaRechazadaConSuMensajeSinTocarLaFila) {
    struct Caso {
        int caja;
        const char* texto;
        const char* mensaje;
    } casos[] = {
        {0, "", msj::NúmeroCohesión},
        {1, "x", msj::NúmeroFricción},
        {2, "1,8", msj::NúmeroPesoHúmedo},
        {3, "", msj::NúmeroPesoSaturado},
        {4, "C", msj::TipoEstrato},
        {4, "", msj::TipoEstrato},
        {5, "a", msj::NúmeroParámetroPresión},
        {6, "", msj::NúmeroConsolidación},
        {7, "", msj::NúmeroTiempo},
        {7, "0.5", msj::NaturalSinTiempo},
    };
    for (const Caso& c : casos) {
        // Reactivating refills the rows from m, so one case's refusal cannot carry into the next.
        d.Activar(m);
        d.Seleccionar(1);
        d.cajas = válidas;
        // Only one box is spoiled per case, so the message shown belongs to that box alone.
        d.cajas[static_cast<std::size_t>(c.caja)] = c.texto;
        const Cajas tecleadas = d.cajas;
        ui.EsperarMensaje(c.mensaje);
        d.Modificar(ui);
        // An empty Fila means the refused typing wrote nothing into the row.
        EXPECT_EQ(d.Valores(1), EstratosSuelo::Fila{}) << c.mensaje;
        EXPECT_EQ(d.cajas, tecleadas) << "the boxes stay as typed";
        // No row changed, so Cancelar closes without asking.
        EXPECT_FALSE(CancelarPregunta(d));
    }
    // A natural stratum with no time or a negative one passes; a fill may have a time.
    for (const char* tiempo : {"0", "-1"}) {
        d.Activar(m);
        d.Seleccionar(1);
        d.cajas = válidas;
        d.cajas[7] = tiempo;
        ui.EsperarPregunta(msj::PreguntaSaturadoMayor, true);
        d.Modificar(ui);
        // The row was written: a time of zero or below is accepted for a natural stratum.
        EXPECT_EQ(d.Celda(1, 5), "B");
    }
}

// Humid above saturated is refused outright. Equal or smaller asks a question, and only a Yes
// writes the row.
TEST_F(EstratosSueloF, LosTresCasosDeLosPesosUnitarios) {
    struct Caso {
        const char* húmedo;
        const char* saturado;
        const char* pregunta;  // nullptr: refused without a question
        bool sí;
        bool escrita;
    } casos[] = {
        {"2.1", "2.0", nullptr, false, false},
        {"2.0", "2.0", msj::PreguntaSaturadoIgual, false, false},
        {"2.0", "2.0", msj::PreguntaSaturadoIgual, true, true},
        {"1.8", "2.0", msj::PreguntaSaturadoMayor, false, false},
        {"1.8", "2.0", msj::PreguntaSaturadoMayor, true, true},
    };
    for (const Caso& c : casos) {
        d.Activar(m);
        d.Seleccionar(2);
        d.cajas = válidas;
        d.cajas[2] = c.húmedo;
        d.cajas[3] = c.saturado;
        if (c.pregunta == nullptr)
            ui.EsperarMensaje(msj::SaturadoMenor);
        else
            ui.EsperarPregunta(c.pregunta, c.sí);
        d.Modificar(ui);
        // The boxes are cleared whether the row was refused, declined or written.
        EXPECT_EQ(d.cajas, Cajas{}) << "every case ends with the boxes cleared";
        // The row's first value is set only when the row was written.
        EXPECT_EQ(d.Valores(2)[0].has_value(), c.escrita);
        // Cancel asks exactly when a row was written.
        EXPECT_EQ(CancelarPregunta(d), c.escrita);
    }
}

TEST_F(EstratosSueloF, LasCeldasMuestranFormateadoYSeGuardaLoTecleado) {
    d.Activar(m);
    for (int i = 1; i <= 2; ++i) {
        d.Seleccionar(i);
        d.cajas = válidas;
        ui.EsperarPregunta(msj::PreguntaSaturadoMayor, true);
        d.Modificar(ui);
    }
    EXPECT_EQ(d.Celda(1, 1), "12.35");
    // 0.00012345678 is shown with four significant digits, 0.0001235.
    EXPECT_EQ(d.Celda(1, 7), "0.0001235");
    EXPECT_EQ(d.Celda(1, 5), "B");
    EXPECT_EQ(d.Celda(1, 3), "1.80");
    ASSERT_TRUE(d.Aceptar(m, ui));
    EXPECT_EQ(m.Cohesión(1), 12.3456);
    EXPECT_EQ(m.CoeficienteConsolidaciónVertical(2), 0.00012345678);
    EXPECT_EQ(m.TipoEstrato(2), 2);
    EXPECT_EQ(m.CaracterísticasEstratosDadas, Verdadero);
    EXPECT_EQ(m.NúmeroEstratosCaracterizados, 2);
    EXPECT_EQ(m.DatosGuardados, Falso);

    // A row clicked and accepted again keeps every digit.
    d.Activar(m);
    d.Seleccionar(1);
    // Selecting a row puts its stored value into the box unrounded, so Modificar followed by
    // Aceptar changes nothing.
    EXPECT_EQ(d.cajas[0], "12.3456");
    ui.EsperarPregunta(msj::PreguntaSaturadoMayor, true);
    d.Modificar(ui);
    const Module1 antes = m;
    ASSERT_TRUE(d.Aceptar(m, ui));
    EXPECT_EQ(m, antes);
}

// Only row 1 of 2 is given, so Aceptar refuses and the project keeps its earlier state.
TEST_F(EstratosSueloF, AceptarConUnaFilaVacíaNoGuardaNada) {
    d.Activar(m);
    d.Seleccionar(1);
    d.cajas = válidas;
    ui.EsperarPregunta(msj::PreguntaSaturadoMayor, true);
    d.Modificar(ui);
    const Module1 antes = m;
    ui.EsperarMensaje(msj::FaltanDatos, msj::TítuloCaracterísticas);
    EXPECT_FALSE(d.Aceptar(m, ui));
    EXPECT_EQ(m, antes);
}

TEST_F(EstratosSueloF, AceptarSinCambiosDejaElProyectoIgual) {
    Caracterizar(m);
    const Module1 antes = m;
    d.Activar(m);
    // Stratum 2's weight of 1.7, set by Caracterizar, is shown as "1.70".
    EXPECT_EQ(d.Celda(2, 3), "1.70");
    EXPECT_TRUE(d.Aceptar(m, ui));
    EXPECT_EQ(m, antes);
}

TEST_F(EstratosSueloF, CancelarPreguntaSóloTrasModificarYNoGuarda) {
    Caracterizar(m);
    const Module1 antes = m;
    d.Activar(m);
    EXPECT_TRUE(d.Cancelar(ui));  // nothing modified: no question

    d.Activar(m);
    d.Seleccionar(1);
    d.cajas = válidas;
    ui.EsperarPregunta(msj::PreguntaSaturadoMayor, true);
    d.Modificar(ui);
    ui.EsperarPregunta(msj::PreguntaArchivar, true);
    // A Yes to PreguntaArchivar keeps the dialog open, so Cancelar returns false.
    EXPECT_FALSE(d.Cancelar(ui));  // Yes keeps the dialog open
    ui.EsperarPregunta(msj::PreguntaArchivar, false);
    EXPECT_TRUE(d.Cancelar(ui));
    EXPECT_EQ(m, antes);
}

// The rock check comes first, then the check for given parameters; an empty SueloRoca is accepted.
TEST_F(EstratosSueloF, CondicionesDelMenú) {
    m.SueloRoca = "R";
    ui.EsperarMensaje(msj::OpciónRocas, msj::TítuloSoloSuelos);
    EXPECT_FALSE(PuedeMostrarEstratosSuelo(m, ui));
    m.SueloRoca = "";
    m.ParámetrosInicialesDados = Falso;
    ui.EsperarMensaje(msj::SinEstratos, msj::TítuloSinEstratos);
    EXPECT_FALSE(PuedeMostrarEstratosSuelo(m, ui));
    m.ParámetrosInicialesDados = Verdadero;
    EXPECT_TRUE(PuedeMostrarEstratosSuelo(m, ui));
}

TEST_F(EstratosSueloF, ElEstratoInsertadoQuedaEnBlancoHastaQueSeDenSusCaracterísticas) {
    // This rebuilds the fixture's project with three strata in place of two.
    Proyecto(m, f, 3);
    Caracterizar(m);
    ui.EsperarInsertarEstrato(3, 1);
    ASSERT_TRUE(InsertarEstrato(m, f, ui));
    Module1 insertado = m;

    // Every showing makes room for stratum 2 once, in its copy; Cancel discards it.
    for (int vez = 0; vez < 2; ++vez) {
        d.Activar(m);
        // The inserted stratum takes row 2, so the old strata 2 and 3 move to rows 3 and 4,
        // carrying cohesions 2 and 3.
        ASSERT_EQ(d.NúmeroFilas(), 4);
        EXPECT_EQ(d.Celda(1, 1), "1.00");
        for (int c = 1; c <= 8; ++c) EXPECT_EQ(d.Celda(2, c), "") << "vez " << vez;
        EXPECT_EQ(d.Celda(3, 1), "2.00");
        EXPECT_EQ(d.Celda(4, 1), "3.00");
        EXPECT_TRUE(d.Cancelar(ui));
        EXPECT_EQ(m, insertado);
        // The insertion dialog's Cancel clears EstratoInsertado; the row stays blank all the same.
        m.EstratoInsertado = insertado.EstratoInsertado = Falso;
    }

    // The calculation refuses while the stratum has no characteristics.
    ui.EsperarMensaje(mensajes::dovelas::EstratoInsertadoSinCaracterísticas(2));
    // Both PrepararDovelas and the whole preparation chain refuse, naming stratum 2.
    EXPECT_EQ(PrepararDovelas(m, f, ui), Preparación::Fallida);
    ui.EsperarMensaje(mensajes::dovelas::EstratoInsertadoSinCaracterísticas(2));
    EXPECT_FALSE(EjecutarCadenaPreparación(m, f, ui));

    // OK with the row given ends the insertion.
    d.Activar(m);
    ui.EsperarMensaje(msj::FaltanDatos, msj::TítuloCaracterísticas);
    // The blank row 2 makes Aceptar refuse until it is typed.
    EXPECT_FALSE(d.Aceptar(m, ui));
    d.Seleccionar(2);
    d.cajas = válidas;
    ui.EsperarPregunta(msj::PreguntaSaturadoMayor, true);
    d.Modificar(ui);
    ASSERT_TRUE(d.Aceptar(m, ui));
    EXPECT_FALSE(InserciónPendiente(m));
    EXPECT_EQ(m.NúmeroEstratosCaracterizados, 4);
    const std::vector<double> cohesión{m.Cohesión(1), m.Cohesión(2), m.Cohesión(3), m.Cohesión(4)};
    // Only row 2 takes the typed cohesion; the shifted strata keep theirs.
    EXPECT_EQ(cohesión, (std::vector<double>{1, 12.3456, 2, 3}));
    EXPECT_EQ(m.TipoEstrato(3), 2);
    EXPECT_EQ(m.TipoEstrato(1), 1);
    d.Activar(m);
    EXPECT_EQ(d.Celda(2, 1), "12.35");
    EXPECT_EQ(d.Celda(3, 1), "2.00");
}
