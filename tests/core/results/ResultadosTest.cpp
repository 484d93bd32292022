#include "results/Resultados.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "FixturasResultados.h"
#include "InteraccionGuionada.h"
#include "results/Mensajes.h"

using namespace pendix;
using namespace pendix::prueba;
namespace msj = pendix::mensajes::resultados;

namespace {
using Fila = std::vector<std::string>;
constexpr double Pi = std::numbers::pi;
}  // namespace

TEST(ResultadosComando, CadaVentanaRehúsaElOtroMaterial) {
    struct Caso {
        MaterialResultados ventana;
        const char* material;
        const char* mensaje;  // nullptr: the window opens
        const char* título;
    };
    const Caso casos[] = {
        {MaterialResultados::Roca, "S", msj::SeleccionóSuelos, msj::TítuloSóloRoca},
        {MaterialResultados::Roca, "R", nullptr, nullptr},
        {MaterialResultados::Roca, "", nullptr, nullptr},
        {MaterialResultados::Suelo, "R", msj::SeleccionóRoca, msj::TítuloSóloSuelos},
        {MaterialResultados::Suelo, "S", nullptr, nullptr},
        {MaterialResultados::Suelo, "", nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        Module1 m;
        m.SueloRoca = c.material;
        InteracciónGuionada ui;
        if (c.mensaje) ui.EsperarMensaje(c.mensaje, c.título);
        EXPECT_EQ(PermitirResultados(m, c.ventana, ui), c.mensaje == nullptr) << c.material;
    }
    EXPECT_EQ(std::string(msj::SeleccionóSuelos), "Ud ha seleccionado la opción 'suelos' en los parámetros iniciales  ");
}

TEST(ResultadosTabla, EncabezadosDeSueloYRoca) {
    EXPECT_EQ(EncabezadosResultados(MaterialResultados::Suelo),
              (Fila{"No", "dx (m)", "xo (m)", "yt (m)", "yo (m)", "u (ton/m2)", "c (ton/m2)", "fi (grados)",
                    "pu (ton/m3)", "sig (ton/m2)", "sige (ton/m2)", "tau (ton/m2)"}));
    EXPECT_EQ(EncabezadosResultados(MaterialResultados::Roca),
              (Fila{"No", "dx (m)", "xo (m)", "yt (m)", "yo (m)", "u (ton/m2)", "m", "s", "pu (ton/m3)",
                    "sig (ton/m2)", "sige (ton/m2)", "tau (ton/m2)", "sig3 (ton/m2)", "sig1(ton/m2)"}));
}

TEST(ResultadosTabla, FilasDeSueloConSusMáscaras) {
    Module1 m = TaludPlanoCalculado();
    auto filas = FilasResultados(m, MaterialResultados::Suelo);
    ASSERT_EQ(filas.size(), 4u);  // K = 5 boundaries: slices 1 to 4 only
    EXPECT_EQ(filas[0][0], " 1");
    EXPECT_EQ(filas[3][0], " 4");
    // c = 2.346 rounds to 2.35; u = 0.5 shows two decimals.
    EXPECT_EQ(filas[1], (Fila{" 2", "5.00", "12.50", "10.00", "6.25", "0.50", "2.35", "30.00", "1.80", "8.00", "7.50",
                              "4.00"}));
    // u = -0.004 rounds to zero and shows without a sign.
    EXPECT_EQ(filas[2][5], "0.00");
}

TEST(ResultadosTabla, FilasDeRocaConMySOConParámetrosInstantáneos) {
    Module1 m = TaludPlanoRoca();
    auto filas = FilasResultados(m, MaterialResultados::Roca);
    ASSERT_EQ(filas.size(), 4u);
    // m = 1.2345678 and s = 0.0019 with six decimals; σ3, σ1 last.
    EXPECT_EQ(filas[0], (Fila{" 1", "5.00", "17.50", "10.00", "8.75", "0.00", "1.234568", "0.001900", "1.80", "2.00",
                              "4.00", "2.00", "0.50", "8.00"}));

    m.ParámetrosInstantáneos = Verdadero;
    Llenar(m.CohesiónDovela, {1.234, 1, 1, 1});
    Llenar(m.FricciónDovela, {41.005, 40, 40, 40});
    filas = FilasResultados(m, MaterialResultados::Roca);
    EXPECT_EQ(filas[0][6], "1.23");
    EXPECT_EQ(filas[0][7], "41.01");
    EXPECT_EQ(filas[0].size(), 14u);
}

TEST(ResultadosTabla, MenosDeDosBordesDejanLaTablaVacíaYUnArregloAusenteUnaCeldaVacía) {
    for (Entero k : {0, 1}) {
        Module1 m = TaludPlanoCalculado();
        m.NúmeroLíneasDovelas = k;
        EXPECT_TRUE(FilasResultados(m, MaterialResultados::Suelo).empty());
    }
    Module1 m;  // nothing dimensioned
    m.NúmeroLíneasDovelas = 3;
    auto filas = FilasResultados(m, MaterialResultados::Roca);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[1][0], " 2");
    EXPECT_EQ(filas[1][13], "");
}

TEST(ResultadosActivación, SinCálculoMuestraSuMensajeYNoTocaNada) {
    Module1 m = TaludPlanoCalculado();
    m.CálculoRealizado = Falso;
    ValoresVentanaResultados v;
    v.InclinaciónMediaTalud = 0.3;
    InteracciónGuionada ui;
    ui.EsperarMensaje("Realice el cálculo para ver resultados  ", "No ha hecho el cálculo completo de esfuerzos:");
    EXPECT_FALSE(ActivarResultados(m, MaterialResultados::Suelo, v, ui));
    EXPECT_EQ(*v.InclinaciónMediaTalud, 0.3);
}

TEST(ResultadosActivación, ValoresFinalesSumasYAnclajesGuardados) {
    Module1 m = TaludPlanoCalculado();
    m.FactorSeguridadConAnclaje = 1.5;
    m.InclinaciónAnclajes = 10;
    m.DiámetroAnclajes = 1;
    m.EsfuerzoRoturaAnclaje = 4200;
    m.NúmeroGuayasObarras = 1;
    m.SeparaciónAnclajesActivos = 3.40305;
    m.SeparaciónAnclajesPasivos = 2.92879;
    const Module1 antes = m;
    InteracciónGuionada ui;
    ValoresVentanaResultados v;
    auto c = ActivarResultados(m, MaterialResultados::Suelo, v, ui);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Título, "Resultados del suelo");
    EXPECT_EQ(c->Filas.size(), 4u);
    // Bishop: the multiplier boxes hold a single blank; FS(2) = 1.2 with three decimals.
    EXPECT_EQ(c->PrimerMultiplicador, " ");
    EXPECT_EQ(c->SegundoMultiplicador, " ");
    EXPECT_EQ(c->FactorDeSeguridad, "1.200");
    EXPECT_EQ(c->SumaEsfuerzosNormalesTotales, "24.00");
    EXPECT_EQ(c->SumaEsfuerzosNormalesEfectivos, "23.50");
    EXPECT_EQ(c->SumaEsfuerzosTangenciales, "12.00");
    EXPECT_EQ(c->SumaEsfuerzosPrincipalesMayores, "");
    EXPECT_EQ(c->Anclaje.FactorSeguridadConAnclaje, "1.500");
    EXPECT_EQ(c->Anclaje.InclinaciónAnclajes, "10.00");
    EXPECT_EQ(c->Anclaje.EsfuerzoRoturaAnclaje, "4200.00");
    EXPECT_EQ(c->SeparaciónAnclajesActivos, "3.40");
    EXPECT_EQ(c->SeparaciónAnclajesPasivos, "2.93");
    // The activation writes nothing into the project.
    EXPECT_EQ(m.SeparaciónAnclajesActivos, antes.SeparaciónAnclajesActivos);
    EXPECT_EQ(m.DatosGuardados, antes.DatosGuardados);

    // The variational method shows its multipliers at the last iteration.
    m.MétodoDeCálculo = 1;
    Llenar(m.PrimerMultiplicador, {0.5, 0.125});
    Llenar(m.SegundoMultiplicador, {0.5, -0.3333});
    c = ActivarResultados(m, MaterialResultados::Suelo, v, ui);
    EXPECT_EQ(c->PrimerMultiplicador, "0.125");
    EXPECT_EQ(c->SegundoMultiplicador, "-0.333");
}

TEST(ResultadosActivación, RocaConDosDecimalesYTítuloDeParámetrosInstantáneos) {
    struct Caso {
        Entero opción;
        bool cambia;
    };
    for (Caso caso : {Caso{0, false}, Caso{1, true}, Caso{2, true}, Caso{3, false}}) {
        Module1 m = TaludPlanoRoca();
        m.DefiniciónDeParámetrosInstantáneos = caso.opción;
        InteracciónGuionada ui;
        ValoresVentanaResultados v;
        auto c = ActivarResultados(m, MaterialResultados::Roca, v, ui);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->Título, caso.cambia ? "Cálculo con parámetros instantáneos"
                                         : "Resultados obtenidos del cálculo para rocas")
            << caso.opción;
        // 0.125 rounds half away from zero.
        EXPECT_EQ(c->PrimerMultiplicador, "0.13");
        EXPECT_EQ(c->SegundoMultiplicador, "-0.33");
        EXPECT_EQ(c->FactorDeSeguridad, "1.20");
        EXPECT_EQ(c->SumaEsfuerzosPrincipalesMayores, "36.00");
        EXPECT_EQ(c->SumaEsfuerzosPrincipalesMenores, "4.00");
        EXPECT_EQ(c->Anclaje.FactorSeguridadConAnclaje, "0.00");
    }
}

// Once the project whose results a window showed is no longer the open one (Abrir, Nuevo), the
// window is as it was made: its designed caption, no rows, every box empty, and the values the
// anchor design reads back at 0, so that none of that project's geometry reaches a design
// made on the next one.
TEST(ResultadosActivación, VaciarDejaLaVentanaComoAlCrearla) {
    Module1 roca = TaludPlanoRoca();
    roca.DefiniciónDeParámetrosInstantáneos = 1;  // the rock window's caption changes with it
    struct Caso {
        MaterialResultados material;
        Module1 plano;
        const char* título;
    };
    const Caso casos[] = {
        {MaterialResultados::Roca, roca, "Resultados obtenidos del cálculo para rocas"},
        {MaterialResultados::Suelo, TaludPlanoCalculado(), "Resultados del suelo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.título);
        // A circle sets θ1 and θ2, a plane α: every value the design reads holds something. The
        // centre is raised off the crest end's level, where θ1 would be 0.
        Module1 círculo = TaludCircularCalculado();
        círculo.OrdenadaCentroCírculo = 12;
        ValoresVentanaResultados v;
        InteracciónGuionada ui;
        ASSERT_TRUE(ActivarResultados(círculo, c.material, v, ui));
        std::optional<ContenidoResultados> mostrado = ActivarResultados(c.plano, c.material, v, ui);
        ASSERT_TRUE(mostrado);
        if (c.material == MaterialResultados::Roca) {
            ASSERT_EQ(mostrado->Título, "Cálculo con parámetros instantáneos");
        }
        for (const std::optional<double>* valor : {&v.InclinaciónMediaTalud, &v.InclinaciónMediaFalla, &v.AlturaTalud,
                                                   &v.FricciónMedia, &v.ÁnguloInicialArco, &v.ÁnguloFinalArco})
            ASSERT_TRUE(*valor && **valor != 0);

        ContenidoResultados vacío;
        vacío.Título = c.título;
        EXPECT_EQ(VaciarResultados(c.material, v), vacío);
        EXPECT_EQ(v, ValoresVentanaResultados{});
    }
}

TEST(ResultadosGeometría, InclinaciónMediaDelTalud) {
    // Plane slide: the crest platform (horizontal) is left out, the 45° face from (10, 10)
    // to the toe (0, 0) counts whole, and the loop stops at the toe's slope point.
    EXPECT_NEAR(*MediaInclinaciónTalud(TaludPlanoCalculado()), Pi / 4, 1e-12);
    // Circle: the crest end sits on slope point (10, 10); the piece from there is the whole
    // segment below it, at 45°.
    EXPECT_NEAR(*MediaInclinaciónTalud(TaludCircularCalculado()), Pi / 4, 1e-12);

    // A berm between the ends. Slope (40,20) (30,20) (20,10) (15,10) (10,0) (0,-2) (-10,-2),
    // failure from (25, 15) to (5, -1). Pieces: (25,15)-(20,10) ℓ = 7.0711 slope 1; berm
    // (20,10)-(15,10) left out; (15,10)-(10,0) ℓ = 11.1803 slope 2; toe piece (10,0)-(5,-1)
    // ℓ = 5.0990 slope 0.2. S = 7.0711 + 22.3607 + 1.0198 = 30.4516, Λ = 23.3504,
    // β = atan(1.304111) = 0.916626 rad (52.52°).
    Module1 m;
    Poligonal(m.XTalud, m.YTalud, m.NúmeroPuntosTalud,
           {{40, 20}, {30, 20}, {20, 10}, {15, 10}, {10, 0}, {0, -2}, {-10, -2}});
    Poligonal(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{25, 15}, {5, -1}});
    EXPECT_NEAR(*MediaInclinaciónTalud(m), 0.916626, 1e-6);

    // Only horizontal pieces between the ends: no inclination.
    Poligonal(m.XTalud, m.YTalud, m.NúmeroPuntosTalud, {{40, 0}, {-10, 0}});
    Poligonal(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{25, 0}, {5, 0}});
    EXPECT_FALSE(MediaInclinaciónTalud(m));
    // A vertical face between the ends: no finite mean slope.
    Poligonal(m.XTalud, m.YTalud, m.NúmeroPuntosTalud, {{40, 20}, {20, 20}, {20, 0}, {-10, 0}});
    Poligonal(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{30, 20}, {0, 0}});
    EXPECT_FALSE(MediaInclinaciónTalud(m));
}

TEST(ResultadosGeometría, InclinaciónMediaDeLaFallaYAltura) {
    Module1 m = TaludPlanoCalculado();
    EXPECT_NEAR(*MediaInclinaciónFalla(m), std::atan(0.5), 1e-12);
    EXPECT_EQ(*DesnivelSuperficieFalla(m), 10);
    // (25,15)-(15,5): ℓ = 14.1421, slope 1; (15,5)-(5,-1): ℓ = 11.6619, slope 0.6; the
    // horizontal (5,-1)-(0,-1): ℓ = 5, slope 0, counts. Σ1 = 21.1393, Λ1 = 30.8040,
    // α = atan(0.686250) = 0.601438.
    Poligonal(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{25, 15}, {15, 5}, {5, -1}, {0, -1}});
    EXPECT_NEAR(*MediaInclinaciónFalla(m), 0.601438, 1e-6);
    EXPECT_EQ(*DesnivelSuperficieFalla(m), 16);
    Poligonal(m.XFalla, m.YFalla, m.NúmeroPuntosFalla, {{25, 15}, {25, 5}, {5, -1}});
    EXPECT_FALSE(MediaInclinaciónFalla(m));
}

TEST(ResultadosGeometría, ÁngulosDesdeElCentroSegúnElCuadrante) {
    struct Caso {
        double x, y, ángulo;
    };
    // Centre (0, 10), radius 10; angles downward from the horizontal pointing right.
    const double r3 = 10 * std::sqrt(3.0) / 2;  // 8.660
    const Caso casos[] = {
        {10, 10, 0},               // level with the centre, to the right
        {0, 0, Pi / 2},            // straight below: exactly π/2
        {-5, 10 - r3, 2 * Pi / 3}, // below and to the left: 120°, past π/2
        {-10, 10, Pi},             // level, to the left
        {r3, 15, -Pi / 6},         // above and to the right
        {-r3, 15, 7 * Pi / 6},     // above and to the left: past π, not wrapped
    };
    for (const Caso& c : casos) EXPECT_NEAR(*ÁnguloDesdeCentro(0, 10, c.x, c.y), c.ángulo, 1e-12) << c.x << " " << c.y;
    EXPECT_FALSE(ÁnguloDesdeCentro(0, 10, 0, 10));
}

TEST(ResultadosGeometría, CadaClaseDeSuperficieRecalculaSusValores) {
    ValoresVentanaResultados v;
    v.InclinaciónMediaFalla = 0.7;
    CalcularValoresVentana(TaludCircularCalculado(), MaterialResultados::Suelo, v);
    EXPECT_NEAR(*v.ÁnguloInicialArco, 0, 1e-12);
    EXPECT_NEAR(*v.ÁnguloFinalArco, Pi / 2, 1e-12);
    EXPECT_EQ(*v.InclinaciónMediaFalla, 0.7);  // a circle keeps α
    EXPECT_NEAR(*v.AlturaTalud, 10, 1e-12);
    EXPECT_NEAR(*v.FricciónMedia, 30, 1e-12);

    CalcularValoresVentana(TaludPlanoCalculado(), MaterialResultados::Suelo, v);
    EXPECT_NEAR(*v.InclinaciónMediaFalla, std::atan(0.5), 1e-12);
    EXPECT_NEAR(*v.ÁnguloFinalArco, Pi / 2, 1e-12);  // a plane keeps θ1, θ2

    Module1 sinUniones = TaludPlanoCalculado();
    sinUniones.NúmeroUniones = 0;
    v.InclinaciónMediaFalla = 0.2;
    CalcularValoresVentana(sinUniones, MaterialResultados::Suelo, v);
    EXPECT_EQ(*v.InclinaciónMediaFalla, 0.2);
}

TEST(ResultadosGeometría, FricciónMediaDeSueloYRoca) {
    EXPECT_NEAR(*MediaFricción(TaludPlanoCalculado(), MaterialResultados::Suelo), 30, 1e-12);

    // Rock: means σ̄3 = 1, σ̄1 = 9, σ̄n = 3, m̄ = 10. d = 4; X = (16/2 - 4)·8/10 = 3.2;
    // k = 10·3.2/(2·8) + 1 = 3; sin φ = (3 - 1)/(3 + 1) = 0.5, φ = 30° (with π = 3.141592:
    // 30.0000062). The angle of the failure plane, atan √3 = 60°, would overstate it.
    Module1 roca = TaludPlanoRoca();
    EXPECT_NEAR(*MediaFricción(roca, MaterialResultados::Roca), 30.0000062, 1e-6);

    // With instantaneous parameters the plain mean of the slice friction angles.
    roca.ParámetrosInstantáneos = Verdadero;
    Llenar(roca.FricciónDovela, {40, 42, 44, 46});
    EXPECT_NEAR(*MediaFricción(roca, MaterialResultados::Roca), 43, 1e-12);

    // No finite value: equal mean stresses, m̄ = 0, no slices.
    EXPECT_FALSE(FricciónEquivalenteHoekBrown(9, 1, 1, 10));
    EXPECT_FALSE(FricciónEquivalenteHoekBrown(1, 1, 3, 10));
    EXPECT_FALSE(FricciónEquivalenteHoekBrown(9, 1, 3, 0));
    roca.NúmeroLíneasDovelas = 1;
    EXPECT_FALSE(MediaFricción(roca, MaterialResultados::Roca));
}
