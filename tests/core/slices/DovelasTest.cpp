#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "InteraccionGuionada.h"
#include "SeccionPrueba.h"
#include "slices/GeometriaFalla.h"
#include "slices/Mensajes.h"
#include "slices/Preparacion.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

bool TresPasos(Sección& s, Interacción& ui) {
    return InterseccionesFallaEstratos(s.m, s.f, ui) && OrdenarAbscisasCambioDeEstrato(s.m, s.f, ui) &&
           GenerarDovelas(s.m, s.f, ui);
}

std::vector<double> Claves(const EstadoForm1& f) {
    std::vector<double> v;
    for (int k = 1; k <= f.NúmeroAbscisasCambioEstrato; ++k) v.push_back(f.AbscisasCambioEstrato(k));
    return v;
}

std::vector<double> Bordes(const Module1& m, const EstadoForm1& f) {
    std::vector<double> v;
    for (int b = 1; b <= m.NúmeroLíneasDovelas; ++b) v.push_back(f.XBordeDovela(b));
    return v;
}

void EsperarCerca(const std::vector<double>& obtenido, const std::vector<double>& esperado, double tolerancia) {
    ASSERT_EQ(obtenido.size(), esperado.size());
    for (std::size_t k = 0; k < esperado.size(); ++k) EXPECT_NEAR(obtenido[k], esperado[k], tolerancia) << "k = " << k;
}

}  // namespace

TEST(OrdenarAbscisasCambioDeEstrato, AbscisasClave) {
    struct Caso {
        const char* nombre;
        std::vector<double> x;
        std::vector<Entero> e;
        std::vector<double> pf, pe;
        std::vector<double> claves;
    };
    // The surface runs from x = 20 to x = 0.
    const Caso casos[] = {
        {"sin cruces", {}, {}, {}, {}, {20, 0}},
        {"un cruce", {12.5}, {1}, {0.5}, {0}, {20, 12.5, 0}},
        // The last crossing lies on the end: the end is not added twice.
        {"cruce en el extremo", {12.5, 0}, {1, 2}, {0.5, 0.5}, {0, 0}, {20, 12.5, 0}},
        // A second crossing at the same abscissa with the same stratum adds nothing.
        {"cruce repetido", {12.5, 12.5, 6}, {1, 1, 2}, {0.5, 0.5, 0.5}, {0, 0, 0}, {20, 12.5, 6, 0}},
        // Found as 5, 15, 10: sorted 15 (E 2), 10 (E 3), 5 (E 1), every one kept.
        {"orden", {5, 15, 10}, {1, 2, 3}, {0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {20, 15, 10, 5, 0}},
        // Found as 5, 10, 15; sorted 15 (E 1, PF 0.1), 10 (E 2, PF 0.3), 5 (E 2, PF 0.3). The
        // middle one opens a pair of stratum 2 on the same failure slope as the next: not a key
        // abscissa. Reading the slopes in the order found (0.3 then 0.1) would add it.
        {"pendientes con su cruce", {5, 10, 15}, {2, 2, 1}, {0.3, 0.3, 0.1}, {0, 0, 0}, {20, 15, 5, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Sección s;
        PonerFallaRecta(s.m, {{20, 10}, {0, 0}});
        const int n = static_cast<int>(c.x.size());
        s.f.NúmeroIntersecciones = static_cast<Entero>(n);
        s.f.XIntersección.ReDim(std::max(n, 2));
        s.f.EstratoIntersección.ReDim(std::max(n, 2));
        s.f.PendienteFallaIntersección.ReDim(std::max(n, 2));
        s.f.PendienteEstratoIntersección.ReDim(std::max(n, 2));
        for (int k = 1; k <= n; ++k) {
            s.f.XIntersección(k) = c.x[k - 1];
            s.f.EstratoIntersección(k) = c.e[k - 1];
            s.f.PendienteFallaIntersección(k) = c.pf[k - 1];
            s.f.PendienteEstratoIntersección(k) = c.pe[k - 1];
        }
        InteracciónGuionada ui;
        ASSERT_TRUE(OrdenarAbscisasCambioDeEstrato(s.m, s.f, ui));
        EXPECT_EQ(Claves(s.f), c.claves);
        EXPECT_EQ(s.f.AbscisaMáximaFalla, 20);
        EXPECT_EQ(s.f.AbscisaMínimaFalla, 0);
        EXPECT_EQ(s.f.AbscisasCambioEstratoOrdenadas, Verdadero);
        if (std::string(c.nombre) == "orden") {
            // Every field moved with its crossing.
            EXPECT_EQ(s.f.XIntersección(1), 15);
            EXPECT_EQ(s.f.EstratoIntersección(1), 2);
            EXPECT_EQ(s.f.PendienteFallaIntersección(1), 0.2);
            EXPECT_EQ(s.f.PendienteEstratoIntersección(1), 0.5);
            EXPECT_EQ(s.f.EstratoIntersección(3), 1);
            EXPECT_EQ(s.f.PendienteFallaIntersección(3), 0.1);
            EXPECT_EQ(s.f.PendienteEstratoIntersección(3), 0.4);
        }
    }
}

TEST(GenerarDovelas, TablaDeCortes) {
    struct Caso {
        const char* nombre;
        std::vector<double> claves;
        double dovelas;
        std::vector<double> bordes;
    };
    const Caso casos[] = {
        // 20 m in 10: dx = 2.
        {"sin cruces", {20, 0}, 10, {20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 0}},
        // 7.5/2 = 3.75: three whole slices and 1.5 m to 12.5; 12.5/2 = 6.25: six and 0.5 m.
        {"un cruce", {20, 12.5, 0}, 10, {20, 18, 16, 14, 12.5, 10.5, 8.5, 6.5, 4.5, 2.5, 0.5, 0}},
        // dx = 6.2/20 = 0.31. 0.77/0.31 = 2.48: 15.69, 15.38 and the rest to 15.23.
        // 2.79/0.31 = 9 exactly (9.000000000000005 in doubles): nine slices ending on 12.44,
        // no sliver. 2.64/0.31 = 8.52: eight slices to 9.96 and the rest to 9.8.
        {"claves 16, 15.23, 12.44, 9.8",
         {16, 15.23, 12.44, 9.8},
         20,
         {16, 15.69, 15.38, 15.23, 14.92, 14.61, 14.30, 13.99, 13.68, 13.37, 13.06, 12.75, 12.44, 12.13, 11.82, 11.51,
          11.20, 10.89, 10.58, 10.27, 9.96, 9.8}},
        // The key 0.0015 leaves a last slice 0.0015 wide, centre 0.00075 < 0.001 from the end:
        // merged with the slice before, which then ends on the end of the surface.
        {"astilla final", {20, 0.0015, 0}, 10, {20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 0}},
        // A key a rounding error below the first adds no slice of its own.
        {"clave casi igual", {20, 20 - 1e-13, 0}, 10, {20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Sección s;
        const double máx = c.claves.front(), mín = c.claves.back();
        PonerFallaRecta(s.m, {{máx, 0.5 * máx}, {mín, 0.5 * mín}});
        s.m.NúmeroDovelas = c.dovelas;
        s.f.AbscisaMáximaFalla = máx;
        s.f.AbscisaMínimaFalla = mín;
        s.f.NúmeroAbscisasCambioEstrato = static_cast<Entero>(c.claves.size());
        s.f.AbscisasCambioEstrato.ReDim(static_cast<int>(c.claves.size()));
        for (int k = 1; k <= static_cast<int>(c.claves.size()); ++k) s.f.AbscisasCambioEstrato(k) = c.claves[k - 1];
        InteracciónGuionada ui;
        ASSERT_TRUE(GenerarDovelas(s.m, s.f, ui));
        EsperarCerca(Bordes(s.m, s.f), c.bordes, 1e-9);
        const int K = s.m.NúmeroLíneasDovelas;
        EXPECT_EQ(s.f.DovelasGeneradas, Verdadero);
        for (int i = 1; i < K; ++i) {
            EXPECT_GT(s.f.XBordeDovela(i) - s.f.XBordeDovela(i + 1), 1e-9) << "dovela " << i;
            EXPECT_DOUBLE_EQ(s.m.AbscisaCentroDovela(i), 0.5 * (s.f.XBordeDovela(i) + s.f.XBordeDovela(i + 1)));
            // Plane y = 0.5x.
            EXPECT_NEAR(s.m.OrdenadaCentroDovela(i), 0.5 * s.m.AbscisaCentroDovela(i), 1e-12);
        }
        for (int b = 1; b <= K; ++b) EXPECT_NEAR(s.f.YFallaBordeDovela(b), 0.5 * s.f.XBordeDovela(b), 1e-12);
        // The key abscissas are boundaries exactly.
        EXPECT_EQ(s.f.XBordeDovela(1), máx);
        EXPECT_EQ(s.f.XBordeDovela(K), mín);
        if (c.claves.size() == 4) {
            EXPECT_EQ(s.f.XBordeDovela(4), 15.23);
            EXPECT_EQ(s.f.XBordeDovela(13), 12.44);
        }
    }
}

// The cutting divides by the number of slices: it refuses, with the preparation's words, every
// number the one rule refuses, and writes no slice.
TEST(GenerarDovelas, RehúsaLosNúmerosDeDovelasQueLaReglaRehúsa) {
    const struct {
        double dovelas;
        std::string mensaje;
    } casos[] = {
        {2, mensajes::dovelas::NúmeroDovelasInválido(2)},
        {7.5, mensajes::dovelas::NúmeroDovelasInválido(7.5)},
        {0, mensajes::dovelas::NúmeroDovelasInválido(0)},
        {1001, mensajes::dovelas::DovelasDemasiadas},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dovelas);
        Sección s;
        PonerFallaRecta(s.m, {{20, 10}, {0, 0}});
        s.m.NúmeroDovelas = c.dovelas;
        s.f.AbscisaMáximaFalla = 20;
        s.f.AbscisaMínimaFalla = 0;
        s.f.NúmeroAbscisasCambioEstrato = 2;
        s.f.AbscisasCambioEstrato.ReDim(2);
        s.f.AbscisasCambioEstrato(1) = 20;
        s.f.AbscisasCambioEstrato(2) = 0;
        InteracciónGuionada ui;
        ui.EsperarMensaje(c.mensaje);
        EXPECT_FALSE(GenerarDovelas(s.m, s.f, ui));
        EXPECT_EQ(s.m.NúmeroLíneasDovelas, 0);
        EXPECT_EQ(s.f.DovelasGeneradas, Falso);
    }
}

namespace {

// Planar slide: ground (30,10)-(20,10)-(10,0)-(0,0), failure plane (25,10)-(5,0) of slope 0.5,
// boundaries y = 4 and y = -5, 10 slices.
void Plano(Module1& m) {
    PonerTalud(m, {{30, 10}, {20, 10}, {10, 0}, {0, 0}});
    PonerFallaRecta(m, {{25, 10}, {5, 0}});
    PonerEstratos(m, {{{30, 4}, {0, 4}}, {{30, -5}, {0, -5}}});
    m.NúmeroDovelas = 10;
}

// (18,12) L (13,6) C (10,5) L (4,5); the arc has centre (10,10) and radius 5 (see the arc test);
// boundaries y = 5.5 and y = 0; 7 slices.
void Compuesta(Module1& m) {
    PonerTalud(m, {{20, 12}, {18, 12}, {6, 5}, {2, 5}});
    PonerFalla(m, {{18, 12}, {13, 6}, {10, 5}, {4, 5}}, {{1, 2, "L"}, {2, 3, "C"}, {3, 4, "L"}});
    PonerEstratos(m, {{{20, 5.5}, {2, 5.5}}, {{20, 0}, {2, 0}}});
    m.NúmeroDovelas = 7;
}

// Single circle through (10,5) and (0,0) with radius 6 (raised to 6.5), boundary y = -0.5.
void Circular(Module1& m) {
    PonerTalud(m, {{12, 5}, {10, 5}, {0, 0}, {-2, 0}});
    PonerFalla(m, {{10, 5}, {0, 0}}, {{1, 2, "C"}});
    PonerEstratos(m, {{{12, -0.5}, {-2, -0.5}}});
    m.RadioCírculoFalla = 6;
    m.NúmeroDovelas = 10;
}

}  // namespace

TEST(PreparaciónGeometría, FallaPlanaEnUnTaludSimple) {
    Sección s;
    Plano(s.m);
    InteracciónGuionada ui;
    ASSERT_TRUE(TresPasos(s, ui));
    // The plane y = 0.5(x - 5) meets y = 4 at x = 13; y = -5 lies below it.
    ASSERT_EQ(s.f.NúmeroIntersecciones, 1);
    EXPECT_NEAR(s.f.XIntersección(1), 13, 1e-12);
    EXPECT_EQ(s.f.PendienteFallaIntersección(1), 0.5);
    EXPECT_EQ(s.f.PendienteEstratoIntersección(1), 0);
    EsperarCerca(Claves(s.f), {25, 13, 5}, 1e-12);
    // dx = 20/10 = 2; 12/2 = 6 slices to 13, 8/2 = 4 slices to 5: K = 11.
    ASSERT_EQ(s.m.NúmeroLíneasDovelas, 11);
    for (int b = 1; b <= 11; ++b) {
        const double x = 25 - 2 * (b - 1);
        EXPECT_NEAR(s.f.XBordeDovela(b), x, 1e-12);
        EXPECT_NEAR(s.f.YFallaBordeDovela(b), 0.5 * (x - 5), 1e-12);  // 10, 9, ..., 0
    }
    for (int i = 1; i <= 10; ++i) {
        const double x = 24 - 2 * (i - 1);  // 24, 22, ..., 6
        EXPECT_NEAR(s.m.AbscisaCentroDovela(i), x, 1e-12);
        EXPECT_NEAR(s.m.OrdenadaCentroDovela(i), 0.5 * (x - 5), 1e-12);  // 9.5, 8.5, ..., 0.5
    }
    EXPECT_EQ(s.f.OrdenadaPrimerPuntoFalla, 10);
    EXPECT_EQ(s.f.OrdenadaÚltimoPuntoFalla, 0);
}

TEST(PreparaciónGeometría, SuperficieCompuestaConUnArco) {
    Sección s;
    Compuesta(s.m);
    InteracciónGuionada ui;
    ASSERT_TRUE(TresPasos(s, ui));
    const double c = 10 + std::sqrt(4.75);  // 12.179449, where y = 5.5 meets the arc
    EsperarCerca(Claves(s.f), {18, c, 4}, 1e-9);
    // dx = 14/7 = 2. 18 - c = 5.82: two slices and the rest; c - 4 = 8.18: four and 0.18 m.
    EsperarCerca(Bordes(s.m, s.f), {18, 16, 14, c, c - 2, c - 4, c - 6, c - 8, 4}, 1e-9);
    auto arco = [](double x) { return 10 - std::sqrt(25 - (x - 10) * (x - 10)); };
    auto recta = [](double x) { return 12 + 1.2 * (x - 18); };  // (18,12)-(13,6), slope 6/5
    const double yb[] = {12, recta(16), recta(14), 5.5, arco(c - 2), 5, 5, 5, 5};
    for (int b = 1; b <= 9; ++b) EXPECT_NEAR(s.f.YFallaBordeDovela(b), yb[b - 1], 1e-9) << "borde " << b;
    // 16 → 9.6, 14 → 7.2, c - 2 = 10.179449 → 10 - √(25 - 0.032202) = 5.003221.
    EXPECT_NEAR(s.f.YFallaBordeDovela(5), 5.003221, 1e-6);
    // Centres 17, 15, 13.089725 (on the straight part: 6.107670), 11.179449 (on the arc:
    // 10 - √(25 - 1.179449²) = 5.141101), then 9.179449, 7.179449, 5.179449, 4.089725 on y = 5.
    const double yc[] = {recta(17), recta(15), recta(0.5 * (14 + c)), arco(c - 1), 5, 5, 5, 5};
    for (int i = 1; i <= 8; ++i) EXPECT_NEAR(s.m.OrdenadaCentroDovela(i), yc[i - 1], 1e-9) << "centro " << i;
    EXPECT_NEAR(s.m.OrdenadaCentroDovela(3), 6.107670, 1e-6);
    EXPECT_NEAR(s.m.OrdenadaCentroDovela(4), 5.141101, 1e-6);
    // The arc was the last circle fitted.
    EXPECT_NEAR(s.f.RadioArco, 5, 1e-12);
    EXPECT_NEAR(s.m.AbscisaCentroCírculo, 10, 1e-9);
    EXPECT_NEAR(s.m.OrdenadaCentroCírculo, 10, 1e-9);
}

TEST(PreparaciónGeometría, CírculoÚnico) {
    Sección s;
    Circular(s.m);
    InteracciónGuionada ui;
    ASSERT_TRUE(TresPasos(s, ui));
    // Crossings at xc ± √(6.5² - (yc + 0.5)²) = 6.095738 and 0.937783 (see the crossing test).
    const double xc = s.m.AbscisaCentroCírculo, yc = s.m.OrdenadaCentroCírculo;
    EsperarCerca(Claves(s.f), {10, 6.0957375477, 0.9377830574, 0}, 1e-9);
    // dx = 1: 10, then 9, 8, 7 and 6.0957 (3.90 m), then 5.0957, ..., 1.0957 and 0.9378
    // (5.16 m), then 0 (0.94 m): K = 1 + 4 + 6 + 1 = 12.
    const int K = s.m.NúmeroLíneasDovelas;
    ASSERT_EQ(K, 12);
    EXPECT_NEAR(s.f.XBordeDovela(10), 1.0957375477, 1e-9);
    EXPECT_NEAR(s.f.XBordeDovela(11), 0.9377830574, 1e-9);
    EXPECT_EQ(s.f.YFallaBordeDovela(1), 5);
    EXPECT_EQ(s.f.YFallaBordeDovela(K), 0);
    for (int b = 1; b <= K; ++b)
        EXPECT_NEAR(std::hypot(s.f.XBordeDovela(b) - xc, s.f.YFallaBordeDovela(b) - yc), 6.5, 1e-9);
    for (int i = 1; i < K; ++i) {
        EXPECT_NEAR(std::hypot(s.m.AbscisaCentroDovela(i) - xc, s.m.OrdenadaCentroDovela(i) - yc), 6.5, 1e-9);
        EXPECT_LT(s.m.OrdenadaCentroDovela(i), yc);  // the lower half
    }
    // Every inner boundary and every centre takes the circle's own lower ordinate, to the bit.
    const double R = s.f.RadioArco;
    for (int b = 2; b < K; ++b)
        EXPECT_EQ(s.f.YFallaBordeDovela(b), OrdenadaCírculoInferior(xc, yc, R, s.f.XBordeDovela(b))) << b;
    for (int i = 1; i < K; ++i)
        EXPECT_EQ(s.m.OrdenadaCentroDovela(i), OrdenadaCírculoInferior(xc, yc, R, s.m.AbscisaCentroDovela(i))) << i;
}

TEST(PreparaciónGeometría, MoverLaSecciónMueveBordesYOrdenadas) {
    struct Desplazamiento {
        double dx, dy;
    };
    const Desplazamiento desplazamientos[] = {{1000, -500}, {-37.25, 12.5}, {3.3, 10000}, {-0.001, -0.001}};
    const std::function<void(Module1&)> secciones[] = {Plano, Compuesta, Circular};
    for (const auto& sección : secciones) {
        Sección base;
        sección(base.m);
        InteracciónGuionada ui;
        ASSERT_TRUE(TresPasos(base, ui));
        const int K = base.m.NúmeroLíneasDovelas;
        for (const Desplazamiento& d : desplazamientos) {
            SCOPED_TRACE(testing::Message() << "desplazamiento " << d.dx << ", " << d.dy);
            Sección s;
            sección(s.m);
            Module1& m = s.m;
            for (int k = 1; k <= m.NúmeroPuntosTalud; ++k) m.XTalud(k) += d.dx, m.YTalud(k) += d.dy;
            for (int k = 1; k <= m.NúmeroPuntosFalla; ++k) m.XFalla(k) += d.dx, m.YFalla(k) += d.dy;
            for (int j = 1; j <= m.NúmeroEstratos; ++j)
                for (int p = 1; p <= m.NúmeroPuntosEstrato(j); ++p) m.XEstrato(j, p) += d.dx, m.YEstrato(j, p) += d.dy;
            InteracciónGuionada ui2;
            ASSERT_TRUE(TresPasos(s, ui2));
            ASSERT_EQ(s.m.NúmeroLíneasDovelas, K);
            EXPECT_EQ(s.m.RadioCírculoFalla, base.m.RadioCírculoFalla);
            for (int b = 1; b <= K; ++b) {
                EXPECT_NEAR(s.f.XBordeDovela(b), base.f.XBordeDovela(b) + d.dx, 1e-8);
                EXPECT_NEAR(s.f.YFallaBordeDovela(b), base.f.YFallaBordeDovela(b) + d.dy, 1e-8);
            }
            for (int i = 1; i < K; ++i) {
                EXPECT_NEAR(s.m.AbscisaCentroDovela(i), base.m.AbscisaCentroDovela(i) + d.dx, 1e-8);
                EXPECT_NEAR(s.m.OrdenadaCentroDovela(i), base.m.OrdenadaCentroDovela(i) + d.dy, 1e-8);
            }
        }
    }
}

TEST(PrepararDovelas, ProyectoNuevoPreparaSinPreguntar) {
    // Every flag is False: the chain runs at once, and its first step refuses the 0 slices of
    // a new project.
    Sección s;
    Plano(s.m);
    s.m.NúmeroDovelas = 0;
    InteracciónGuionada ui;
    ui.EsperarMensaje(mensajes::dovelas::NúmeroDovelasInválido(0));
    EXPECT_EQ(PrepararDovelas(s.m, s.f, ui), Preparación::Fallida);
    EXPECT_EQ(s.f.InterseccionesCalculadas, Falso);
}

TEST(PrepararDovelas, ConTodoHechoPreguntaYNoConservaLasDovelas) {
    Sección s;
    Plano(s.m);
    InteracciónGuionada ui;
    ASSERT_TRUE(TresPasos(s, ui));
    s.f.CotasTerrenoFreáticoCalculadas = Verdadero;
    s.f.PropiedadesBaseAsignadas = Verdadero;
    s.f.PresionesPorosEstimadas = Verdadero;
    // The geometry changes, but the user says nothing changed: no step runs.
    PonerFallaRecta(s.m, {{27, 11}, {5, 0}});
    s.m.NúmeroDovelas = 4;
    const auto bordes = Bordes(s.m, s.f);
    const Arreglo<double> centros = s.m.AbscisaCentroDovela;
    InteracciónGuionada ui2;
    ui2.EsperarPregunta(PreguntaPrimeraVez, false);
    EXPECT_EQ(PrepararDovelas(s.m, s.f, ui2), Preparación::Conservada);
    EXPECT_EQ(Bordes(s.m, s.f), bordes);
    EXPECT_EQ(s.m.AbscisaCentroDovela, centros);
    EXPECT_EQ(s.m.NúmeroLíneasDovelas, 11);
}

TEST(GenerarDovelas, PolinomioEnLosBordesYLosCentros) {
    // Through (20,14), (15,6.5), (10,4): y = 0.1(x - 10)² + 4, cut into 5 slices 2 m wide.
    // Boundaries 20, 18, ..., 10: 14, 10.4, 7.6, 5.6, 4.4, 4; centres 19, 17, ..., 11: 12.1,
    // 8.9, 6.5, 4.9, 4.1.
    Sección s;
    PonerFalla(s.m, {{20, 14}, {15, 6.5}, {10, 4}}, {{1, 3, "P"}});
    s.m.NúmeroDovelas = 5;
    s.f.AbscisaMáximaFalla = 20;
    s.f.AbscisaMínimaFalla = 10;
    s.f.NúmeroAbscisasCambioEstrato = 2;
    s.f.AbscisasCambioEstrato.ReDim(2);
    s.f.AbscisasCambioEstrato(1) = 20;
    s.f.AbscisasCambioEstrato(2) = 10;
    InteracciónGuionada ui;
    ASSERT_TRUE(GenerarDovelas(s.m, s.f, ui));
    ASSERT_EQ(s.m.NúmeroLíneasDovelas, 6);
    const double bordes[] = {14, 10.4, 7.6, 5.6, 4.4, 4}, centros[] = {12.1, 8.9, 6.5, 4.9, 4.1};
    for (int b = 1; b <= 6; ++b) EXPECT_NEAR(s.f.YFallaBordeDovela(b), bordes[b - 1], 1e-12) << b;
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(s.m.OrdenadaCentroDovela(i), centros[i - 1], 1e-12) << i;
}

// The boundaries alone, from key abscissas and a width, worked out by hand.
TEST(BordesDeDovelas, DeLasAbscisasClaveYElAncho) {
    using V = std::vector<double>;
    auto BordesDeDovelas = [](const V& claves, double ancho, bool reflejada) {
        BordesDovelas b;
        V ordenadas;
        pendix::BordesDeDovelas(claves, ancho, reflejada, b, ordenadas);
        return b;
    };
    // 10..0 in widths of 2.5: four whole slices.
    BordesDovelas b = BordesDeDovelas({10, 0}, 2.5, false);
    EXPECT_EQ(b.error, BordesDovelas::Error::Ninguno);
    EXPECT_EQ(b.borde, (V{0, 10, 7.5, 5, 2.5, 0}));
    EXPECT_EQ(b.centro, (V{0, 8.75, 6.25, 3.75, 1.25}));
    // A key abscissa at 6 inside 10..0 with width 3: 10, 7, 6 (ends its interval), then 3, 0.
    b = BordesDeDovelas({10, 6, 0}, 3, false);
    EXPECT_EQ(b.borde, (V{0, 10, 7, 6, 3, 0}));
    // A section rising to the left is laid from its crest end at 0: whole slices 0-3-6-9 and
    // the rest 9..10 at the far end.
    b = BordesDeDovelas({10, 0}, 3, true);
    EXPECT_EQ(b.borde, (V{0, 10, 9, 6, 3, 0}));
    // A last slice whose centre is within 0.001 of the end merges with the one before it.
    // Width 4.9995 leaves boundaries 10, 5.0005, 0.001 and 0: the last centre 0.0005 merges.
    b = BordesDeDovelas({10, 0}, 4.9995, false);
    EXPECT_EQ(b.borde, (V{0, 10, 10 - 4.9995, 0}));
    EXPECT_EQ(b.centro, (V{0, 0.5 * (10 + (10 - 4.9995)), 0.5 * (10 - 4.9995)}));
    // One key abscissa makes no slice.
    EXPECT_EQ(BordesDeDovelas({10}, 1, false).error, BordesDovelas::Error::Pocas);
}
