#include <gtest/gtest.h>

#include "FixturasDovelas.h"
#include "InteraccionGuionada.h"
#include "slices/Mensajes.h"
#include "slices/Preparacion.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

void EsperarArreglo(const Arreglo<double>& a, const std::vector<double>& esperado, const char* qué) {
    ASSERT_TRUE(a.Dimensionado()) << qué;
    ASSERT_EQ(a.UBound(), static_cast<int>(esperado.size())) << qué;
    for (int i = 1; i <= a.UBound(); ++i)
        EXPECT_NEAR(a(i), esperado[static_cast<std::size_t>(i - 1)], 1e-12) << qué << "(" << i << ")";
}

}  // namespace

TEST(CotasTerreno, DeslizamientoPlanoConFreático) {
    Module1 m;
    EstadoForm1 f;
    DeslizamientoPlano(m, f);
    InteracciónGuionada ui;
    ASSERT_TRUE(CalcularCotasTerrenoYFreático(m, f, ui));
    EXPECT_EQ(f.CotasTerrenoFreáticoCalculadas, Verdadero);
    // Ground: level 10 right of x = 20, then y = x - 10 down to (10, 0).
    EsperarArreglo(f.YTerrenoBordeDovela, {10, 10, 10, 5, 0}, "YTerrenoBordeDovela");
    EsperarArreglo(m.AnchoDovela, {5, 5, 5, 5}, "AnchoDovela");
    // (10 - 10)/5, (10 - 10)/5, (10 - 5)/5, (5 - 0)/5.
    EsperarArreglo(f.PendienteTerrenoDovela, {0, 0, 1, 1}, "PendienteTerrenoDovela");
    EsperarArreglo(m.OrdenadaTaludDovela, {10, 10, 7.5, 2.5}, "OrdenadaTaludDovela");
    // Water: y = 12 + 0.3·(x - 40) down to x = 15, then 4.5 + 1.1·(x - 15).
    // Centres 27.5, 22.5, 17.5 → 8.25, 6.75, 5.25; 12.5 → 4.5 - 2.75 = 1.75.
    EsperarArreglo(f.YFreáticoDovela, {8.25, 6.75, 5.25, 1.75}, "YFreáticoDovela");
    // Boundaries 30, 25, 20, 15 → 9, 7.5, 6, 4.5; 10 → -1.
    EsperarArreglo(f.YFreáticoBordeDovela, {9, 7.5, 6, 4.5, -1}, "YFreáticoBordeDovela");
}

TEST(CotasTerreno, ReemplazoCercaDeUnPuntoSoloEnEscalonesVerticales) {
    struct Caso {
        Puntos talud;
        double borde, terreno;
    } casos[] = {
        // Within 0.01 m of an ordinary slope point the slope line holds: 10 + 1·(19.995 - 20).
        {{{30, 20}, {20, 10}, {10, 0}}, 19.995, 9.995},
        {{{30, 20}, {20, 10}, {10, 0}}, 20, 10},
        // Just left of a step down the boundary keeps the top: 20 + 1·(19.995 - 20).
        {{{30, 20}, {20, 20}, {20, 10}, {10, 0}}, 19.995, 19.995},
        // Farther than 0.01 m it is on the lower ground: 10 + 1·(19.985 - 20).
        {{{30, 20}, {20, 20}, {20, 10}, {10, 0}}, 19.985, 9.985},
        {{{30, 20}, {20, 20}, {20, 10}, {10, 0}}, 20, 20},
        // A step up keeps the level before it just the same: 0 + 0·(19.995 - 20).
        {{{30, 0}, {20, 0}, {20, 10}, {10, 10}}, 19.995, 0},
        // Near the first point there is no point before it: 20 + 1·(29.995 - 30).
        {{{30, 20}, {20, 10}, {10, 0}}, 29.995, 19.995},
    };
    for (const Caso& c : casos) {
        Module1 m;
        EstadoForm1 f;
        Talud(m, c.talud);
        Dovelas(m, f, {c.borde, 12}, [](double) { return -5.0; });
        InteracciónGuionada ui;
        ASSERT_TRUE(CalcularCotasTerrenoYFreático(m, f, ui));
        EXPECT_NEAR(f.YTerrenoBordeDovela(1), c.terreno, 1e-9) << "borde " << c.borde;
    }
}

TEST(CotasTerreno, OrdenDeLosEscalonesVerticales) {
    struct Caso {
        Puntos entrado, esperado;
    } casos[] = {
        // Slope going down, step entered lower point first: the upper point goes first.
        {{{30, 9}, {20, 5}, {20, 9}, {10, 5}}, {{30, 9}, {20, 9}, {20, 5}, {10, 5}}},
        // Already in order: unchanged.
        {{{30, 9}, {20, 9}, {20, 5}, {10, 5}}, {{30, 9}, {20, 9}, {20, 5}, {10, 5}}},
        // Slope going up: lower point first is the step; putting the upper one first would
        // join (30, 0) to (20, 10) and (20, 0) to (10, 10), a zigzag.
        {{{30, 0}, {20, 0}, {20, 10}, {10, 10}}, {{30, 0}, {20, 0}, {20, 10}, {10, 10}}},
        {{{30, 0}, {20, 10}, {20, 0}, {10, 10}}, {{30, 0}, {20, 0}, {20, 10}, {10, 10}}},
        // Three points on one abscissa are all put in order.
        {{{30, 9}, {20, 5}, {20, 7}, {20, 9}, {10, 5}}, {{30, 9}, {20, 9}, {20, 7}, {20, 5}, {10, 5}}},
    };
    for (const Caso& c : casos) {
        Module1 m;
        EstadoForm1 f;
        Talud(m, c.entrado);
        Dovelas(m, f, {28, 12}, [](double) { return -5.0; });
        InteracciónGuionada ui;
        ASSERT_TRUE(CalcularCotasTerrenoYFreático(m, f, ui));
        ASSERT_EQ(m.NúmeroPuntosTalud, static_cast<Entero>(c.esperado.size()));
        for (int k = 1; k <= m.NúmeroPuntosTalud; ++k) {
            EXPECT_EQ(m.XTalud(k), c.esperado[static_cast<std::size_t>(k - 1)].first) << k;
            EXPECT_EQ(m.YTalud(k), c.esperado[static_cast<std::size_t>(k - 1)].second) << k;
        }
    }
}

TEST(CotasTerreno, FreáticoQueTerminaDentroDeLaSuperficie) {
    Module1 m;
    EstadoForm1 f;
    DeslizamientoPlano(m, f);
    // Same line y = 12 + 0.3·(x - 40), ending exactly at the centre 17.5 (ordinate 5.25).
    Freático(m, {{40, 12}, {17.5, 5.25}});
    InteracciónGuionada ui;
    ASSERT_TRUE(CalcularCotasTerrenoYFreático(m, f, ui));
    // The centre on the last point takes its ordinate; the centre 12.5 beyond it has the water
    // at the ground (2.5), and so have the boundaries 15 and 10 (ground 5 and 0).
    EsperarArreglo(f.YFreáticoDovela, {8.25, 6.75, 5.25, 2.5}, "YFreáticoDovela");
    EsperarArreglo(f.YFreáticoBordeDovela, {9, 7.5, 6, 5, 0}, "YFreáticoBordeDovela");
}

TEST(CotasTerreno, SinFreáticoYSegundaCorridaSinRestos) {
    Module1 m;
    EstadoForm1 f;
    DeslizamientoPlano(m, f);
    InteracciónGuionada ui;
    // Twice, so that the arrays the second run replaces, which hold the water of the first,
    // are the room the run without water fills.
    ASSERT_TRUE(CalcularCotasTerrenoYFreático(m, f, ui));
    ASSERT_TRUE(CalcularCotasTerrenoYFreático(m, f, ui));
    // Fewer slices and no water table: every array is made anew for the three boundaries.
    m.NúmeroPuntosFreático = 0;
    Dovelas(m, f, {30, 20, 10}, [](double x) { return 0.5 * (x - 10); });
    ASSERT_TRUE(CalcularCotasTerrenoYFreático(m, f, ui));
    EsperarArreglo(f.YFreáticoDovela, {7.5, 2.5}, "YFreáticoDovela");  // the bases
    EsperarArreglo(f.YFreáticoBordeDovela, {0, 0, 0}, "YFreáticoBordeDovela");
    EsperarArreglo(m.AnchoDovela, {10, 10}, "AnchoDovela");
    EsperarArreglo(m.OrdenadaTaludDovela, {10, 5}, "OrdenadaTaludDovela");
    EsperarArreglo(f.YTerrenoBordeDovela, {10, 10, 0}, "YTerrenoBordeDovela");
}

// Points whose abscissas go back are not searched from where the slice before stopped but from
// the first segment, each time: the ground at a boundary and the water at a boundary take the
// first segment that holds it, the water above a centre the last one.
TEST(CotasTerreno, PolilíneasQueRetrocedenSeRecorrenDesdeElPrincipio) {
    Module1 m;
    EstadoForm1 f;
    DeslizamientoPlano(m, f);  // boundaries 30, 25, 20, 15, 10; centres 27.5, 22.5, 17.5, 12.5
    // Segment 1 spans 20..10 at 10, segment 2 runs backwards and holds nothing, segment 3 spans
    // 40..0 at 5 (3 for the water).
    Talud(m, {{20, 10}, {10, 10}, {40, 5}, {0, 5}});
    Freático(m, {{20, 8}, {10, 8}, {40, 3}, {0, 3}});
    InteracciónGuionada ui;
    ASSERT_TRUE(CalcularCotasTerrenoYFreático(m, f, ui));
    EsperarArreglo(f.YTerrenoBordeDovela, {5, 5, 10, 10, 10}, "YTerrenoBordeDovela");
    EsperarArreglo(m.OrdenadaTaludDovela, {5, 5, 10, 10}, "OrdenadaTaludDovela");
    EsperarArreglo(f.PendienteTerrenoDovela, {0, -1, 0, 0}, "PendienteTerrenoDovela");
    EsperarArreglo(f.YFreáticoBordeDovela, {3, 3, 8, 8, 8}, "YFreáticoBordeDovela");
    EsperarArreglo(f.YFreáticoDovela, {3, 3, 3, 3}, "YFreáticoDovela");
}

TEST(CotasTerreno, DatosQueNoPermitenCalcular) {
    struct Caso {
        const char* nombre;
        std::function<void(Module1&, EstadoForm1&)> cambio;
        std::string mensaje;
    } casos[] = {
        {"talud de un punto", [](Module1& m, EstadoForm1&) { Talud(m, {{40, 10}}); }, mensajes::dovelas::TaludSinPuntos},
        {"talud corto", [](Module1& m, EstadoForm1&) { Talud(m, {{25, 10}, {0, 0}}); },
         "Las dovelas llegan a la abscisa 30.00, fuera de las coordenadas del talud. Revise las coordenadas del "
         "talud y de la superficie de falla."},
        {"freático de un punto", [](Module1& m, EstadoForm1&) { Freático(m, {{40, 12}}); }, mensajes::dovelas::MensajeFreáticoCorto},
        {"freático que empieza dentro", [](Module1& m, EstadoForm1&) { Freático(m, {{26, 8}, {0, 0}}); },
         mensajes::dovelas::MensajeFueraDelFreático(27.5)},
        {"dovela de ancho nulo",
         [](Module1& m, EstadoForm1& f) { Dovelas(m, f, {30, 25, 25, 10}, [](double x) { return 0.5 * (x - 10); }); },
         mensajes::dovelas::AnchoNulo(2)},
        {"sin dovelas", [](Module1& m, EstadoForm1&) { m.NúmeroLíneasDovelas = 1; }, mensajes::dovelas::SinDovelas},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m;
        EstadoForm1 f;
        DeslizamientoPlano(m, f);
        Talud(m, {{40, 10}, {20, 5}, {20, 10}, {10, 0}, {0, 0}});  // a step to be reordered
        c.cambio(m, f);
        const Module1 antes = m;
        InteracciónGuionada ui;
        ui.EsperarMensaje(c.mensaje);
        EXPECT_FALSE(CalcularCotasTerrenoYFreático(m, f, ui));
        EXPECT_EQ(f.CotasTerrenoFreáticoCalculadas, Falso);
        EXPECT_TRUE(m.XTalud == antes.XTalud && m.YTalud == antes.YTalud);
        EXPECT_FALSE(m.AnchoDovela.Dimensionado());
        EXPECT_FALSE(m.OrdenadaTaludDovela.Dimensionado());
    }
}
