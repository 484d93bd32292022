#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "InteraccionGuionada.h"
#include "SeccionPrueba.h"
#include "slices/Preparacion.h"

using namespace pendix;
using namespace pendix::prueba;

TEST(InterseccionesFallaEstratos, CrucesConLosContornos) {
    struct Caso {
        const char* nombre;
        std::vector<Pt> falla;
        std::vector<Unión> uniones;
        std::vector<std::vector<Pt>> estratos;
        std::vector<std::pair<double, int>> cruces;  // abscissa and stratum, in the order found
    };
    const Caso casos[] = {
        // y = 2 against (20,5)-(10,0): 2 = 0.5(x - 10), x = 14; against the rising toe part
        // (10,0)-(0,5): 2 = -0.5(x - 10), x = 6.
        {"V", {{20, 5}, {10, 0}, {0, 5}}, {{1, 2, "L"}, {2, 3, "L"}}, {{{25, 2}, {-5, 2}}}, {{14, 1}, {6, 1}}},
        // y = 4 through the vertex (10,4) where slopes 0.6 and 0.4 meet: counted once.
        {"vértice de la falla", {{20, 10}, {10, 4}, {0, 0}}, {{1, 2, "L"}, {2, 3, "L"}}, {{{25, 4}, {-5, 4}}}, {{10, 1}}},
        // The boundary's vertex (8,4) lies on the plane y = 0.5x; it is below the plane on the
        // right (2.59 < 10 at x = 20) and above it on the left (7.69 > 0 at x = 0): once.
        {"vértice del estrato", {{20, 10}, {0, 0}}, {{1, 2, "L"}}, {{{25, 2}, {8, 4}, {-5, 10}}}, {{8, 1}}},
        // Slope 0.5005 against 0.5: parallel within 0.001, no crossing.
        {"casi paralelas", {{20, 10}, {0, 0}}, {{1, 2, "L"}}, {{{25, 12.5075}, {-5, -2.5075}}}, {}},
        // Slope 0.502: 0.5x = 5 + 0.502(x - 10), x = 10.
        {"poco inclinadas", {{20, 10}, {0, 0}}, {{1, 2, "L"}}, {{{25, 12.53}, {-5, -2.53}}}, {{10, 1}}},
        // The lines of (25,2)-(22,2) and the plane meet at x = 4, outside the boundary segment.
        {"fuera del segmento", {{20, 10}, {0, 0}}, {{1, 2, "L"}}, {{{25, 2}, {22, 2}}, {{25, -5}, {-5, -5}}}, {}},
        // y = 8 at x = 16; the vertical segment x = 12 from 8 down to 1 passes the plane at
        // y = 6; y = 1 at x = 2. Three crossings for one stratum.
        {"segmento vertical", {{20, 10}, {0, 0}}, {{1, 2, "L"}}, {{{30, 8}, {12, 8}, {12, 1}, {-5, 1}}},
         {{16, 1}, {12, 1}, {2, 1}}},
        // The polynomial through (20,14), (15,6.5), (10,4) is y = 0.1(x - 10)² + 4; y = 5 at
        // x = 10 + √10 = 13.162278 (the other root, 10 - √10, is off the surface).
        {"polinomio", {{20, 14}, {15, 6.5}, {10, 4}}, {{1, 3, "P"}}, {{{25, 5}, {5, 5}}}, {{10 + std::sqrt(10.0), 1}}},
        // The arc of centre (10,10) and radius 5 from (13,6) to (10,5): y = 5.5 where
        // (x - 10)² = 25 - 4.5² = 4.75, x = 10 + √4.75 = 12.179449. The straight parts stay
        // above (first) or below (last) the boundary.
        {"arco", {{18, 12}, {13, 6}, {10, 5}, {4, 5}}, {{1, 2, "L"}, {2, 3, "C"}, {3, 4, "L"}},
         {{{20, 5.5}, {2, 5.5}}}, {{10 + std::sqrt(4.75), 1}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Sección s;
        PonerTalud(s.m, {{40, 20}, {-20, -10}});
        PonerFalla(s.m, c.falla, c.uniones);
        PonerEstratos(s.m, c.estratos);
        s.m.NúmeroDovelas = 10;
        InteracciónGuionada ui;
        ASSERT_TRUE(InterseccionesFallaEstratos(s.m, s.f, ui));
        ASSERT_EQ(s.f.NúmeroIntersecciones, static_cast<int>(c.cruces.size()));
        for (int k = 1; k <= s.f.NúmeroIntersecciones; ++k) {
            EXPECT_NEAR(s.f.XIntersección(k), c.cruces[k - 1].first, 1e-9);
            EXPECT_EQ(s.f.EstratoIntersección(k), c.cruces[k - 1].second);
        }
        EXPECT_EQ(s.f.NúmeroPuntosFallaDiscretizada, static_cast<int>(c.falla.size()));
        EXPECT_EQ(s.f.TipoTramoDiscretizado(1), c.uniones[0].tipo);
        EXPECT_EQ(s.f.InterseccionesCalculadas, Verdadero);
    }
}

// A single circle of centre (0, 10) and radius 10 from (8, 4) to (-6, 2), lowest at (0, 0).
// A horizontal boundary at height h meets it where x² = 100 - (10 - h)²; one just under the
// lowest point, or above the centre, meets it nowhere.
TEST(InterseccionesFallaEstratos, CírculoÚnicoContraFronterasHorizontales) {
    struct Caso {
        double h;
        std::vector<double> cruces;  // in the order found: decreasing abscissa
    };
    const double r05 = std::sqrt(100 - 9.5 * 9.5), rBajo = std::sqrt(100 - 9.99 * 9.99);
    const Caso casos[] = {
        {0.5, {r05, -r05}},
        {0.01, {rBajo, -rBajo}},  // a centimetre above the lowest point still crosses twice
        {-1e-6, {}},
        {3, {std::sqrt(51.0)}},  // the other root, -7.14, lies beyond the arc's end at -6
        {10.5, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.h);
        Sección s;
        PonerTalud(s.m, {{40, 20}, {-20, -10}});
        PonerFalla(s.m, {{8, 4}, {-6, 2}}, {{1, 2, "C"}});
        PonerEstratos(s.m, {{{20, c.h}, {-20, c.h}}});
        s.m.NúmeroDovelas = 10;
        s.m.AbscisaCentroCírculo = 0;
        s.m.OrdenadaCentroCírculo = 10;
        s.m.RadioCírculoFalla = 10;
        InteracciónGuionada ui;
        // The centre as given, as the radius search places it for its trial circles.
        ASSERT_TRUE(InterseccionesFallaEstratos(s.m, s.f, ui, CortePara::CírculoDePrueba));
        ASSERT_EQ(s.f.NúmeroIntersecciones, static_cast<int>(c.cruces.size()));
        for (int k = 1; k <= s.f.NúmeroIntersecciones; ++k)
            EXPECT_NEAR(s.f.XIntersección(k), c.cruces[static_cast<std::size_t>(k - 1)], 1e-9) << k;
    }
}
