#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "FixturasDovelas.h"
#include "InteraccionGuionada.h"
#include "slices/Mensajes.h"
#include "slices/Preparacion.h"
#include "slices/PresionesPoros.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

const char* const Pregunta =
    "Ya existen presión de poros. ¿Desea estimarlas a partir de las coordenadas del nivel freático?";

bool Pasos4a6(Module1& m, EstadoForm1& f, Interacción& ui) {
    return CalcularCotasTerrenoYFreático(m, f, ui) && AsignarPropiedadesBaseDovelas(m, f, ui) &&
           EstimaciónPresionesDePoros(m, f, ui);
}

void EsperarArreglo(const Arreglo<double>& a, const std::vector<double>& esperado, const char* qué) {
    ASSERT_TRUE(a.Dimensionado()) << qué;
    ASSERT_EQ(a.UBound(), static_cast<int>(esperado.size())) << qué;
    for (int i = 1; i <= a.UBound(); ++i)
        EXPECT_NEAR(a(i), esperado[static_cast<std::size_t>(i - 1)], 1e-12) << qué << "(" << i << ")";
}

// Level ground and crest at 10, failure level at 7, water level at 9, two slices 5 m wide.
// Stratum 1 is a fill 5 m high standing on y = 5: moist 2.0, saturated 2.1, B 0.6, built in
// 30 months, with Cv = 0.1/131.4 cm2/s; stratum 2, natural, down to -20.
// Per slice: S = (10 - 7)·2.0 = 6; at the crest, 3 m below it in a fill 5 m high,
// te = (10 - 7)·30/(10 - 5) = 18 months; Tv = 3153.6·Cv·18/24/(10 - 7)² = 2·131.4·Cv = 0.2;
// U = 100·√(0.8/3.1415) = 50.46339459307546; E = 0.6·6·(1 - 0.5046339459307546)
// = 1.7833177946492833; u = (9 - 7) + E.
const double ExcesoRelleno = 1.7833177946492833;
void Relleno(Module1& m, EstadoForm1& f) {
    Talud(m, {{20, 10}, {0, 10}});
    Dovelas(m, f, {10, 5, 0}, [](double) { return 7.0; });
    Freático(m, {{20, 9}, {0, 9}});
    Estratos(m, {{{20, 5}, {0, 5}}, {{20, -20}, {0, -20}}});
    PropiedadesSuelo(m, {{1, 25, 2.0, 2.1, 1, 0.6, 0.1 / 131.4, 30}, {2, 30, 1.8, 2.0, 2, 0, 0, 0}});
}

// One slice (centre 1) described by its ordinates alone, for the per-slice computations.
struct Columna {
    double cresta, y1F, yt, yo, yw;
    std::vector<double> yb;     // boundary of each stratum at the slice, its lowest point
    std::vector<double> cotas;  // highest point of each boundary (yb when not given)
    std::vector<Suelo> suelos;
    bool freático = true;
};

void Preparar(Module1& m, EstadoForm1& f, const Columna& c) {
    m.NúmeroLíneasDovelas = 2;
    m.OrdenadaCentroDovela.ReDim(1);
    m.OrdenadaCentroDovela(1) = c.yo;
    m.OrdenadaTaludDovela.ReDim(1);
    m.OrdenadaTaludDovela(1) = c.yt;
    f.YFreáticoDovela.ReDim(1);
    f.YFreáticoDovela(1) = c.freático ? c.yw : c.yo;
    m.NúmeroPuntosFreático = c.freático ? 2 : 0;
    const int NE = static_cast<int>(c.yb.size());
    f.YEstratoDovela.ReDim(NE, 1);
    std::vector<Puntos> fronteras;
    for (int j = 1; j <= NE; ++j) {
        f.YEstratoDovela(j, 1) = c.yb[static_cast<std::size_t>(j - 1)];
        double cota = c.cotas.empty() ? c.yb[static_cast<std::size_t>(j - 1)] : c.cotas[static_cast<std::size_t>(j - 1)];
        fronteras.push_back({{20, cota}, {0, c.yb[static_cast<std::size_t>(j - 1)]}});
    }
    Estratos(m, fronteras);
    PropiedadesSuelo(m, c.suelos);
    // The surface runs down from its first point to the toe, at the slice's base here.
    f.OrdenadaPrimerPuntoFalla = c.y1F;
    f.OrdenadaÚltimoPuntoFalla = std::min(c.y1F, c.yo);
}

}  // namespace

TEST(PresionesPoros, DeslizamientoPlanoConFreático) {
    Module1 m;
    EstadoForm1 f;
    DeslizamientoPlano(m, f);
    InteracciónGuionada ui;
    ASSERT_TRUE(Pasos4a6(m, f, ui));
    EXPECT_EQ(f.PresionesPorosEstimadas, Verdadero);
    EXPECT_EQ(m.ExistenPresionesDePoros, Falso);  // none existed before this first estimate
    // Base ordinates at the centres 8.75, 6.25, 3.75, 1.25; water 8.25, 6.75, 5.25, 1.75.
    EsperarArreglo(m.PresiónPorosDovela, {0, 0.5, 1.5, 0.5}, "PresiónPorosDovela");
    EsperarArreglo(f.PendienteBaseDovela, {0.5, 0.5, 0.5, 0.5}, "PendienteBaseDovela");
    // Water above the failure at the boundaries 30, 25, 20, 15, 10: dry, 7.5 - 7.5 = 0 (dry),
    // 6 - 5 = 1, 4.5 - 2.5 = 2, -1 - 0 (dry). G = D/5: slice 2 (0 - 1)/5, slice 3 (1 - 2)/5,
    // slice 4 (2 - 0)/5, a dry boundary counting as no water.
    EsperarArreglo(f.GradientePresiónPorosDovela, {0, -0.2, -0.2, 0.4}, "GradientePresiónPorosDovela");
    EsperarArreglo(m.AlturaAguaSobreTalud, {0, 0, 0, 0}, "AlturaAguaSobreTalud");
    // Ground 10, 10, 7.5, 2.5. Slice 1 dry: 1.8. Slice 2: (0.5·2.0 + 3.25·1.8)/3.75 = 6.85/3.75;
    // slice 3: (1.5·2.0 + 2.25·1.8)/3.75 = 7.05/3.75 = 1.88; slice 4: (0.5·2.0 + 0.75·1.8)/1.25 = 1.88.
    EsperarArreglo(m.PesoUnitarioDovela, {1.8, 6.85 / 3.75, 1.88, 1.88}, "PesoUnitarioDovela");
}

TEST(PresionesPoros, AguaSobreElTaludYDesembalseRápido) {
    // Level ground at 10 over a level base at 0, water at 12, one stratum down to -5
    // (moist 1.8, saturated 2.0, B 0.5, Cv 0). A fill counts the water on the slope in its
    // overburden unless the reservoir is drawn down: S = 10·1.8 + 2 = 20 or 18, E = B·S.
    struct Caso {
        const char* nombre;
        Entero tipo;
        bool desembalse;
        const char* material;
        double u, altura, G;
    } casos[] = {
        {"natural", 2, false, "S", 12, 2, 0},
        {"natural, desembalse", 2, true, "S", 12, 0, 0},
        // E = 10 or 9 under level ground: the same on both sides of the slice, no gradient.
        {"relleno", 1, false, "S", 22, 2, 0},
        {"relleno, desembalse", 1, true, "S", 21, 0, 0},
        {"roca", 1, false, "R", 12, 2, 0},          // no construction excess in rock
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m;
        EstadoForm1 f;
        Talud(m, {{20, 10}, {0, 10}});
        Dovelas(m, f, {10, 0}, [](double) { return 0.0; });
        Freático(m, {{20, 12}, {0, 12}});
        Estratos(m, {{{20, -5}, {0, -5}}});
        PropiedadesSuelo(m, {{1, 30, 1.8, 2.0, c.tipo, 0.5, 0, 0}});
        m.SueloRoca = c.material;
        for (Arreglo<double>* a : {&m.Parámetro_m, &m.Parámetro_s, &m.CompresiónSimple, &m.Parámetro_GSI}) {
            a->ReDim(1);
            (*a)(1) = 1;
        }
        f.DesembalseRápido = ABandera(c.desembalse);
        InteracciónGuionada ui;
        ASSERT_TRUE(Pasos4a6(m, f, ui));
        EXPECT_NEAR(m.PresiónPorosDovela(1), c.u, 1e-12);
        EXPECT_NEAR(m.AlturaAguaSobreTalud(1), c.altura, 1e-12);
        EXPECT_NEAR(f.GradientePresiónPorosDovela(1), c.G, 1e-12);
        EXPECT_NEAR(m.PesoUnitarioDovela(1), 2.0, 1e-12);  // saturated from the ground down
    }
}

TEST(PresionesPoros, ExcesoDeConstrucciónDeRellenos) {
    // The fill of the first cases stands on y = 5 and is 5 m high: the construction time is
    // shared out by heights above its base, and Cv makes Tv 0.2 and 0.5 at the crest.
    const double Cv02 = 0.1 / 131.4, Cv05 = 0.25 / 131.4;
    const Suelo natural{2, 30, 1.8, 2.0, 2, 0, 0, 0};
    struct Caso {
        const char* nombre;
        Columna columna;
        double S, te, Tv, U, E;
    } casos[] = {
        // The fill of the fixture above: te = (10 - 7)·30/(10 - 5) = 18, Tv = 0.2, U = 50.46,
        // E = 0.6·6·(1 - U/100).
        {"relleno en la cresta, Tv 0.2",
         {10, 7, 10, 7, 9, {5, -20}, {}, {{1, 25, 2.0, 2.1, 1, 0.6, Cv02, 30}, natural}},
         6, 18, 0.2, 50.46339459307546, 1.7833177946492833},
        // Tv = 0.5: U = 100·√(2/3.1415) = 79.8 > 60, so U = 100 - 10^((1.781 - 0.5)/0.933) = 76.40.
        {"relleno en la cresta, Tv 0.5",
         {10, 7, 10, 7, 9, {5, -20}, {}, {{1, 25, 2.0, 2.1, 1, 0.6, Cv05, 30}, natural}},
         6, 18, 0.5, 76.3957419583837, 0.8497532894981867},
        // Cv = 0: no consolidation, E = B·S = 0.6·6.
        {"relleno sin consolidación", {10, 7, 10, 7, 9, {5, -20}, {}, {{1, 25, 2.0, 2.1, 1, 0.6, 0, 30}, natural}},
         6, 0, 0, 0, 3.6},
        // Ground 1 mm below the crest: te = 30·(9.999 - 7)/(10 - 5) = 17.994, S = 2.999·2 = 5.998,
        // Tv = 131.4·Cv·17.994/2.999² = 0.1·17.994/8.994001 = 0.2000666889, U = 50.4718072.
        {"relleno 1 mm bajo la cresta",
         {10, 7, 9.999, 7, 9, {5, -20}, {}, {{1, 25, 2.0, 2.1, 1, 0.6, Cv02, 30}, natural}},
         5.998, 17.994, 0.20006668889629875, 50.47180726206666, 1.7824206002527452},
        // Base in a natural stratum under a fill: S = (10 - 6)·2.0 = 8, E = 0.4·8.
        {"natural bajo un relleno",
         {10, 7, 10, 2, 5, {6, -20}, {}, {{1, 25, 2.0, 2.1, 1, 0, 0, 0}, {2, 30, 1.8, 2.0, 2, 0.4, 0, 0}}},
         8, 0, 0, 0, 3.2},
        // Base in fill 2 of 3 below its crest, the stratum below not consolidating (drained
        // through half the height): T = 4 (stratum 1 with Cv 0), S = (6 - 4)·2.0 + (4 - 1)·1.9 = 9.7,
        // te = (6·24/12 - 6)·(6 - 1)/(6 - 0) = 5, Tv = 131.4·Cv·5/((4 - 0)/2)² = 164.25·Cv = 0.2,
        // E = 0.5·9.7·(1 - 0.5046339459307546).
        {"relleno intermedio, drenaje a media altura",
         {12, 10, 6, 1, 5, {4, 0, -10}, {4, 3, -10},
          {{1, 25, 2.0, 2.1, 1, 0, 0, 24}, {1, 25, 1.9, 2.0, 1, 0.5, 0.2 / 164.25, 12}, {2, 30, 1.8, 2.0, 2, 0, 0, 6}}},
         9.7, 5, 0.2, 50.46339459307546, 2.40252536223584},
        // Base in the last stratum below the crest, divided by the first failure ordinate 10:
        // T = 6 (stratum 1 consolidates), te = 24·6/10·(6 - 1)/(6 - 0) = 12,
        // Tv = 131.4·Cv·12/6² = 43.8·Cv = 0.5, E = 0.5·9.7·(1 - 0.763957419583837).
        {"último estrato bajo la cresta",
         {12, 10, 6, 1, 5, {4, 0}, {4, 3}, {{1, 25, 2.0, 2.1, 1, 0, 0.001, 24}, {1, 25, 1.9, 2.0, 1, 0.5, 0.5 / 43.8, 12}}},
         9.7, 12, 0.5, 76.3957419583837, 1.1448065150183904},
        // Water at the base: no excess, whatever the fill above.
        {"sin agua sobre la base",
         {10, 7, 10, 7, 7, {5, -20}, {}, {{1, 25, 2.0, 2.1, 1, 0.6, Cv02, 30}, natural}}, 0, 0, 0, 0, 0},
        // A natural stratum 1 holding the base, no fill anywhere: nothing weighs on it, E = 0
        // (heights from y = 0: te = 3·30/10 = 9, Tv = 131.4·(0.2/131.4)·9/9 = 0.2).
        {"natural en el estrato 1",
         {10, 7, 10, 7, 9, {5, -20}, {}, {{1, 25, 2.0, 2.1, 2, 0.6, 0.2 / 131.4, 30}, natural}},
         0, 9, 0.2, 50.46339459307546, 0},
    };
    for (const Caso& c : casos) {
        // The same column drawn 37.5 m lower (the crest below y = 0) or 100 m higher: the fills
        // stand elsewhere, nothing else changes. A section without fills is never walked.
        const bool relleno = std::any_of(c.columna.suelos.begin(), c.columna.suelos.end(),
                                         [](const Suelo& s) { return s.tipo == 1; });
        for (const double dy : {0.0, -37.5, 100.0}) {
            if (!relleno && dy != 0) continue;
            SCOPED_TRACE(std::string(c.nombre) + ", movida " + std::to_string(dy));
            Columna movida = c.columna;
            for (double* y : {&movida.cresta, &movida.y1F, &movida.yt, &movida.yo, &movida.yw}) *y += dy;
            for (std::vector<double>* v : {&movida.yb, &movida.cotas})
                for (double& y : *v) y += dy;
            Module1 m;
            EstadoForm1 f;
            Preparar(m, f, movida);
            double T = 0;
            ExcesoConstrucción r = CalcularExcesoConstrucción(m, f, 1, movida.cresta, BaseDeRellenos(m), T);
            EXPECT_EQ(r.error, "");
            EXPECT_NEAR(r.S, c.S, 1e-12);
            EXPECT_NEAR(r.E, c.E, 1e-9);
            EXPECT_NEAR(r.te, c.te, 1e-9);
            EXPECT_NEAR(r.Tv, c.Tv, 1e-9);
            EXPECT_NEAR(r.U, c.U, 1e-9);
        }
    }
}

TEST(PresionesPoros, ElGradienteSigueAlExcesoDeUnaDovelaALaOtra) {
    // Level ground and water at 10 over a fill without consolidation (B 0.5, unit weight 2.0),
    // failure line y = x/5 cut at 15, 10, 5, 0: bases 2.5, 1.5, 0.5, E = B·2·(10 - yo) = 7.5,
    // 8.5, 9.5; at the boundaries the excess is 7.5, 8, 9, 9.5 and the water stands 7, 8, 9, 10
    // above the surface, so the pore pressure there is 14.5, 16, 18, 19.5 and G = Δu/5 is
    // -0.3, -0.4, -0.3. Drawn the other way round the same slices come in the other order and
    // the pressure rises the other way.
    for (const bool reflejada : {false, true}) {
        SCOPED_TRACE(reflejada ? "reflejada" : "original");
        // Every list runs from its largest abscissa down.
        const auto [desde, hasta] = reflejada ? std::pair{5.0, -20.0} : std::pair{20.0, -5.0};
        const std::vector<double> bordes = reflejada ? std::vector<double>{0, -5, -10, -15} : std::vector<double>{15, 10, 5, 0};
        Module1 m;
        EstadoForm1 f;
        Talud(m, {{desde, 10}, {hasta, 10}});
        Dovelas(m, f, bordes, [](double x) { return std::abs(x) / 5; });
        Freático(m, {{desde, 10}, {hasta, 10}});
        Estratos(m, {{{desde, -20}, {hasta, -20}}});
        PropiedadesSuelo(m, {{1, 25, 2.0, 2.0, 1, 0.5, 0, 0}});
        InteracciónGuionada ui;
        ASSERT_TRUE(Pasos4a6(m, f, ui));
        if (!reflejada) {
            EsperarArreglo(m.ExcesoConstrucciónDovela, {7.5, 8.5, 9.5}, "E");
            EsperarArreglo(f.GradientePresiónPorosDovela, {-0.3, -0.4, -0.3}, "G");
        } else {
            EsperarArreglo(m.ExcesoConstrucciónDovela, {9.5, 8.5, 7.5}, "E");
            EsperarArreglo(f.GradientePresiónPorosDovela, {0.3, 0.4, 0.3}, "G");
        }
    }
}

TEST(PresionesPoros, GradoDeConsolidación) {
    struct Caso {
        double Tv, U;
    } casos[] = {
        {0, 0},
        {-0.1, 0},
        {0.2, 50.46339459307546},  // 100·√(0.8/3.1415)
        {0.3, 61.33191844109567},  // 100·√(1.2/3.1415) = 61.8 > 60: 100 - 10^(1.481/0.933)
        {0.5, 76.3957419583837},   // 100 - 10^(1.281/0.933)
    };
    for (const Caso& c : casos) EXPECT_NEAR(GradoDeConsolidación(c.Tv), c.U, 1e-9) << c.Tv;
}

TEST(PresionesPoros, RellenosQueNoSePuedenCalcular) {
    const Suelo fill{1, 25, 2.0, 2.1, 1, 0.5, 0.001, 24};
    struct Caso {
        const char* nombre;
        Columna columna;
        std::string mensaje;
    } casos[] = {
        // Boundary 2, the lower one of the fills, drawn above the crest everywhere but at this
        // slice: the fills have no height to share the construction time out by.
        {"cresta bajo la base de los rellenos", {0, 7, 0, -3, -1, {-5, 2}, {-5, 2}, {fill, fill}},
         mensajes::dovelas::MensajeCrestaBajoLosRellenos},
        {"primer punto de falla en la base de los rellenos", {12, 0, 6, 1, 5, {4, 0}, {4, 3}, {fill, fill}},
         mensajes::dovelas::MensajePrimerPuntoFallaBajoLosRellenos},
        // The upper drainage boundary (the ground, 6) coincides with the base of stratum 2.
        {"sin altura de drenaje", {12, 10, 6, 6.5, 8, {7, 6}, {7, 6}, {fill, fill}},
         "En la dovela 1 el estrato 2 no tiene altura de drenaje: no se puede estimar su consolidación."},
        // te = (6·24/12 - 20)·5/6 < 0.
        {"tiempo negativo",
         {12, 10, 6, 1, 5, {4, 0, -10}, {4, 3, -10},
          {{1, 25, 2.0, 2.1, 1, 0, 0, 24}, {1, 25, 1.9, 2.0, 1, 0.5, 0.001, 12}, {2, 30, 1.8, 2.0, 2, 0, 0, 20}}},
         mensajes::dovelas::MensajeTiempoNegativo(1)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m;
        EstadoForm1 f;
        Preparar(m, f, c.columna);
        double T = 0;
        EXPECT_EQ(CalcularExcesoConstrucción(m, f, 1, c.columna.cresta, BaseDeRellenos(m), T).error, c.mensaje);
    }
}

TEST(PresionesPoros, PesoUnitarioPromedioDeLaColumna) {
    const Suelo a{0, 0, 1.8, 2.0}, arriba{0, 0, 1.6, 1.9}, abajo{0, 0, 1.8, 2.1};
    struct Caso {
        const char* nombre;
        Columna columna;
        std::optional<double> pu;
    } casos[] = {
        {"un estrato", {10, 0, 10, 0, 4, {-2}, {}, {a}}, 1.88},  // (4·2.0 + 6·1.8)/10
        // 0.5 mm under the base still counts as at the base: (-0.0005·2.0 + 10.0005·1.8)/10.
        {"agua apenas bajo la base", {10, 0, 10, 0, -0.0005, {-2}, {}, {a}}, 1.79999},
        // A boundary 0.5 mm above the base holds it: stratum 1 only, moist.
        {"frontera apenas sobre la base", {10, 0, 10, 0, 0, {0.0005, -5}, {}, {arriba, abajo}, false}, 1.6},
        // Boundary 1 above the ground: stratum 2 starts at the ground.
        {"estrato sobre el terreno", {10, 0, 10, 0, 0, {12, -5}, {}, {arriba, abajo}, false}, 1.8},
        {"agua sobre el terreno", {10, 0, 10, 0, 12, {-2}, {}, {a}}, 2.0},
        // Two strata (down to 6 and -3), base at 0: water at 8: (2·1.9 + 2·1.6 + 6·2.1)/10;
        // at 4: (4·1.6 + 4·2.1 + 2·1.8)/10; without water: (4·1.6 + 6·1.8)/10.
        {"dos estratos, agua en 8", {10, 0, 10, 0, 8, {6, -3}, {}, {arriba, abajo}}, 1.96},
        {"dos estratos, agua en 4", {10, 0, 10, 0, 4, {6, -3}, {}, {arriba, abajo}}, 1.84},
        {"dos estratos sin freático", {10, 0, 10, 0, 0, {6, -3}, {}, {arriba, abajo}, false}, 1.72},
        {"base bajo todos los estratos", {10, 0, 10, 0, 0, {6, 1}, {}, {arriba, abajo}, false}, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m;
        EstadoForm1 f;
        Preparar(m, f, c.columna);
        // The slice 1 m wide on a level base, the water at its level at both boundaries.
        Llenar(f.XBordeDovela, {1, 0});
        Llenar(f.YFallaBordeDovela, {c.columna.yo, c.columna.yo});
        Llenar(f.YFreáticoBordeDovela, {f.YFreáticoDovela(1), f.YFreáticoDovela(1)});
        InteracciónGuionada ui;
        if (!c.pu) ui.EsperarMensaje(mensajes::dovelas::MensajeSinEstratoBase(1));
        ASSERT_EQ(EstimaciónPresionesDePoros(m, f, ui), c.pu.has_value());
        if (c.pu) {
            EXPECT_NEAR(m.PesoUnitarioDovela(1), *c.pu, 1e-12);
        }
    }
}

TEST(PresionesPoros, ContestarNoVariasVecesConservaLasPresiones) {
    Module1 m;
    EstadoForm1 f;
    Relleno(m, f);
    const double u = 2 + ExcesoRelleno;
    {
        InteracciónGuionada ui;  // nothing exists yet: no question
        ASSERT_TRUE(Pasos4a6(m, f, ui));
        EsperarArreglo(m.PresiónPorosDovela, {u, u}, "primera estimación");
        // Water 2 m above the base and the same excess at every boundary: no gradient.
        EsperarArreglo(f.GradientePresiónPorosDovela, {0, 0}, "G");
        // (2·2.1 + 1·2.0)/3 in the fill.
        EsperarArreglo(m.PesoUnitarioDovela, {6.2 / 3, 6.2 / 3}, "PesoUnitarioDovela");
    }
    for (int vez = 1; vez <= 2; ++vez) {
        InteracciónGuionada ui;
        ui.EsperarPregunta(Pregunta, false);
        ASSERT_TRUE(Pasos4a6(m, f, ui));
        EsperarArreglo(m.PresiónPorosDovela, {u, u}, "No");
        EXPECT_EQ(m.ExistenPresionesDePoros, Verdadero);
    }
    {
        InteracciónGuionada ui;
        ui.EsperarPregunta(Pregunta, true);
        ASSERT_TRUE(Pasos4a6(m, f, ui));
        EsperarArreglo(m.PresiónPorosDovela, {u, u}, "Sí");
    }
    // A pressure typed by the user (the total that the user saw) is kept as typed.
    m.PresiónPorosDovela(1) = 7.5;
    for (int vez = 1; vez <= 2; ++vez) {
        InteracciónGuionada ui;
        ui.EsperarPregunta(Pregunta, false);
        ASSERT_TRUE(Pasos4a6(m, f, ui));
        EsperarArreglo(m.PresiónPorosDovela, {7.5, u}, "No tras editar");
    }
}

TEST(PresionesPoros, OtrasDovelasNoOfrecenConservar) {
    Module1 m;
    EstadoForm1 f;
    Relleno(m, f);
    InteracciónGuionada ui;
    ASSERT_TRUE(Pasos4a6(m, f, ui));
    ui.EsperarPregunta(Pregunta, false);
    ASSERT_TRUE(Pasos4a6(m, f, ui));
    ASSERT_EQ(m.ExistenPresionesDePoros, Verdadero);
    // New boundaries: the pressures of the old slices mean nothing for them; no question.
    m.PresiónPorosDovela(1) = 99;
    Dovelas(m, f, {10, 4, 0}, [](double) { return 7.0; });
    ASSERT_TRUE(Pasos4a6(m, f, ui));
    const double u = 2 + ExcesoRelleno;
    EsperarArreglo(m.PresiónPorosDovela, {u, u}, "nuevas dovelas");
}

TEST(PresionesPoros, PresionesLeídasDeUnArchivo) {
    Module1 m;
    EstadoForm1 f;
    Relleno(m, f);
    // What a project file restores: the slices and their total pressures, one edited by hand.
    const double u = 2 + ExcesoRelleno;
    m.PresiónPorosDovela.ReDim(2);
    m.PresiónPorosDovela(1) = u;
    m.PresiónPorosDovela(2) = 5;
    AnotarDovelasDePresiones(m, f);  // as the preparation does before its first run
    for (int vez = 1; vez <= 2; ++vez) {
        InteracciónGuionada ui;
        ui.EsperarPregunta(Pregunta, false);
        ASSERT_TRUE(Pasos4a6(m, f, ui));
        EsperarArreglo(m.PresiónPorosDovela, {u, 5}, "No");
    }
}

TEST(PresionesPoros, UnaNuevaCorridaNoDejaValoresAnteriores) {
    Module1 m;
    EstadoForm1 f;
    DeslizamientoPlano(m, f);
    InteracciónGuionada ui;
    ASSERT_TRUE(Pasos4a6(m, f, ui));
    // Without the water table and with two slices: dry, moist, nothing kept.
    m.NúmeroPuntosFreático = 0;
    Dovelas(m, f, {30, 20, 10}, [](double x) { return 0.5 * (x - 10); });
    ASSERT_TRUE(Pasos4a6(m, f, ui));
    EsperarArreglo(m.PresiónPorosDovela, {0, 0}, "PresiónPorosDovela");
    EsperarArreglo(f.GradientePresiónPorosDovela, {0, 0}, "GradientePresiónPorosDovela");
    EsperarArreglo(m.AlturaAguaSobreTalud, {0, 0}, "AlturaAguaSobreTalud");
    EsperarArreglo(m.PesoUnitarioDovela, {1.8, 1.8}, "PesoUnitarioDovela");
}

TEST(PresionesPoros, UnaDovelaDeAlturaNulaTomaElPesoUnitarioDeSuBase) {
    // Where the failure surface touches the ground at a slice centre the slice has no height
    // and weighs nothing; its unit weight is that of the soil at its base, moist above the
    // water and saturated under it, as for a slice that grows thin.
    Module1 m;
    EstadoForm1 f;
    DeslizamientoPlano(m, f);
    InteracciónGuionada ui;
    ASSERT_TRUE(CalcularCotasTerrenoYFreático(m, f, ui) && AsignarPropiedadesBaseDovelas(m, f, ui));
    m.OrdenadaCentroDovela(1) = m.OrdenadaTaludDovela(1);  // 10, water at 8.25 below it
    m.OrdenadaCentroDovela(3) = m.OrdenadaTaludDovela(3);  // 7.5, water raised to 8 above it
    f.YFreáticoDovela(3) = 8;
    ASSERT_TRUE(EstimaciónPresionesDePoros(m, f, ui));
    EsperarArreglo(m.PesoUnitarioDovela, {1.8, 6.85 / 3.75, 2.0, 1.88}, "PesoUnitarioDovela");
    EsperarArreglo(m.PresiónPorosDovela, {0, 0.5, 0.5, 0.5}, "PresiónPorosDovela");
    EsperarArreglo(m.AlturaAguaSobreTalud, {0, 0, 0.5, 0}, "AlturaAguaSobreTalud");
}

TEST(PresionesPoros, DatosQueNoPermitenCalcular) {
    struct Caso {
        const char* nombre;
        std::function<void(Module1&, EstadoForm1&)> cambio;
        std::string mensaje;
    } casos[] = {
        {"sin peso saturado", [](Module1& m, EstadoForm1&) { m.PesoUnitarioSaturado.Borrar(); },
         mensajes::dovelas::MensajeSinCaracterísticas},
        {"sin tiempos de construcción", [](Module1& m, EstadoForm1&) { m.TiempoDeConstrucción.Borrar(); },
         mensajes::dovelas::MensajeSinCaracterísticas},
        {"base fuera de los estratos", [](Module1&, EstadoForm1& f) { f.YEstratoDovela(1, 3) = 5; },
         mensajes::dovelas::MensajeSinEstratoBase(3)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m;
        EstadoForm1 f;
        DeslizamientoPlano(m, f);
        InteracciónGuionada ui;
        ASSERT_TRUE(CalcularCotasTerrenoYFreático(m, f, ui) && AsignarPropiedadesBaseDovelas(m, f, ui));
        c.cambio(m, f);
        ui.EsperarMensaje(c.mensaje);
        EXPECT_FALSE(EstimaciónPresionesDePoros(m, f, ui));
        EXPECT_EQ(f.PresionesPorosEstimadas, Falso);
        EXPECT_FALSE(m.PresiónPorosDovela.Dimensionado());
        EXPECT_FALSE(m.PesoUnitarioDovela.Dimensionado());
        EXPECT_FALSE(f.GradientePresiónPorosDovela.Dimensionado());
    }
}

// The construction pore pressures of a consolidating fill do not depend on where the section is
// drawn, the crest below y = 0 included; without a fill a consolidating stratum has none.
TEST(PresionesPoros, LaCotaDeLaSecciónNoCambiaLasPresionesDeConstrucción) {
    for (const Entero tipo : {1, 2}) {
        SCOPED_TRACE(tipo == 1 ? "relleno" : "natural");
        std::vector<double> u0, G0;
        for (const double dy : {0.0, -10.0, -37.5, 100.0}) {
            SCOPED_TRACE(dy);
            Module1 m;
            EstadoForm1 f;
            // The planar slide of the fixtures, its one stratum a fill 15 m high on y = -5
            // (B 0.5, Cv 0.001 cm2/s, built in 12 months), moved up by dy.
            SecciónDePrueba(m, f)
                .Talud({{40, 10 + dy}, {20, 10 + dy}, {10, dy}, {0, dy}})
                .Dovelas({30, 25, 20, 15, 10}, [dy](double x) { return 0.5 * (x - 10) + dy; })
                .Freático({{40, 12 + dy}, {15, 4.5 + dy}, {10, dy - 1}, {0, dy - 1}})
                .Estratos({{{40, dy - 5}, {0, dy - 5}}})
                .Suelos({{2, 30, 1.8, 2.0, tipo, 0.5, 0.001, 12}});
            InteracciónGuionada ui;
            ASSERT_TRUE(Pasos4a6(m, f, ui));
            std::vector<double> u, G;
            for (int i = 1; i <= 4; ++i) u.push_back(m.PresiónPorosDovela(i)), G.push_back(f.GradientePresiónPorosDovela(i));
            if (dy == 0) {
                u0 = u, G0 = G;
                // Slice 2, at the crest, base 6.25, water 6.75: S = 3.75·1.8 = 6.75; te = (10 - 6.25)·12/15
                // = 3; Tv = 131.4·0.001·3/3.75² = 0.028032, U = 100·√(4·Tv/3.1415) = 18.8924597607;
                // E = 0.5·6.75·(1 - U/100); slice 1 is dry.
                EXPECT_NEAR(u[1], 0.5 + (tipo == 1 ? 2.7373794830752587 : 0), 1e-9);
                EXPECT_EQ(u[0], 0);
                continue;
            }
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_NEAR(u[i], u0[i], 1e-9) << i + 1;
                EXPECT_NEAR(G[i], G0[i], 1e-9) << i + 1;
            }
        }
    }
}
