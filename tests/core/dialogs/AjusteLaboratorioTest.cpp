#include "dialogs/AjusteLaboratorio.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "InteraccionGuionada.h"
#include "dialogs/Mensajes.h"

using namespace pendix;
using pendix::prueba::InteracciónGuionada;
namespace msj = pendix::mensajes::diálogos;

namespace {

// n rock strata characterised with σc = 100, no laboratory pairs yet.
Module1 Roca(int n) {
    Module1 m;
    m.SueloRoca = "R";
    m.ParámetrosInicialesDados = Verdadero;
    m.NúmeroEstratos = static_cast<Entero>(n);
    m.CaracterísticasEstratosDadas = Verdadero;
    m.NúmeroEstratosCaracterizados = static_cast<Entero>(n);
    for (Arreglo<double>* a : {&m.Parámetro_m_intacto, &m.Parámetro_GSI, &m.Parámetro_m, &m.Parámetro_s,
                               &m.PesoUnitarioHúmedo, &m.PesoUnitarioSaturado, &m.CompresiónSimple})
        a->ReDim(n);
    for (int k = 1; k <= n; ++k) m.CompresiónSimple(k) = 100;
    m.DatosGuardados = Verdadero;
    return m;
}

void Teclear(AjusteLaboratorio& d, InteracciónGuionada& ui, double s1, double s3) {
    d.TextoSigma1 = std::to_string(s1);
    d.TextoSigma3 = std::to_string(s3);
    d.Agregar(ui);
}

}  // namespace

TEST(AjusteHoekBrown, RectaDeLosParesYSuRespaldo) {
    // By hand: x = σ3, y = (σ1 − σ3)²; m = Sxy / Sxx / σc, s = (ȳ − σc·m·x̄) / σc².
    struct Caso {
        std::vector<double> s1, s3;
        bool intacta;
        double m, s;
    } casos[] = {
        {{100, 300}, {0, 50}, true, 10.5, 1},
        {{100, 300}, {0, 50}, false, 10.5, 1},
        {{30, 230}, {10, 60}, false, 29300.0 / 70 / 100, 0},  // negative intercept: s = 0, m = Σy/Σx/σc
        {{10, 200}, {0, 50}, false, 4.48, 0.01},
    };
    for (const Caso& c : casos) {
        const AjusteHoekBrown a = AjustarHoekBrown(c.s1, c.s3, 100, c.intacta);
        EXPECT_EQ(a.fallo, FalloAjuste::Ninguno);
        EXPECT_NEAR(a.m, c.m, 1e-12);
        EXPECT_NEAR(a.s, c.s, 1e-12);
    }
    EXPECT_NEAR(AjustarHoekBrown({30, 230}, {10, 60}, 100, false).m, 4.185714, 1e-6);

    struct Fallo {
        std::vector<double> s1, s3;
        double σc;
        bool intacta;
        FalloAjuste fallo;
    } fallos[] = {
        {{100, 200}, {10, 10}, 100, false, FalloAjuste::Sigma3Iguales},
        {{-10, 10}, {-10, 10}, 100, false, FalloAjuste::SumaSigma3Nula},
        {{100, 300}, {0, 50}, 0, false, FalloAjuste::CompresiónNoPositiva},
        {{300, 60}, {0, 50}, 100, true, FalloAjuste::MNoPositivo},
    };
    for (const Fallo& c : fallos) EXPECT_EQ(AjustarHoekBrown(c.s1, c.s3, c.σc, c.intacta).fallo, c.fallo);
}

TEST(AjusteLaboratorio, LosParesSeOrdenanPorSigma1YModificarSóloTrasUnClic) {
    InteracciónGuionada ui;
    AjusteLaboratorio d;
    d.Activar(Roca(1), ui);
    Teclear(d, ui, 200, 1);
    Teclear(d, ui, 150, 2);
    Teclear(d, ui, 100, 3);
    Teclear(d, ui, 150, 4);  // before the pair of equal σ1
    ASSERT_EQ(d.NúmeroPares(), 4);
    EXPECT_EQ(d.Sigma3(2), 4);
    EXPECT_EQ(d.Sigma3(3), 2);

    d.TextoSigma1 = "x";
    ui.EsperarMensaje(msj::NúmeroSigma1);
    d.Agregar(ui);
    d.TextoSigma1 = "1";
    d.TextoSigma3 = "1,5";
    ui.EsperarMensaje(msj::NúmeroSigma3);
    d.Agregar(ui);
    EXPECT_EQ(d.NúmeroPares(), 4);

    // A click, then the list changes: Modificar has no pair to act on.
    d.SeleccionarPar(1);
    EXPECT_EQ(d.TextoSigma1, " 200");
    d.Borrar(4);
    d.TextoSigma1 = "50";
    d.Modificar(ui);
    EXPECT_EQ(d.NúmeroPares(), 3);
    EXPECT_EQ(d.Sigma1(1), 200);

    // Clicked: the pair is replaced and takes its place by σ1.
    d.SeleccionarPar(1);
    d.TextoSigma1 = "50";
    d.Modificar(ui);
    EXPECT_EQ(d.NúmeroPares(), 3);
    EXPECT_EQ(d.Sigma1(3), 50);
    EXPECT_EQ(d.Sigma3(3), 1);
}

TEST(AjusteLaboratorio, AceptarAjustaCadaEstratoEnLaCopia) {
    InteracciónGuionada ui;
    const Module1 proyecto = Roca(2);
    AjusteLaboratorio d;
    d.Activar(proyecto, ui);
    Teclear(d, ui, 100, 0);
    Teclear(d, ui, 300, 50);
    d.SeleccionarEstrato(2);
    EXPECT_EQ(d.NúmeroPares(), 0);
    Teclear(d, ui, 10, 0);
    Teclear(d, ui, 200, 50);

    ui.EsperarMensaje(msj::EstratoUnoAlFrente);
    EXPECT_FALSE(d.Aceptar(ui));
    d.SeleccionarEstrato(1);
    EXPECT_EQ(d.NúmeroPares(), 2);  // stratum 1's pairs stayed in the copy

    ui.EsperarPregunta(msj::PreguntaRocaIntacta(1), false).EsperarPregunta(msj::PreguntaRocaIntacta(2), false);
    const std::optional<Module1> r = d.Aceptar(ui);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->Parámetro_m(1), 10.5, 1e-12);
    EXPECT_NEAR(r->Parámetro_s(1), 1, 1e-12);
    EXPECT_NEAR(r->Parámetro_m(2), 4.48, 1e-12);
    EXPECT_NEAR(r->Parámetro_s(2), 0.01, 1e-12);
    EXPECT_EQ(r->NúmeroEnsayosEstrato(2), 2);
    EXPECT_EQ(r->Sigma1Laboratorio(2, 2), 10);
    EXPECT_EQ(r->DatosLaboratorioDados, Verdadero);
    EXPECT_EQ(r->ParámetrosRocaDeLaboratorio, Verdadero);
    EXPECT_EQ(r->DatosGuardados, Falso);
    EXPECT_EQ(r->NúmeroEstratosCaracterizados, proyecto.NúmeroEstratosCaracterizados);

    // The next showing starts from the candidate it is given: the pairs of this one are gone.
    d.Activar(proyecto, ui);
    EXPECT_EQ(d.NúmeroPares(), 0);
    d.Activar(*r, ui);
    EXPECT_EQ(d.NúmeroPares(), 2);
    EXPECT_EQ(d.Sigma1(1), 300);
}

TEST(AjusteLaboratorio, RechazosQueNoAjustanNada) {
    InteracciónGuionada ui;
    Module1 proyecto = Roca(2);
    AjusteLaboratorio d;

    // Too few pairs: checked for every stratum before the first question.
    d.Activar(proyecto, ui);
    Teclear(d, ui, 100, 0);
    Teclear(d, ui, 300, 50);
    d.SeleccionarEstrato(2);
    Teclear(d, ui, 100, 0);
    d.SeleccionarEstrato(1);
    ui.EsperarMensaje(msj::PuntosInsuficientes(2));
    EXPECT_FALSE(d.Aceptar(ui));

    // Stratum 2's σ3 all equal: stratum 1 is not stored either.
    d.SeleccionarEstrato(2);
    Teclear(d, ui, 200, 0);
    d.SeleccionarEstrato(1);
    ui.EsperarPregunta(msj::PreguntaRocaIntacta(1), false)
        .EsperarPregunta(msj::PreguntaRocaIntacta(2), false)
        .EsperarMensaje(msj::Sigma3Iguales(2));
    EXPECT_FALSE(d.Aceptar(ui));

    // σc ≤ 0 is refused before its question.
    proyecto.CompresiónSimple(1) = 0;
    d.Activar(proyecto, ui);
    Teclear(d, ui, 100, 0);
    Teclear(d, ui, 300, 50);
    d.SeleccionarEstrato(2);
    Teclear(d, ui, 100, 0);
    Teclear(d, ui, 300, 50);
    d.SeleccionarEstrato(1);
    ui.EsperarMensaje(msj::CompresiónNoPositiva(1));
    EXPECT_FALSE(d.Aceptar(ui));
}

TEST(AjusteLaboratorio, CondicionesDelMenúYProyectoSinEstratos) {
    InteracciónGuionada ui;
    Module1 m = Roca(1);
    m.SueloRoca = "S";
    ui.EsperarMensaje(msj::OpciónSuelos, msj::TítuloSoloRocas);
    EXPECT_FALSE(PuedeMostrarAjusteLaboratorio(m, ui));
    m.SueloRoca = "R";
    m.CaracterísticasEstratosDadas = Falso;
    ui.EsperarMensaje(msj::SinCompresiónSimple, msj::TítuloSinCompresiónSimple);
    EXPECT_FALSE(PuedeMostrarAjusteLaboratorio(m, ui));
    m.CaracterísticasEstratosDadas = Verdadero;
    m.ParámetrosInicialesDados = Falso;
    ui.EsperarMensaje(msj::SinEstratos, msj::TítuloSinEstratos);
    EXPECT_FALSE(PuedeMostrarAjusteLaboratorio(m, ui));
    m.ParámetrosInicialesDados = Verdadero;
    EXPECT_TRUE(PuedeMostrarAjusteLaboratorio(m, ui));

    // The menu command commits only an accepted copy.
    const Module1 antes = m;
    ui.EsperarAjusteLaboratorio();
    AjustarConLaboratorio(m, ui);
    EXPECT_EQ(m, antes);
    ui.EsperarAjusteLaboratorio([](const Module1& c) {
        Module1 r = c;
        r.DatosLaboratorioDados = Verdadero;
        return std::optional<Module1>(r);
    });
    AjustarConLaboratorio(m, ui);
    EXPECT_EQ(m.DatosLaboratorioDados, Verdadero);

    AjusteLaboratorio d;
    ui.EsperarMensaje(msj::SinEstratosLaboratorio);
    d.Activar(Module1{}, ui);
    EXPECT_EQ(d.NúmeroEstratos(), 0);
}

namespace {

// Two strata with their pairs stored: (300, 50), (200, 25), (100, 0) and (200, 50), (10, 0).
Module1 RocaConPares() {
    Module1 m = Roca(2);
    m.DatosLaboratorioDados = Verdadero;
    m.NúmeroEnsayosEstrato.ReDim(2);
    m.Sigma1Laboratorio.ReDim(2, 3);
    m.Sigma3Laboratorio.ReDim(2, 3);
    const std::vector<std::pair<double, double>> pares[2] = {{{300, 50}, {200, 25}, {100, 0}}, {{200, 50}, {10, 0}}};
    for (int k = 1; k <= 2; ++k) {
        const auto& p = pares[k - 1];
        m.NúmeroEnsayosEstrato(k) = static_cast<Entero>(p.size());
        for (int j = 1; j <= static_cast<int>(p.size()); ++j) {
            m.Sigma1Laboratorio(k, j) = p[static_cast<std::size_t>(j - 1)].first;
            m.Sigma3Laboratorio(k, j) = p[static_cast<std::size_t>(j - 1)].second;
        }
    }
    return m;
}

}  // namespace

// Cancelar asks the strata dialogs' question once pairs were added, changed or removed in the
// showing, on the stratum in front or on one already left; what only looks or is refused does
// not make it ask. Yes keeps every pair of the showing for Aceptar.
TEST(AjusteLaboratorio, CancelarPreguntaSóloTrasCambiarPares) {
    const Module1 proyecto = RocaConPares();
    struct Caso {
        const char* nombre;
        std::function<void(AjusteLaboratorio&, InteracciónGuionada&)> usuario;
        bool pregunta;
        int pares1, pares2;  // the pairs Aceptar stores for strata 1 and 2 after a Yes
    } casos[] = {
        {"nada", [](AjusteLaboratorio&, InteracciónGuionada&) {}, false, 3, 2},
        {"mirar",
         [](AjusteLaboratorio& d, InteracciónGuionada&) {
             d.SeleccionarPar(2);
             d.SeleccionarEstrato(2);
             d.SeleccionarPar(1);
             d.SeleccionarEstrato(1);
         },
         false, 3, 2},
        {"rechazados",
         [](AjusteLaboratorio& d, InteracciónGuionada& ui) {
             d.TextoSigma1 = "150";
             d.TextoSigma3 = "1,5";
             ui.EsperarMensaje(msj::NúmeroSigma3);
             d.Agregar(ui);
             d.Modificar(ui);  // no pair clicked
             d.Borrar(0);      // no row selected
             d.SeleccionarPar(1);
             d.TextoSigma1 = "x";
             ui.EsperarMensaje(msj::NúmeroSigma1);
             d.Modificar(ui);
         },
         false, 3, 2},
        {"agregar", [](AjusteLaboratorio& d, InteracciónGuionada& ui) { Teclear(d, ui, 150, 20); }, true, 4, 2},
        {"borrar", [](AjusteLaboratorio& d, InteracciónGuionada&) { d.Borrar(2); }, true, 2, 2},
        {"modificar",
         [](AjusteLaboratorio& d, InteracciónGuionada& ui) {
             d.SeleccionarPar(3);
             d.TextoSigma1 = "120";
             d.Modificar(ui);
         },
         true, 3, 2},
        {"en un estrato dejado",
         [](AjusteLaboratorio& d, InteracciónGuionada& ui) {
             d.SeleccionarEstrato(2);
             Teclear(d, ui, 150, 20);
             d.SeleccionarEstrato(1);
         },
         true, 3, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        InteracciónGuionada ui;
        AjusteLaboratorio d;
        d.Activar(proyecto, ui);
        c.usuario(d, ui);
        if (!c.pregunta) {
            EXPECT_TRUE(d.Cancelar(ui));  // the guion fails on a question
            continue;
        }
        ui.EsperarPregunta(msj::PreguntaArchivar, true);
        EXPECT_FALSE(d.Cancelar(ui));
        ui.EsperarPregunta(msj::PreguntaArchivar, false);
        EXPECT_TRUE(d.Cancelar(ui));

        // Yes kept the dialog as it was: Aceptar stores the pairs of every stratum.
        d.Activar(proyecto, ui);
        c.usuario(d, ui);
        ui.EsperarPregunta(msj::PreguntaArchivar, true);
        ASSERT_FALSE(d.Cancelar(ui));
        ui.EsperarPregunta(msj::PreguntaRocaIntacta(1), false).EsperarPregunta(msj::PreguntaRocaIntacta(2), false);
        const std::optional<Module1> r = d.Aceptar(ui);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->NúmeroEnsayosEstrato(1), c.pares1);
        EXPECT_EQ(r->NúmeroEnsayosEstrato(2), c.pares2);

        // A new showing starts unchanged.
        d.Activar(proyecto, ui);
        EXPECT_TRUE(d.Cancelar(ui));
    }
}
