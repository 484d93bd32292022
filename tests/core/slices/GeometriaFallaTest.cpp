#include "slices/GeometriaFalla.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "InteraccionGuionada.h"
#include "SeccionPrueba.h"
#include "slices/Mensajes.h"
#include "slices/Preparacion.h"

using namespace pendix;
using namespace pendix::prueba;
namespace msj = pendix::mensajes::dovelas;

namespace {

// Planar slide on a simple slope: ground (30,10)-(20,10)-(10,0)-(0,0), failure plane from
// (25,10) to (5,0), one boundary at y = 4 and one at y = -5 across the whole section.
void Plano(Module1& m) {
    PonerTalud(m, {{30, 10}, {20, 10}, {10, 0}, {0, 0}});
    PonerFallaRecta(m, {{25, 10}, {5, 0}});
    PonerEstratos(m, {{{30, 4}, {0, 4}}, {{30, -5}, {0, -5}}});
    m.NúmeroDovelas = 10;
}

}  // namespace

// The dialog, a file and the preparation all go by this rule: a whole number from 3 to 1000.
TEST(RevisarNúmeroDovelas, EnteroDeTresAlMáximo) {
    using R = RechazoNúmeroDovelas;
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double n;
        std::optional<R> rechazo;
    } casos[] = {
        {3, std::nullopt},    {1000, std::nullopt},  {40, std::nullopt},
        {2, R::NoEsEnteroMayorQueDos},    {2.999, R::NoEsEnteroMayorQueDos}, {7.5, R::NoEsEnteroMayorQueDos},
        {0, R::NoEsEnteroMayorQueDos},    {-4, R::NoEsEnteroMayorQueDos},    {std::nan(""), R::NoEsEnteroMayorQueDos},
        {inf, R::NoEsEnteroMayorQueDos},  {1000.5, R::NoEsEnteroMayorQueDos},
        {1001, R::MayorQueElMáximo},      {1e9, R::MayorQueElMáximo},
    };
    for (const auto& c : casos) EXPECT_EQ(RevisarNúmeroDovelas(c.n), c.rechazo) << c.n;
    EXPECT_EQ(MensajeNúmeroDovelas(R::NoEsEnteroMayorQueDos, 7.5), msj::NúmeroDovelasInválido(7.5));
    EXPECT_EQ(MensajeNúmeroDovelas(R::MayorQueElMáximo, 1001), msj::DovelasDemasiadas);
}

TEST(ValidarGeometríaDovelas, RehúsaLoQueNoPuedeDividirseEnDovelas) {
    struct Caso {
        const char* nombre;
        std::function<void(Module1&)> cambio;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"proyecto nuevo", [](Module1& m) { m.NúmeroDovelas = 0; }, msj::NúmeroDovelasInválido(0)},
        {"dos dovelas", [](Module1& m) { m.NúmeroDovelas = 2; }, msj::NúmeroDovelasInválido(2)},
        {"no entero", [](Module1& m) { m.NúmeroDovelas = 7.5; }, msj::NúmeroDovelasInválido(7.5)},
        // The calculation-parameters dialog's limit holds for a file too.
        {"1001 dovelas", [](Module1& m) { m.NúmeroDovelas = 1001; }, msj::DovelasDemasiadas},
        {"30000 dovelas", [](Module1& m) { m.NúmeroDovelas = 30000; }, msj::DovelasDemasiadas},
        {"un punto", [](Module1& m) { PonerFallaRecta(m, {{25, 10}}); }, msj::FallaSinPuntos},
        {"desordenada", [](Module1& m) { PonerFallaRecta(m, {{25, 10}, {5, 0}, {8, 1}}); }, msj::FallaDesordenada(3)},
        {"sin extensión", [](Module1& m) { PonerFallaRecta(m, {{15, 10}, {15, 0}}); }, msj::FallaSinExtensión},
        {"sin uniones", [](Module1& m) { PonerFalla(m, {{25, 10}, {5, 0}}, {}); }, msj::FallaSinUniones},
        {"tipo", [](Module1& m) { PonerFalla(m, {{25, 10}, {5, 0}}, {{1, 2, "l"}}); }, msj::UniónTipoInválido(1, "l")},
        {"puntos", [](Module1& m) { PonerFalla(m, {{25, 10}, {5, 0}}, {{2, 1, "L"}}); },
         msj::UniónPuntosInválidos(1, 2, 1, 2)},
        {"recta larga", [](Module1& m) { PonerFalla(m, {{25, 10}, {15, 4}, {5, 0}}, {{1, 3, "L"}}); },
         msj::UniónNoConsecutiva(1, "L")},
        {"polinomio corto", [](Module1& m) { PonerFalla(m, {{25, 10}, {15, 4}, {5, 0}}, {{1, 2, "P"}, {2, 3, "L"}}); },
         msj::PolinomioCorto(1)},
        {"polinomio vertical",
         [](Module1& m) { PonerFalla(m, {{25, 10}, {15, 4}, {15, 2}, {5, 0}}, {{1, 3, "P"}, {3, 4, "L"}}); },
         msj::PolinomioAbscisasRepetidas(1)},
        {"cadena rota", [](Module1& m) { PonerFalla(m, {{25, 10}, {15, 4}, {5, 0}}, {{1, 2, "L"}, {1, 2, "L"}}); },
         msj::UnionesSinCadena(3)},
        {"cadena corta", [](Module1& m) { PonerFalla(m, {{25, 10}, {15, 4}, {5, 0}}, {{1, 2, "L"}}); },
         msj::UnionesSinCadena(3)},
        {"sin talud", [](Module1& m) { PonerTalud(m, {{30, 10}}); }, msj::TaludSinPuntos},
        {"fuera del talud", [](Module1& m) { PonerTalud(m, {{30, 10}, {20, 10}, {10, 0}}); },
         msj::FallaFueraDelTalud(5, 25, 10, 30)},
        {"sin estratos", [](Module1& m) { PonerEstratos(m, {}); }, msj::SinEstratos},
        {"estrato de un punto", [](Module1& m) { PonerEstratos(m, {{{30, 4}, {0, 4}}, {{30, -5}}}); },
         msj::EstratoSinPuntos(2)},
        // The boundaries reach 30..18 and 12..0: nothing between 18 and 12.
        {"hueco", [](Module1& m) { PonerEstratos(m, {{{30, 4}, {18, 4}}, {{12, -5}, {0, -5}}}); },
         msj::EstratosNoCubren(12, 18)},
        {"corto por abajo", [](Module1& m) { PonerEstratos(m, {{{30, 4}, {8, 4}}}); }, msj::EstratosNoCubren(5, 8)},
        {"corto por arriba", [](Module1& m) { PonerEstratos(m, {{{20, 4}, {0, 4}}}); }, msj::EstratosNoCubren(20, 25)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Sección s;
        Plano(s.m);
        c.cambio(s.m);
        InteracciónGuionada ui;
        ui.EsperarMensaje(c.mensaje);
        EXPECT_FALSE(ValidarGeometríaDovelas(s.m, ui));
    }
    Sección s;
    Plano(s.m);
    InteracciónGuionada ui;
    EXPECT_TRUE(ValidarGeometríaDovelas(s.m, ui));
    s.m.NúmeroDovelas = 1000;
    EXPECT_TRUE(ValidarGeometríaDovelas(s.m, ui));
}

TEST(ValidarGeometríaDovelas, ElPrimerPasoRehúsaSinTocarNada) {
    Sección s;
    Plano(s.m);
    s.m.NúmeroDovelas = 0;
    const Module1 antes = s.m;
    InteracciónGuionada ui;
    ui.EsperarMensaje(msj::NúmeroDovelasInválido(0));
    EXPECT_FALSE(InterseccionesFallaEstratos(s.m, s.f, ui));
    EXPECT_EQ(s.f.InterseccionesCalculadas, Falso);
    EXPECT_EQ(s.m.XFalla, antes.XFalla);
    EXPECT_EQ(s.m.RadioCírculoFalla, antes.RadioCírculoFalla);
}

// ---- The single circle ----------------------------------------------------------------------

namespace {

void Círculo(Module1& m, Pt p1, Pt p2, double radio) {
    PonerTalud(m, {{p1.x + 2, p1.y}, p1, p2, {p2.x - 2, p2.y}});
    PonerFalla(m, {p1, p2}, {{1, 2, "C"}});
    PonerEstratos(m, {{{p1.x + 2, -0.5}, {p2.x - 2, -0.5}}});
    m.RadioCírculoFalla = radio;
    m.NúmeroDovelas = 10;
}

// Chord (10,5)-(0,0): L = √125 ≈ 11.180, half 5.590. R = 6 puts the centre 2.179 above the
// midpoint along the normal (-1, 2)/√5: y ≈ 4.449 < 5, so the radius rises to 6.5, where
// h = √(6.5² - 31.25) = √11 and the centre is (5 - √11/√5, 2.5 + 2·√11/√5).
const double H = std::sqrt(11.0);
const double XC = 5 - H / std::sqrt(5.0);      // ≈ 3.516760
const double YC = 2.5 + 2 * H / std::sqrt(5.0);  // ≈ 5.466479

}  // namespace

TEST(CentroCírculoFalla, CasosDelRadioYDelCentro) {
    struct Caso {
        const char* nombre;
        Pt p1, p2;
        double radio;
        double xRef, yRef;  // reference centre
        double xGuardado, yGuardado;
        bool dialogo;
        double radioDialogo;  // what the user types in the window (0: cancels)
        std::string mensaje;  // "" = accepted
        double radioFinal = 0, xc = 0, yc = 0;
    };
    const Caso casos[] = {
        {"sube 0.5", {10, 5}, {0, 0}, 6, 0, 0, 0, 0, false, 0, "", 6.5, XC, YC},
        {"ventana y nuevo radio", {10, 5}, {0, 0}, 4, 0, 0, 0, 0, true, 6, "", 6.5, XC, YC},
        {"ventana cancelada", {10, 5}, {0, 0}, 4, 0, 0, 0, 0, true, 0, msj::RadioInsuficiente(4, std::sqrt(125.0) / 2)},
        // Half the chord exactly equal to the radius: no window (the test is strict), no centre.
        {"mitad exacta", {10, 0}, {0, 0}, 5, 0, 0, 0, 0, false, 0, msj::RadioInsuficiente(5, 5)},
        // Chord (10,5)-(0,5), R = 13: centre (5, 5 + √(169 - 25)) = (5, 17).
        {"centro de referencia", {10, 5}, {0, 5}, 13, 5, 17, 0, 0, false, 0, "", 13, 5, 17},
        {"referencia que no ajusta", {10, 5}, {0, 5}, 13, 5, 20, 0, 0, false, 0,
         msj::CentroReferenciaInconsistente(5, 20, 13)},
        {"centro guardado", {10, 5}, {0, 5}, 13, 0, -1, 5, 17, false, 0, "", 13, 5, 17},
        {"centro guardado que no ajusta", {10, 5}, {0, 5}, 13, 0, -1, 5, 10, false, 0,
         msj::CentroGuardadoInconsistente(5, 10, 13)},
        // Centre (5, -7) is at 13 from both points but below them: the circle's upper half.
        {"centro guardado debajo", {10, 5}, {0, 5}, 13, 0, -1, 5, -7, false, 0,
         msj::CentroGuardadoInconsistente(5, -7, 13)},
        {"cuerda vertical", {10, 5}, {10, 0}, 13, 0, 0, 0, 0, false, 0, msj::CuerdaVertical},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Sección s;
        Círculo(s.m, c.p1, c.p2, c.radio);
        s.m.AbscisaCentroReferencia = c.xRef;
        s.m.OrdenadaCentroReferencia = c.yRef;
        s.m.AbscisaCentroCírculo = c.xGuardado;
        s.m.OrdenadaCentroCírculo = c.yGuardado;
        InteracciónGuionada ui;
        if (c.dialogo)
            ui.EsperarParámetrosDeCálculo([&c](const Module1& candidato) -> std::optional<Module1> {
                if (!(c.radioDialogo > 0)) return std::nullopt;
                Module1 aceptado = candidato;
                aceptado.RadioCírculoFalla = c.radioDialogo;
                return aceptado;
            });
        if (!c.mensaje.empty()) ui.EsperarMensaje(c.mensaje);
        const bool hecho = CentroCírculoFalla(s.m, s.f, ui);
        EXPECT_EQ(hecho, c.mensaje.empty());
        if (!hecho) {
            EXPECT_EQ(s.m.AbscisaCentroCírculo, c.xGuardado);  // untouched
            EXPECT_EQ(s.m.OrdenadaCentroCírculo, c.yGuardado);
            continue;
        }
        EXPECT_NEAR(s.m.CuerdaArco, std::hypot(c.p1.x - c.p2.x, c.p1.y - c.p2.y), 1e-12);
        EXPECT_EQ(s.m.RadioCírculoFalla, c.radioFinal);
        EXPECT_EQ(s.f.RadioArco, c.radioFinal);
        EXPECT_NEAR(s.m.AbscisaCentroCírculo, c.xc, 1e-9);
        EXPECT_NEAR(s.m.OrdenadaCentroCírculo, c.yc, 1e-9);
    }
}

TEST(InterseccionesFallaEstratos, CírculoÚnicoEnTramosDeMenosDeUnMetro) {
    struct Caso {
        double extensión;
        int tramos;
    };
    // k is the first whole number with extent / k < 1: 3.5/3 ≥ 1 > 3.5/4; 2/2 = 1 is not < 1;
    // 0.5/1 < 1; 10/10 = 1 so 11.
    const Caso casos[] = {{3.5, 4}, {2.0, 3}, {0.5, 1}, {10, 11}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.extensión);
        Sección s;
        Círculo(s.m, {c.extensión, 0}, {0, 0}, 20);
        InteracciónGuionada ui;
        ASSERT_TRUE(InterseccionesFallaEstratos(s.m, s.f, ui));
        EXPECT_EQ(s.f.NúmeroTramosDiscretizados, c.tramos);
        EXPECT_EQ(s.f.NúmeroPuntosFallaDiscretizada, c.tramos + 1);
        EXPECT_EQ(s.f.XFallaDiscretizada(c.tramos + 1), 0);
    }
}

TEST(InterseccionesFallaEstratos, CírculoÚnicoCortadoPorUnContornoHorizontalAAmbosLados) {
    // The circle of the raised radius 6.5 through (10,5) and (0,0); the boundary y = -0.5 meets
    // its lower half where (x - xc)² = R² - (yc + 0.5)², x = xc ± √(42.25 - 5.966479²)
    // = 3.516760 ± 2.578978: 6.095738 and 0.937783, both inside 0..10.
    Sección s;
    Círculo(s.m, {10, 5}, {0, 0}, 6);
    InteracciónGuionada ui;
    ASSERT_TRUE(InterseccionesFallaEstratos(s.m, s.f, ui));
    EXPECT_EQ(s.m.RadioCírculoFalla, 6.5);
    EXPECT_EQ(s.f.RadioArco, 6.5);
    ASSERT_EQ(s.f.NúmeroTramosDiscretizados, 11);
    for (int i = 1; i <= 12; ++i) {
        // x(i) = 10 - (i - 1)·10/11, on the circle.
        EXPECT_NEAR(s.f.XFallaDiscretizada(i), 10 - (i - 1) * 10.0 / 11, 1e-12);
        EXPECT_NEAR(std::hypot(s.f.XFallaDiscretizada(i) - XC, s.f.YFallaDiscretizada(i) - YC), 6.5, 1e-9);
        if (i < 12) {
            EXPECT_EQ(s.f.TipoTramoDiscretizado(i), "C");
        }
    }
    const double d = std::sqrt(42.25 - (YC + 0.5) * (YC + 0.5));
    ASSERT_EQ(s.f.NúmeroIntersecciones, 2);
    EXPECT_NEAR(s.f.XIntersección(1), XC + d, 1e-9);  // 6.095738
    EXPECT_NEAR(s.f.XIntersección(2), XC - d, 1e-9);  // 0.937783
    EXPECT_EQ(s.f.EstratoIntersección(1), 1);
    EXPECT_EQ(s.f.EstratoIntersección(2), 1);
    EXPECT_EQ(s.f.InterseccionesCalculadas, Verdadero);
}

// ---- Arcs of a composite surface ------------------------------------------------------------

namespace {

// (18,12) L (13,6) C (10,5) L (4,5): the arc from (13,6) to (10,5) is tangent at (10,5) to the
// horizontal segment after it. Chord slope 1/3, tangent slope 0, D = atan(1/3), sin D = 1/√10,
// chord √10, R = √10 / (2/√10) = 5; the centre is 5 above (10,5) on the side of (13,6):
// (10, 10). Check: (13-10)² + (6-10)² = 25.
void Compuesta(Module1& m, Pt cuarto = {4, 5}) {
    PonerTalud(m, {{20, 12}, {18, 12}, {6, 5}, {2, 5}});
    PonerFalla(m, {{18, 12}, {13, 6}, {10, 5}, cuarto}, {{1, 2, "L"}, {2, 3, "C"}, {3, 4, "L"}});
    PonerEstratos(m, {{{20, 5.5}, {2, 5.5}}, {{20, 0}, {2, 0}}});
    m.NúmeroDovelas = 7;
}

}  // namespace

TEST(ArcoCircularEntrePuntos, RadioYCentroDelArcoTangente) {
    Sección s;
    Compuesta(s.m);
    InteracciónGuionada ui;
    ASSERT_TRUE(ArcoCircularEntrePuntos(s.m, s.f, ui, 2, 3));
    EXPECT_NEAR(s.f.RadioArco, 5, 1e-12);
    EXPECT_NEAR(s.m.AbscisaCentroCírculo, 10, 1e-9);
    EXPECT_NEAR(s.m.OrdenadaCentroCírculo, 10, 1e-9);

    // At the last point the tangent is the segment before: (20,10) L (10,2) C (4,4), tangent
    // slope 0.8 at (10,2), chord slope -1/3. D = atan(0.8) + atan(1/3) = 0.6747 + 0.3217 =
    // 0.99650, chord √40 = 6.3246, R = 6.3246 / (2·0.83957) = 3.76656. Centre on the normal
    // (-0.8, 1)/√1.64 from (10,2): (10 - 0.62470·3.76656, 2 + 0.78087·3.76656)
    // = (7.64707, 4.94121), above both ends.
    Sección s2;
    PonerFalla(s2.m, {{20, 10}, {10, 2}, {4, 4}}, {{1, 2, "L"}, {2, 3, "C"}});
    ASSERT_TRUE(ArcoCircularEntrePuntos(s2.m, s2.f, ui, 2, 3));
    const double r = std::sqrt(40.0) / (2 * std::sin(std::atan(0.8) + std::atan(1.0 / 3)));
    EXPECT_NEAR(s2.f.RadioArco, r, 1e-12);
    EXPECT_NEAR(s2.m.AbscisaCentroCírculo, 10 - 0.8 / std::sqrt(1.64) * r, 1e-9);
    EXPECT_NEAR(s2.m.OrdenadaCentroCírculo, 2 + 1 / std::sqrt(1.64) * r, 1e-9);
    EXPECT_NEAR(std::hypot(4 - s2.m.AbscisaCentroCírculo, 4 - s2.m.OrdenadaCentroCírculo), r, 1e-9);
}

TEST(ArcoCircularEntrePuntos, ArcosQueNoSePuedenTrazar) {
    struct Caso {
        const char* nombre;
        Pt cuarto;
        std::string mensaje;
    };
    const Caso casos[] = {
        // (4,3): tangent slope (5-3)/6 = 1/3, the chord's own slope.
        {"alineado", {4, 3}, msj::ArcoAlineado(2, 3)},
        {"tangente vertical", {10, 0}, msj::ArcoTangenteVertical(2, 3)},
        // Tangent slope 1 at (10,5): the centre falls on the side (1,-1), below both ends.
        {"convexo", {4, -1}, msj::ArcoConvexo(2, 3)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Sección s;
        Compuesta(s.m, c.cuarto);
        s.m.AbscisaCentroCírculo = 1.5;
        s.m.OrdenadaCentroCírculo = 2.5;
        InteracciónGuionada ui;
        ui.EsperarMensaje(c.mensaje);
        EXPECT_FALSE(ArcoCircularEntrePuntos(s.m, s.f, ui, 2, 3));
        EXPECT_EQ(s.m.AbscisaCentroCírculo, 1.5);
        EXPECT_EQ(s.m.OrdenadaCentroCírculo, 2.5);
        // Through the first step: refused with the same message, nothing set.
        InteracciónGuionada ui2;
        ui2.EsperarMensaje(c.mensaje);
        EXPECT_FALSE(InterseccionesFallaEstratos(s.m, s.f, ui2));
        EXPECT_EQ(s.f.InterseccionesCalculadas, Falso);
        EXPECT_EQ(s.m.AbscisaCentroCírculo, 1.5);
    }
    // A vertical chord.
    Sección s;
    PonerFalla(s.m, {{18, 12}, {13, 6}, {13, 5}, {4, 5}}, {{1, 2, "L"}, {2, 3, "C"}, {3, 4, "L"}});
    InteracciónGuionada ui;
    ui.EsperarMensaje(msj::ArcoCuerdaVertical(2, 3));
    EXPECT_FALSE(ArcoCircularEntrePuntos(s.m, s.f, ui, 2, 3));
}
