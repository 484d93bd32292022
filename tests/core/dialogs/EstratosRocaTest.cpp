#include "dialogs/EstratosRoca.h"

#include <gtest/gtest.h>

#include "InteraccionFija.h"
#include "InteraccionGuionada.h"
#include "dialogs/AjusteLaboratorio.h"
#include "dialogs/Mensajes.h"
#include "project/Numeros.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;
namespace msj = pendix::mensajes::diálogos;

namespace {

// n rock strata, the calculation parameters given, no characteristics yet.
Module1 Roca(int n) {
    Module1 m;
    m.SueloRoca = "R";
    m.ParámetrosInicialesDados = Verdadero;
    m.NúmeroEstratos = static_cast<Entero>(n);
    m.DatosGuardados = Verdadero;
    return m;
}

using Cajas = std::array<std::string, EstratosRoca::Columnas>;  // mi, GSI, m, s, γh, γsat, σc
const Cajas válidas = {"10", "50", "2", "0.000025", "2.5", "2.6", "1000"};

// Whether Cancelar would ask before closing, which it does once a row was changed: asked on a
// copy, so that the dialog and the project stay as they are.
bool CancelarPregunta(EstratosRoca d) {
    bool preguntó = false;
    prueba::InteracciónFija ui;
    ui.responder = [&](const std::string& t, const std::string&) {
        preguntó = t == msj::PreguntaArchivar;
        return false;
    };
    Module1 m;
    d.Cancelar(m, ui);
    return preguntó;
}

// Types every row with the boxes given, in the mode the activation's answers chose.
void TeclearFilas(EstratosRoca& d, InteracciónGuionada& ui, const Cajas& cajas) {
    for (int i = 1; i <= d.NúmeroFilas(); ++i) {
        d.Seleccionar(i);
        d.cajas = cajas;
        d.Modificar(ui);
    }
}

}  // namespace

TEST(HoekBrown, MacizoYEquivalentesDeMohrCoulomb) {
    // Worked by hand from m = mi·e^((GSI−100)/28), s = e^((GSI−100)/9).
    EXPECT_NEAR(MacizoDesdeGSI(10, 25).m, 0.686612, 1e-6);
    EXPECT_NEAR(MacizoDesdeGSI(10, 25).s, 2.403695e-4, 1e-10);
    EXPECT_EQ(MacizoDesdeGSI(10, 24.5).s, 0);
    EXPECT_NEAR(MacizoDesdeGSI(10, 50).m, 1.676772, 1e-6);
    EXPECT_NEAR(MacizoDesdeGSI(10, 50).s, 0.003866, 1e-6);
    EXPECT_NEAR(EquivalentesMohrCoulomb(10, 50, 1000).c, 41.1383, 1e-4);
    EXPECT_NEAR(EquivalentesMohrCoulomb(10, 50, 1000).φ, 31.9233, 1e-4);
    EXPECT_EQ(EquivalentesMohrCoulomb(1, 10, 1000).φ, 0);  // −1.92 is not kept
}

TEST(EstratosRoca, CadaCajaRechazadaConSuMensaje) {
    struct Caso {
        bool calculado;
        int caja;
        const char* texto;
        const char* mensaje;
    } casos[] = {
        {false, 1, "", msj::NúmeroGSI},
        {false, 1, "-1", msj::GSIEnRango},
        {true, 1, "101", msj::GSIEnRango},
        {false, 1, "100.001", msj::GSIEnRango},
        {false, 0, "x", msj::NúmeroMIntacto},  // checked in every mode
        {true, 0, "", msj::NúmeroMIntacto},
        {false, 0, "0", msj::MIntactoPositivo},
        {true, 0, "-3", msj::MIntactoPositivo},
        {false, 2, "", msj::NúmeroM},
        {false, 2, "0", msj::MPositivo},
        {false, 3, "s", msj::NúmeroS},
        {false, 4, "", msj::NúmeroPesoHúmedo},
        {false, 5, "", msj::NúmeroPesoSaturado},
        {false, 6, "", msj::NúmeroCompresión},
        {false, 6, "0", msj::CompresiónPositiva},
        {true, 6, "-1", msj::CompresiónPositiva},
    };
    for (const Caso& c : casos) {
        InteracciónGuionada ui;
        EstratosRoca d;
        ui.EsperarPregunta(msj::PreguntaCalcularMS, c.calculado);
        d.Llenar(Roca(1));
        d.Preguntar(ui);
        d.Seleccionar(1);
        d.cajas = válidas;
        d.cajas[static_cast<std::size_t>(c.caja)] = c.texto;
        ui.EsperarMensaje(c.mensaje);
        d.Modificar(ui);
        EXPECT_EQ(d.Valores(1), EstratosRoca::Fila{}) << c.mensaje;
        EXPECT_FALSE(CancelarPregunta(d));
    }
    // Computed mode does not read the m and s boxes.
    InteracciónGuionada ui;
    EstratosRoca d;
    ui.EsperarPregunta(msj::PreguntaCalcularMS, true);
    d.Llenar(Roca(1));
    d.Preguntar(ui);
    d.Seleccionar(1);
    d.cajas = válidas;
    d.cajas[2] = d.cajas[3] = "";
    d.Modificar(ui);
    EXPECT_TRUE(CancelarPregunta(d));
    // Both ends of the index are scores a rock mass can have.
    for (const char* gsi : {"0", "100"}) {
        d.cajas[1] = gsi;
        d.Modificar(ui);
        EXPECT_EQ(d.Valores(1)[1], std::stod(gsi));
    }
}

TEST(EstratosRoca, ModoCalculadoMuestraMySYGuardaCyFi) {
    InteracciónGuionada ui;
    Module1 m = Roca(1);
    EstratosRoca d;
    ui.EsperarPregunta(msj::PreguntaCalcularMS, true);
    d.Llenar(m);
    d.Preguntar(ui);
    // Computed: the m and s boxes are not read, and the row takes m and s from mi and GSI.
    TeclearFilas(d, ui, {"10", "50.1234567", "", "", "2.5", "2.6", "1000"});
    EXPECT_EQ(d.Valores(1)[2], MacizoDesdeGSI(10, 50.1234567).m);
    EXPECT_EQ(d.Valores(1)[3], MacizoDesdeGSI(10, 50.1234567).s);
    EXPECT_EQ(d.Celda(1, 2), "50.12346");  // just written: five decimals
    d.Seleccionar(1);
    d.cajas[1] = "50";
    d.Modificar(ui);
    EXPECT_EQ(d.Celda(1, 3), "1.677");
    EXPECT_EQ(d.Celda(1, 4), "0.00387");
    ASSERT_TRUE(d.Aceptar(m, ui));
    EXPECT_NEAR(m.Cohesión(1), 41.1383, 1e-4);
    EXPECT_NEAR(m.Fricción(1), 31.9233, 1e-4);
    EXPECT_EQ(m.Parámetro_m(1), MacizoDesdeGSI(10, 50).m);
    EXPECT_EQ(m.Parámetro_GSI(1), 50);
    EXPECT_EQ(m.CaracterísticasEstratosDadas, Verdadero);
    EXPECT_EQ(m.NúmeroEstratosCaracterizados, 1);
    EXPECT_EQ(m.DatosGuardados, Falso);

    // Filled from the project: two decimals.
    ui.EsperarPregunta(msj::PreguntaLaboratorioDeNuevo, false).EsperarPregunta(msj::PreguntaRecalcularMS, false);
    d.Llenar(m);
    d.Preguntar(ui);
    EXPECT_EQ(d.Celda(1, 2), "50.00");
}

// The boxes are on screen while the activation asks its questions: what an earlier showing left
// in them, perhaps of another project, is gone before the first question.
TEST(EstratosRoca, LlenarVacíaLasCajasAntesDeLasPreguntas) {
    InteracciónGuionada ui;
    EstratosRoca d;
    ui.EsperarPregunta(msj::PreguntaCalcularMS, false);
    d.Llenar(Roca(1));
    d.Preguntar(ui);
    d.Seleccionar(1);
    d.cajas = válidas;  // typed, and the dialog left without Modificar
    d.Llenar(Roca(2));
    EXPECT_EQ(d.cajas, Cajas{});
}

TEST(EstratosRoca, SeGuardaLoTecleadoYAceptarSinCambiosNoCambiaNada) {
    InteracciónGuionada ui;
    Module1 m = Roca(2);
    EstratosRoca d;
    ui.EsperarPregunta(msj::PreguntaCalcularMS, false);
    d.Llenar(m);
    d.Preguntar(ui);
    TeclearFilas(d, ui, válidas);
    EXPECT_EQ(d.Celda(1, 4), "0.00003");
    ASSERT_TRUE(d.Aceptar(m, ui));
    EXPECT_EQ(m.Parámetro_s(1), 0.000025);
    EXPECT_EQ(m.Parámetro_m(2), 2);

    m.DatosGuardados = Verdadero;
    const Module1 antes = m;
    ui.EsperarPregunta(msj::PreguntaLaboratorioDeNuevo, false).EsperarPregunta(msj::PreguntaRecalcularMS, false);
    d.Llenar(m);
    d.Preguntar(ui);
    d.Seleccionar(1);  // a row clicked and modified unchanged keeps every digit
    d.Modificar(ui);
    ASSERT_TRUE(d.Aceptar(m, ui));
    EXPECT_EQ(m, antes);

    // A Yes to the recalculation changes only the copy, which Cancel discards.
    ui.EsperarPregunta(msj::PreguntaLaboratorioDeNuevo, false).EsperarPregunta(msj::PreguntaRecalcularMS, true);
    d.Llenar(m);
    d.Preguntar(ui);
    EXPECT_EQ(d.Celda(1, 3), "1.677");
    EXPECT_TRUE(d.Cancelar(m, ui));
    EXPECT_EQ(m, antes);
}

TEST(EstratosRoca, AceptarCompruebaCadaFilaNombrandoElEstrato) {
    struct Caso {
        const char* arreglo;
        double valor;
        bool tecleado;
        std::string mensaje;
    } casos[] = {
        {"mi", 0, false, msj::EnEstrato(msj::MIntactoPositivo, 2)},
        {"m", 0, true, msj::EnEstrato(msj::MPositivo, 2)},
        {"sc", 0, true, msj::EnEstrato(msj::CompresiónPositiva, 2)},
        {"GSI", -1, true, msj::EnEstrato(msj::GSIEnRango, 2)},
        {"GSI", 101, false, msj::EnEstrato(msj::GSIEnRango, 2)},
    };
    for (const Caso& c : casos) {
        InteracciónGuionada ui;
        Module1 m = Roca(2);
        EstratosRoca d;
        ui.EsperarPregunta(msj::PreguntaCalcularMS, false);
        d.Llenar(m);
        d.Preguntar(ui);
        TeclearFilas(d, ui, válidas);
        ASSERT_TRUE(d.Aceptar(m, ui));
        // Values no box let through, as a project file may hold them.
        const std::string nombre = c.arreglo;
        Arreglo<double>& a = nombre == "mi" ? m.Parámetro_m_intacto
                             : nombre == "m" ? m.Parámetro_m
                             : nombre == "GSI" ? m.Parámetro_GSI
                                               : m.CompresiónSimple;
        a(2) = c.valor;
        const Module1 antes = m;
        ui.EsperarPregunta(msj::PreguntaLaboratorioDeNuevo, false)
            .EsperarPregunta(msj::PreguntaRecalcularMS, !c.tecleado);
        d.Llenar(m);
        d.Preguntar(ui);
        ui.EsperarMensaje(c.mensaje);
        EXPECT_FALSE(d.Aceptar(m, ui));
        EXPECT_EQ(m, antes);
    }

    // Completeness by mode.
    InteracciónGuionada ui;
    Module1 m = Roca(1);
    EstratosRoca d;
    ui.EsperarPregunta(msj::PreguntaCalcularMS, false);
    d.Llenar(m);
    d.Preguntar(ui);
    ui.EsperarMensaje(msj::NúmeroM);
    TeclearFilas(d, ui, {"10", "50", "", "", "2.5", "2.6", "1000"});  // refused at m: the row stays blank
    ui.EsperarMensaje(msj::FaltanDatos, msj::TítuloCaracterísticas);
    EXPECT_FALSE(d.Aceptar(m, ui));
}

TEST(EstratosRoca, ElAjusteDeLaboratorioTrabajaSobreLaCopia) {
    InteracciónGuionada ui;
    Module1 m = Roca(1);
    EstratosRoca d;
    ui.EsperarPregunta(msj::PreguntaCalcularMS, false);
    d.Llenar(m);
    d.Preguntar(ui);
    TeclearFilas(d, ui, {"10", "50", "2", "0.1", "2.5", "2.6", "100"});
    ASSERT_TRUE(d.Aceptar(m, ui));
    const Module1 antes = m;

    // Pairs (100, 0) and (300, 50), not intact: the dialog comes back in laboratory mode.
    ui.EsperarPregunta(msj::PreguntaLaboratorioDeNuevo, true).EsperarAjusteLaboratorio([&](const Module1& c) {
        AjusteLaboratorio lab;
        lab.Activar(c, ui);
        for (auto [s1, s3] : {std::pair{"100", "0"}, std::pair{"300", "50"}}) {
            lab.TextoSigma1 = s1;
            lab.TextoSigma3 = s3;
            lab.Agregar(ui);
        }
        ui.EsperarPregunta(msj::PreguntaRocaIntacta(1), false);
        return lab.Aceptar(ui);
    });
    d.Llenar(m);
    d.Preguntar(ui);
    EXPECT_EQ(d.Celda(1, 3), "10.500");
    EXPECT_EQ(d.Celda(1, 4), "1.00000");
    EXPECT_EQ(m, antes);  // nothing reached the project yet

    // In laboratory mode the row click and Modificar leave m and s alone.
    d.cajas[2] = "7";
    d.Seleccionar(1);
    EXPECT_EQ(d.cajas[2], "7");
    d.cajas[1] = "60";
    d.Modificar(ui);
    EXPECT_EQ(d.Celda(1, 3), "10.500");
    ASSERT_TRUE(d.Aceptar(m, ui));
    EXPECT_NEAR(m.Parámetro_m(1), 10.5, 1e-12);
    EXPECT_EQ(m.Parámetro_GSI(1), 60);
    EXPECT_EQ(m.NúmeroEnsayosEstrato(1), 2);
    EXPECT_EQ(m.ParámetrosRocaDeLaboratorio, Falso);
    EXPECT_EQ(m.DatosLaboratorioDados, Verdadero);

    // A cancelled fit leaves the rows as they were.
    const Module1 ajustado = m;
    ui.EsperarPregunta(msj::PreguntaLaboratorioOtraVez, true)
        .EsperarAjusteLaboratorio()
        .EsperarPregunta(msj::PreguntaRecalcularMS, false);
    d.Llenar(m);
    d.Preguntar(ui);
    // Typed again: the row click puts the row's m in its box, every digit of it.
    d.Seleccionar(1);
    EXPECT_EQ(LeerNúmero(d.cajas[2]), ajustado.Parámetro_m(1));
    EXPECT_TRUE(d.Cancelar(m, ui));
    EXPECT_EQ(m, ajustado);
}
