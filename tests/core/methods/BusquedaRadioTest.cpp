#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "DovelasManuales.h"
#include "InteraccionGuionada.h"
#include "methods/Bishop.h"
#include "methods/Mensajes.h"
#include "slices/Preparacion.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

struct CasoBúsqueda {
    const char* nombre;
    double x1, y1, xN, yN;  // ends of the failure surface
    double radioInicial;
    std::function<double(double)> curva;  // synthetic factor of safety against radius
    std::vector<double> evaluados;        // trial radii evaluated, in order, the last one chosen
    bool límite = false;                  // the records of one direction fill up
    friend void PrintTo(const CasoBúsqueda& c, std::ostream* os) { *os << c.nombre; }
};

std::vector<double> Serie(double desde, double hasta) {
    std::vector<double> r;
    for (double x = desde; x <= hasta; x += 1) r.push_back(x);
    return r;
}

std::vector<double> Unir(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class BúsquedaRadio : public ::testing::TestWithParam<CasoBúsqueda> {};

TEST_P(BúsquedaRadio, SigueElOrdenDeLosRadiosDePrueba) {
    const CasoBúsqueda& caso = GetParam();
    Module1 m;
    EstadoForm1 f;
    f.AbscisaMáximaFalla = caso.x1;
    f.OrdenadaPrimerPuntoFalla = caso.y1;
    f.AbscisaMínimaFalla = caso.xN;
    f.OrdenadaÚltimoPuntoFalla = caso.yN;
    f.RadioArco = caso.radioInicial;
    m.RadioCírculoFalla = caso.radioInicial;
    ResultadoBishop r;
    r.pasada.factor = caso.curva(caso.radioInicial);
    r.historial = {0.0, r.pasada.factor};

    std::vector<double> evaluados;
    const EvaluarRadio evaluar = [&](Module1& mm, EstadoDovelas& ff, Interacción&, Interacción&, TablaDovelas&,
                                     ResultadoDovelas& prueba) -> Fin {
        EXPECT_EQ(mm.RadioCírculoFalla, ff.RadioArco);
        // Every evaluated circle has its centre at the radius from both ends, not below them.
        EXPECT_NEAR(std::hypot(mm.AbscisaCentroCírculo - caso.x1, mm.OrdenadaCentroCírculo - caso.y1), ff.RadioArco, 1e-9);
        EXPECT_NEAR(std::hypot(mm.AbscisaCentroCírculo - caso.xN, mm.OrdenadaCentroCírculo - caso.yN), ff.RadioArco, 1e-9);
        EXPECT_GE(mm.OrdenadaCentroCírculo, std::max(caso.y1, caso.yN) - 1e-12);
        evaluados.push_back(ff.RadioArco);
        prueba.factor = caso.curva(ff.RadioArco);
        return std::nullopt;
    };
    InteracciónGuionada ui;
    if (caso.límite) ui.EsperarMensaje(mensajes::métodos::BúsquedaLímite);
    TablaDovelas tabla;
    EXPECT_FALSE(BuscarRadioCrítico(m, f, ui, ui, evaluar, tabla, r).has_value());
    EXPECT_EQ(evaluados, caso.evaluados);
    EXPECT_EQ(f.RadioArco, caso.evaluados.back());
    EXPECT_EQ(m.RadioCírculoFalla, caso.evaluados.back());
    EXPECT_EQ(r.Factor(), caso.curva(caso.evaluados.back()));
    ASSERT_TRUE(r.círculo.has_value());
    EXPECT_EQ(r.círculo->radio, caso.evaluados.back());
    EXPECT_EQ(r.círculo->x, m.AbscisaCentroCírculo);
    EXPECT_EQ(r.círculo->y, m.OrdenadaCentroCírculo);
    // One history entry per circle: the given one, then every one evaluated.
    std::vector<double> historial = {0.0, caso.curva(caso.radioInicial)};
    for (double radio : caso.evaluados) historial.push_back(caso.curva(radio));
    EXPECT_EQ(r.historial, historial);
    EXPECT_TRUE(r.buscó);
}

// Flat chord from (20, 0) to (0, 0): half chord 10, every centre above the ends.
// Curve 1 + 0.01·(R - 23)² from R0 = 20: 21, 22, 23 decrease (1.04, 1.01, 1.00), 24 gives
// 1.01, not smaller than 1.00: the search turns with 23 as best upward; 19 (1.16) then 18
// (1.25) stops it, 17 is evaluated in the finishing pass; 1.00 <= 1.16 chooses 23.
// Curve R/10 from 12: 13 rises at once (best upward 12, 1.2); 11 and 10 decrease; 9 is
// under half the chord, not evaluated, and 10 (1.0) is the downward best and the choice.
// Steep chord (10, 10)-(0, 0), half chord 7.07: from 7.5 the radius 8.5 has its centre at
// y = 8.34 and 9.5 at 9.49, both below 10, so the first upward radius is 10.5 (centre at
// 10.49). Curve 1 + 0.01·(R - 12)²: 11.5 and 12.5 give the same value, which stops the
// upward phase with 11.5; 6.5 is under half the chord, so the upward result stands.
// Chord (10, 5)-(0, 0), half chord 5.59: the centre of radius R lies on the perpendicular
// bisector through (5, 2.5) at √(R² - 31.25) along (-1, 2)/√5: y = 2.5 + 2√(R² - 31.25)/√5,
// 6.27 for R = 7 and 4.45 for R = 6. Curve 1 + 0.1·|R - 7| from 8: 9 rises (best upward 8),
// 7 is evaluated and recorded, 6 has its centre below the upper end: 7 is chosen.
// Curve 100/R decreases for ever: 100 upward records (20 to 119) fill up, 119 is the best
// upward; downwards 19, then 18 stops it and 17 is evaluated; 119 is chosen.
INSTANTIATE_TEST_SUITE_P(
    Casos, BúsquedaRadio,
    ::testing::Values(
        CasoBúsqueda{"MínimoHaciaArriba", 20, 0, 0, 0, 20,
                     [](double r) { return 1 + 0.01 * (r - 23) * (r - 23); }, {21, 22, 23, 24, 19, 18, 17, 23}},
        CasoBúsqueda{"MínimoHaciaAbajo", 20, 0, 0, 0, 12, [](double r) { return r / 10; }, {13, 11, 10, 10}},
        CasoBúsqueda{"SubeElRadioHastaQueElCentroNoQuedeDebajo", 10, 10, 0, 0, 7.5,
                     [](double r) { return 1 + 0.01 * (r - 12) * (r - 12); }, {10.5, 11.5, 12.5, 11.5}},
        CasoBúsqueda{"CentroDebajoTerminaHaciaAbajo", 10, 5, 0, 0, 8,
                     [](double r) { return 1 + 0.1 * std::abs(r - 7); }, {9, 7, 7}},
        CasoBúsqueda{"LímiteDeRegistros", 20, 0, 0, 0, 20, [](double r) { return 100 / r; },
                     Unir(Serie(21, 119), {19, 18, 17, 119}), true}),
    [](const ::testing::TestParamInfo<CasoBúsqueda>& i) { return NombreDeCaso(i.param.nombre); });

}  // namespace

TEST(BúsquedaRadio, CentroDelRadioElegido) {
    // Chord (10, 5)-(0, 0), radius 7: centre (5 - √17.75/√5, 2.5 + 2·√17.75/√5).
    EstadoForm1 f;
    f.AbscisaMáximaFalla = 10;
    f.OrdenadaPrimerPuntoFalla = 5;
    f.AbscisaMínimaFalla = 0;
    f.OrdenadaÚltimoPuntoFalla = 0;
    const CentroDePrueba c = CentroRadioDePrueba(f, 7);
    ASSERT_TRUE(c.hayCírculo);
    const double d = std::sqrt(17.75) / std::sqrt(5.0);
    EXPECT_NEAR(c.x, 5 - d, 1e-12);
    EXPECT_NEAR(c.y, 2.5 + 2 * d, 1e-12);
    EXPECT_FALSE(CentroRadioDePrueba(f, 5.5).hayCírculo);  // below half the chord, √31.25 = 5.59
}

TEST(BúsquedaRadio, UnaParadaEnLaBúsquedaTerminaElComando) {
    Module1 m;
    EstadoForm1 f;
    f.AbscisaMáximaFalla = 20;
    f.AbscisaMínimaFalla = 0;
    f.RadioArco = 20;
    ResultadoBishop r;
    r.pasada.factor = 2;
    int llamadas = 0;
    const EvaluarRadio evaluar = [&](Module1&, EstadoDovelas&, Interacción&, Interacción&, TablaDovelas&,
                                     ResultadoDovelas& prueba) -> Fin {
        if (++llamadas == 2) return Desenlace::Abandonado;
        prueba.factor = 1;
        return std::nullopt;
    };
    InteracciónGuionada ui;
    TablaDovelas tabla;
    EXPECT_EQ(BuscarRadioCrítico(m, f, ui, ui, evaluar, tabla, r), Desenlace::Abandonado);
    EXPECT_EQ(llamadas, 2);
}
