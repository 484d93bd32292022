#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixturasDovelas.h"
#include "InteraccionGuionada.h"
#include "slices/Mensajes.h"
#include "slices/Preparacion.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

// One slice between x = 10 and x = 0 under level ground at 10, its base level at `base`;
// stratum 1 down to 6, stratum 2 down to -3: c 1, φ 20° over c 3, φ 35°.
void Columna(Module1& m, EstadoForm1& f, double base) {
    Talud(m, {{20, 10}, {0, 10}});
    Dovelas(m, f, {10, 0}, [base](double) { return base; });
    Estratos(m, {{{20, 6}, {0, 6}}, {{20, -3}, {0, -3}}});
    PropiedadesSuelo(m, {{1, 20, 1.6, 1.9, 2, 0, 0, 0}, {3, 35, 1.8, 2.1, 2, 0, 0, 0}});
}

bool Pasos4y5(Module1& m, EstadoForm1& f, Interacción& ui) {
    return CalcularCotasTerrenoYFreático(m, f, ui) && AsignarPropiedadesBaseDovelas(m, f, ui);
}

}  // namespace

TEST(PropiedadesBase, EstratoDeLaBaseEnUnaColumnaDeDosEstratos) {
    struct Caso {
        double base, c, fi, tangente;
    } casos[] = {
        {7, 1, 20, 0.36397023426620234},  // above boundary 1: stratum 1, tan 20°
        {6, 3, 35, 0.7002075382097097},   // exactly on boundary 1: the stratum below, tan 35°
        {0, 3, 35, 0.7002075382097097},
    };
    for (const Caso& c : casos) {
        Module1 m;
        EstadoForm1 f;
        Columna(m, f, c.base);
        InteracciónGuionada ui;
        ASSERT_TRUE(Pasos4y5(m, f, ui)) << c.base;
        EXPECT_EQ(f.PropiedadesBaseAsignadas, Verdadero);
        EXPECT_EQ(f.YEstratoDovela(1, 1), 6);
        EXPECT_EQ(f.YEstratoDovela(2, 1), -3);
        EXPECT_EQ(m.CohesiónDovela(1), c.c) << c.base;
        EXPECT_EQ(m.FricciónDovela(1), c.fi) << c.base;
        EXPECT_NEAR(m.TangenteFricciónDovela(1), c.tangente, 1e-14) << c.base;
    }
}

TEST(PropiedadesBase, FronterasQueNoLleganALaDovela) {
    // Slice centre at x = 5, ground 10; boundary 1 at 6 everywhere; a deep stratum 3 holds the base.
    struct Caso {
        const char* nombre;
        Puntos frontera1, frontera2;
        double y1, y2;
    } casos[] = {
        // Boundary 2 ends right of the slice, below the end of boundary 1: the ground.
        {"termina debajo", {{20, 6}, {0, 6}}, {{20, -3}, {15, -3}}, 6, 10},
        // Ending at or above the end of boundary 1: boundary 1.
        {"termina encima", {{20, 6}, {0, 6}}, {{20, 8}, {15, 8}}, 6, 6},
        // Starting left of the slice: boundary 1 for stratum 2, the ground for stratum 1.
        {"empieza a la izquierda", {{4, 6}, {0, 6}}, {{4, -3}, {0, -3}}, 10, 10},
        {"un solo punto", {{20, 6}, {0, 6}}, {{20, -3}}, 6, 0},
    };
    for (const Caso& c : casos) {
        Module1 m;
        EstadoForm1 f;
        Columna(m, f, 0);
        Estratos(m, {c.frontera1, c.frontera2, {{20, -10}, {0, -10}}});
        PropiedadesSuelo(m, {{1, 20, 1.6, 1.9}, {3, 35, 1.8, 2.1}, {5, 40, 1.9, 2.2}});
        InteracciónGuionada ui;
        ASSERT_TRUE(Pasos4y5(m, f, ui)) << c.nombre;
        EXPECT_EQ(f.YEstratoDovela(1, 1), c.y1) << c.nombre;
        EXPECT_EQ(f.YEstratoDovela(2, 1), c.y2) << c.nombre;
    }
}

TEST(PropiedadesBase, RocaHoekBrown) {
    // Two slices under level ground at 10: bases 2.5 (stratum 1, down to 0) and -2.5
    // (stratum 2, down to -10).
    Module1 m;
    EstadoForm1 f;
    Talud(m, {{20, 10}, {0, 10}});
    Dovelas(m, f, {10, 5, 0}, [](double x) { return x - 5; });
    Estratos(m, {{{20, 0}, {0, 0}}, {{20, -10}, {0, -10}}});
    m.SueloRoca = "R";
    for (Arreglo<double>* a : {&m.Parámetro_m, &m.Parámetro_s, &m.CompresiónSimple, &m.Parámetro_GSI, &m.Cohesión,
                               &m.Fricción})
        a->ReDim(2);
    m.Parámetro_m(1) = 5, m.Parámetro_s(1) = 0.004, m.CompresiónSimple(1) = 500, m.Parámetro_GSI(1) = 24;
    m.Parámetro_m(2) = 8, m.Parámetro_s(2) = 0.01, m.CompresiónSimple(2) = 800, m.Parámetro_GSI(2) = 25;
    m.Cohesión(1) = 2, m.Fricción(1) = 40, m.Cohesión(2) = 4, m.Fricción(2) = 45;
    InteracciónGuionada ui;
    ASSERT_TRUE(Pasos4y5(m, f, ui));
    EXPECT_EQ(m.Parámetro_mDovela(1), 5);
    EXPECT_EQ(m.Parámetro_sDovela(1), 0.004);
    EXPECT_EQ(m.CompresiónSimpleDovela(1), 500);
    EXPECT_NEAR(m.Parámetro_aDovela(1), 0.53, 1e-15);  // 0.65 - 24/200
    EXPECT_EQ(m.Parámetro_mDovela(2), 8);
    EXPECT_EQ(m.Parámetro_sDovela(2), 0.01);
    EXPECT_EQ(m.CompresiónSimpleDovela(2), 800);
    EXPECT_EQ(m.Parámetro_aDovela(2), 0.5);  // GSI 25
    EXPECT_EQ(m.CohesiónDovela(1), 2);
    EXPECT_NEAR(m.TangenteFricciónDovela(1), 0.8390996311772799, 1e-14);  // tan 40°
    EXPECT_NEAR(m.TangenteFricciónDovela(2), 1, 1e-14);                   // tan 45°

    // After a save of a calculated rock project the equivalent c and φ are gone: 0 per slice.
    m.Cohesión.Borrar();
    m.Fricción.Borrar();
    ASSERT_TRUE(Pasos4y5(m, f, ui));
    EXPECT_EQ(m.CohesiónDovela(2), 0);
    EXPECT_EQ(m.FricciónDovela(2), 0);
    EXPECT_EQ(m.TangenteFricciónDovela(2), 0);
    EXPECT_EQ(m.Parámetro_aDovela(2), 0.5);
}

TEST(PropiedadesBase, CadaCorridaReponeLosValoresDeLosEstratos) {
    Module1 m;
    EstadoForm1 f;
    DeslizamientoPlano(m, f);
    InteracciónGuionada ui;
    ASSERT_TRUE(Pasos4y5(m, f, ui));
    m.CohesiónDovela(2) = 9;  // edited by hand
    Dovelas(m, f, {30, 20, 10}, [](double x) { return 0.5 * (x - 10); });
    ASSERT_TRUE(Pasos4y5(m, f, ui));
    ASSERT_EQ(m.CohesiónDovela.UBound(), 2);
    EXPECT_EQ(m.CohesiónDovela(1), 2);
    EXPECT_EQ(m.CohesiónDovela(2), 2);
    ASSERT_EQ(f.YEstratoDovela.UBound(2), 2);
}

// Three slices under level ground at 10, centres at 25, 15 and 5. Boundary 3 lies above
// boundary 2, so that stratum 4 (between boundaries 3 and 4) overlaps stratum 2 from -3 to 2: a
// base there belongs to the upper one, the first whose boundaries hold it.
TEST(PropiedadesBase, CadaDovelaTomaElPrimerEstratoQueContieneSuBase) {
    struct Caso {
        double base1, base2, base3;
        std::vector<double> cohesión;  // empty: refused
        std::string mensaje;
    } casos[] = {
        {7, 0, 6, {1, 3, 3}, ""},
        {-5, 7, -1, {7, 1, 3}, ""},
        {7, -9, -9, {}, mensajes::dovelas::MensajeBajoÚltimoEstrato(2)},
        {-9, 7, -9, {}, mensajes::dovelas::MensajeBajoÚltimoEstrato(1)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.base1);
        Module1 m;
        EstadoForm1 f;
        Talud(m, {{30, 10}, {0, 10}});
        Dovelas(m, f, {30, 20, 10, 0}, [&c](double x) { return x > 20 ? c.base1 : x > 10 ? c.base2 : c.base3; });
        Estratos(m, {{{30, 6}, {0, 6}}, {{30, -3}, {0, -3}}, {{30, 2}, {0, 2}}, {{30, -8}, {0, -8}}});
        PropiedadesSuelo(m, {{1, 20, 1.6, 1.9}, {3, 35, 1.8, 2.1}, {5, 40, 1.9, 2.2}, {7, 30, 1.9, 2.2}});
        InteracciónGuionada ui;
        ASSERT_TRUE(CalcularCotasTerrenoYFreático(m, f, ui));
        if (c.cohesión.empty()) {
            ui.EsperarMensaje(c.mensaje);
            EXPECT_FALSE(AsignarPropiedadesBaseDovelas(m, f, ui));
            continue;
        }
        ASSERT_TRUE(AsignarPropiedadesBaseDovelas(m, f, ui));
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(m.CohesiónDovela(i), c.cohesión[static_cast<std::size_t>(i - 1)]) << i;
    }
}

TEST(PropiedadesBase, DatosQueNoPermitenCalcular) {
    struct Caso {
        const char* nombre;
        std::function<void(Module1&, EstadoForm1&)> cambio;
        std::string mensaje;
    } casos[] = {
        {"sin estratos", [](Module1& m, EstadoForm1&) { m.NúmeroEstratos = 0; }, mensajes::dovelas::MensajeEstratosNoDefinidos},
        {"sin características", [](Module1& m, EstadoForm1&) { m.Fricción.Borrar(); }, mensajes::dovelas::MensajeSinCaracterísticas},
        {"base en el último borde", [](Module1& m, EstadoForm1& f) { Columna(m, f, -3); },
         "La base de la dovela 1 queda por debajo del último estrato. Revise las coordenadas de los estratos y de la "
         "superficie de falla."},
        {"base debajo", [](Module1& m, EstadoForm1& f) { Columna(m, f, -4); }, mensajes::dovelas::MensajeBajoÚltimoEstrato(1)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m;
        EstadoForm1 f;
        Columna(m, f, 0);
        c.cambio(m, f);
        InteracciónGuionada ui;
        ASSERT_TRUE(CalcularCotasTerrenoYFreático(m, f, ui));
        ui.EsperarMensaje(c.mensaje);
        EXPECT_FALSE(AsignarPropiedadesBaseDovelas(m, f, ui));
        EXPECT_EQ(f.PropiedadesBaseAsignadas, Falso);
        EXPECT_FALSE(m.CohesiónDovela.Dimensionado());
        EXPECT_FALSE(f.YEstratoDovela.Dimensionado());
    }
}
