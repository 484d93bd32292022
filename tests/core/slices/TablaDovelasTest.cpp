#include "slices/TablaDovelas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "../methods/DovelasManuales.h"
#include "TablaDePrueba.h"
#include "slices/Mensajes.h"

namespace pendix {
namespace {

using prueba::ConstruirTablaDovelas;
using prueba::Cuña;
using prueba::Preparar;

TEST(TablaDovelas, LeeCadaDovelaYLaSección) {
    // The wedge of y = x/2 under y = min(x, 10): slice 2 spans 15..10, centre 12.5, base at
    // 6.25, ground at 10, unit weight 2; a point load on the boundary 10 is shared by slices
    // 2 and 3, one at the outer end 20 belongs wholly to slice 1.
    prueba::SecciónManual s = Cuña();
    s.kh = 0.1;
    s.puntuales = {{10, 10, 1, -2}, {20, 10, 0, -1}};
    Module1 m;
    EstadoForm1 f;
    Preparar(s, m, f);
    const auto r = ConstruirTablaDovelas(m, f, LecturaDovelas::Fellenius);
    ASSERT_TRUE(std::holds_alternative<TablaDovelas>(r)) << std::get<std::string>(r);
    const TablaDovelas& t = std::get<TablaDovelas>(r);
    ASSERT_EQ(t.Dovelas(), 4);
    const Dovela& d = t(2);
    EXPECT_EQ(d.xDerecha, 15);
    EXPECT_EQ(d.xIzquierda, 10);
    EXPECT_EQ(d.ancho, 5);
    EXPECT_EQ(d.xo, 12.5);
    EXPECT_EQ(d.yo, 6.25);
    EXPECT_EQ(d.yt, 10);
    EXPECT_EQ(d.yFallaDerecha, 7.5);
    EXPECT_EQ(d.yFallaIzquierda, 5);
    EXPECT_EQ(d.pendienteBase, 0.5);
    EXPECT_EQ(d.pendienteTerreno, 0);
    EXPECT_DOUBLE_EQ(d.PesoPorAncho(), (10 - 6.25) * 2);
    EXPECT_EQ(t.superficie, Superficie::Compuesta);
    EXPECT_EQ(t.sentido, 1);
    EXPECT_EQ(t.kh, 0.1);
    EXPECT_EQ(t.FracciónCargaPuntual(2, 10), 0.5);
    EXPECT_EQ(t.FracciónCargaPuntual(3, 10), 0.5);
    EXPECT_EQ(t.FracciónCargaPuntual(1, 20), 1);
    EXPECT_EQ(t.FracciónCargaPuntual(2, 20), 0);
    EXPECT_TRUE(t.HayCargasExternas());
    // The gradient of the pore pressure is read by the variational method only.
    EXPECT_TRUE(std::isnan(d.gradienteU));
}

// A value some readers do without is read where its array reaches and is NaN past its end; an
// array of boundaries gives slice i its elements i and i + 1, one of (stratum, slice) its row 1.
TEST(TablaDovelas, LosValoresQuePuedenFaltarLleganHastaDondeLlegaSuArreglo) {
    Module1 m;
    EstadoForm1 f;
    Preparar(Cuña(), m, f);  // four slices, boundaries 1..5
    f.YTerrenoBordeDovela.ReDim(3);
    for (int b = 1; b <= 3; ++b) f.YTerrenoBordeDovela(b) = 100 + b;
    f.YEstratoDovela.ReDim(2, 2);
    for (int i = 1; i <= 2; ++i) {
        f.YEstratoDovela(1, i) = 50 + i;
        f.YEstratoDovela(2, i) = 70 + i;
    }
    m.CompresiónSimpleDovela.ReDim(4);
    for (int i = 1; i <= 4; ++i) m.CompresiónSimpleDovela(i) = 10 * i;
    const auto r = ConstruirTablaDovelas(m, f, LecturaDovelas::Bishop);
    ASSERT_TRUE(std::holds_alternative<TablaDovelas>(r)) << std::get<std::string>(r);
    const TablaDovelas& t = std::get<TablaDovelas>(r);
    ASSERT_EQ(t.Dovelas(), 4);
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Esperado {
        double terrenoDerecha, terrenoIzquierda, estrato1, σci;
    } esperado[] = {{101, 102, 51, 10}, {102, 103, 52, 20}, {103, NaN, NaN, 30}, {NaN, NaN, NaN, 40}};
    auto igual = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (int i = 1; i <= 4; ++i) {
        const Esperado& e = esperado[i - 1];
        EXPECT_PRED2(igual, t(i).yTerrenoDerecha, e.terrenoDerecha) << i;
        EXPECT_PRED2(igual, t(i).yTerrenoIzquierda, e.terrenoIzquierda) << i;
        EXPECT_PRED2(igual, t(i).yEstrato1, e.estrato1) << i;
        EXPECT_PRED2(igual, t(i).σci, e.σci) << i;
        EXPECT_TRUE(std::isnan(t(i).mHB)) << i;  // erased
    }
}

// Bit for bit, so that the values a reader does not need (NaN) compare too.
bool MismaDovela(const Dovela& a, const Dovela& b) { return std::memcmp(&a, &b, sizeof(Dovela)) == 0; }

TEST(TablaDovelas, ReconstruidaEnSuLugarComoUnaNueva) {
    // One table rebuilt for sections of 4, 3 and 4 slices, with loads and then without: each
    // time it must hold what a new table holds, nothing left from the section before.
    prueba::SecciónManual conCargas = Cuña();
    conCargas.uniformes = {{12, 18, 0.5, -3}};
    conCargas.puntuales = {{10, 10, 1, -2}};
    TablaDovelas t;
    for (const prueba::SecciónManual& s : {conCargas, prueba::Círculo(), Cuña()}) {
        Module1 m;
        EstadoForm1 f;
        Preparar(s, m, f);
        std::string rechazo;
        ASSERT_TRUE(ReconstruirTablaDovelas(t, m, f, LecturaDovelas::Bishop, rechazo)) << rechazo;
        const auto r = ConstruirTablaDovelas(m, f, LecturaDovelas::Bishop);
        ASSERT_TRUE(std::holds_alternative<TablaDovelas>(r));
        const TablaDovelas& nueva = std::get<TablaDovelas>(r);
        ASSERT_EQ(t.Dovelas(), nueva.Dovelas());
        for (int i = 1; i <= t.Dovelas(); ++i) EXPECT_TRUE(MismaDovela(t(i), nueva(i))) << "dovela " << i;
        EXPECT_EQ(t.superficie, nueva.superficie);
        EXPECT_EQ(t.radio, nueva.radio);
        EXPECT_EQ(t.uniformes.size(), s.uniformes.size());
        EXPECT_EQ(t.puntuales.size(), s.puntuales.size());
        EXPECT_EQ(t.HayCargasExternas(), nueva.HayCargasExternas());
    }
    // A refusal names the slice as the new table's does.
    Module1 m;
    EstadoForm1 f;
    Preparar(Cuña(), m, f);
    m.AnchoDovela(2) = 0;
    std::string rechazo;
    EXPECT_FALSE(ReconstruirTablaDovelas(t, m, f, LecturaDovelas::Bishop, rechazo));
    EXPECT_EQ(rechazo, "La dovela 2 tiene ancho nulo.");
}

// Slice i's friction angle, with its tangent.
void Fricción(Module1& m, int i, double grados) {
    m.FricciónDovela(i) = grados;
    m.TangenteFricciónDovela(i) = std::tan(4 * std::atan(1.0) * grados / 180);
}

TEST(TablaDovelas, AceptaLaResistenciaEnLosBordesDeSuIntervalo) {
    Module1 m;
    EstadoForm1 f;
    Preparar(Cuña(), m, f);
    f.GradientePresiónPorosDovela.ReDim(4);
    m.CohesiónDovela(1) = 0;
    Fricción(m, 1, 0);
    Fricción(m, 2, 89.9);
    for (LecturaDovelas l : {LecturaDovelas::Fellenius, LecturaDovelas::Bishop, LecturaDovelas::Variacional,
                             LecturaDovelas::Janbu})
        EXPECT_TRUE(std::holds_alternative<TablaDovelas>(ConstruirTablaDovelas(m, f, l)));
    // The variational method for rock reads the Hoek-Brown parameters, not these.
    m.CohesiónDovela(3) = -1;
    Fricción(m, 4, 120);
    EXPECT_TRUE(std::holds_alternative<TablaDovelas>(ConstruirTablaDovelas(m, f, LecturaDovelas::VariacionalRoca)));
}

struct CasoRechazo {
    const char* nombre;
    LecturaDovelas lectura;
    std::function<void(Module1&, EstadoForm1&)> dañar;
    std::string mensaje;
};

class TablaDovelasRechaza : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(TablaDovelasRechaza, ConElMensajeQueNombraLaDovela) {
    const CasoRechazo& c = GetParam();
    Module1 m;
    EstadoForm1 f;
    Preparar(Cuña(), m, f);
    f.GradientePresiónPorosDovela.ReDim(4);
    c.dañar(m, f);
    const auto r = ConstruirTablaDovelas(m, f, c.lectura);
    ASSERT_TRUE(std::holds_alternative<std::string>(r));
    EXPECT_EQ(std::get<std::string>(r), c.mensaje);
}

const double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Casos, TablaDovelasRechaza,
    ::testing::Values(
        CasoRechazo{"SinDovelas", LecturaDovelas::Bishop, [](Module1& m, EstadoForm1&) { m.NúmeroLíneasDovelas = 1; },
                    mensajes::dovelas::SinDovelas},
        CasoRechazo{"PesoCorto", LecturaDovelas::Bishop,
                    [](Module1& m, EstadoForm1&) { m.PesoUnitarioDovela.ReDimPreserve(2); },
                    mensajes::dovelas::FaltanDatos(3)},
        CasoRechazo{"BordesBorrados", LecturaDovelas::Fellenius,
                    [](Module1&, EstadoForm1& f) { f.XBordeDovela.Borrar(); }, mensajes::dovelas::FaltanDatos(1)},
        CasoRechazo{"GradienteParaElVariacional", LecturaDovelas::Variacional,
                    [](Module1&, EstadoForm1& f) { f.GradientePresiónPorosDovela.ReDimPreserve(3); },
                    mensajes::dovelas::FaltanDatos(4)},
        // Slice by slice: what is wrong with a slice before the first one some array lacks is
        // said first, and nothing after it.
        CasoRechazo{"AnchoNuloAntesDeLaQueFalta", LecturaDovelas::Bishop,
                    [](Module1& m, EstadoForm1&) {
                        m.PesoUnitarioDovela.ReDimPreserve(2);
                        m.AnchoDovela(2) = 0;
                    },
                    "La dovela 2 tiene ancho nulo."},
        CasoRechazo{"AnchoNuloDespuésDeLaQueFalta", LecturaDovelas::Bishop,
                    [](Module1& m, EstadoForm1&) {
                        m.PesoUnitarioDovela.ReDimPreserve(2);
                        m.AnchoDovela(4) = 0;
                    },
                    mensajes::dovelas::FaltanDatos(3)},
        CasoRechazo{"AnchoNulo", LecturaDovelas::Fellenius, [](Module1& m, EstadoForm1&) { m.AnchoDovela(2) = 0; },
                    "La dovela 2 tiene ancho nulo."},
        CasoRechazo{"AnchoNegativo", LecturaDovelas::Bishop, [](Module1& m, EstadoForm1&) { m.AnchoDovela(4) = -1; },
                    "La dovela 4 tiene ancho nulo."},
        CasoRechazo{"CohesiónNoFinita", LecturaDovelas::Bishop,
                    [](Module1& m, EstadoForm1&) { m.CohesiónDovela(3) = NaN; }, mensajes::dovelas::NoFinita(3)},
        CasoRechazo{"PendienteInfinita", LecturaDovelas::Fellenius,
                    [](Module1&, EstadoForm1& f) { f.PendienteTerrenoDovela(1) = 1 / 0.0; },
                    mensajes::dovelas::NoFinita(1)},
        // A slice's own strength, as a file, the per-slice edit or the instantaneous parameters
        // leave it (angle and tangent together, as the commands recompute the tangent).
        CasoRechazo{"CohesiónNegativa", LecturaDovelas::Bishop, [](Module1& m, EstadoForm1&) { m.CohesiónDovela(3) = -1; },
                    mensajes::datos::CohesiónNegativaDovela(3)},
        CasoRechazo{"FricciónNegativa", LecturaDovelas::Janbu,
                    [](Module1& m, EstadoForm1&) { Fricción(m, 2, -1); }, mensajes::datos::FricciónFueraDeRangoDovela(2)},
        CasoRechazo{"FricciónDe90", LecturaDovelas::Variacional,
                    [](Module1& m, EstadoForm1&) { Fricción(m, 4, 90); }, mensajes::datos::FricciónFueraDeRangoDovela(4)},
        CasoRechazo{"FricciónDe120", LecturaDovelas::Fellenius,
                    [](Module1& m, EstadoForm1&) { Fricción(m, 1, 120); }, mensajes::datos::FricciónFueraDeRangoDovela(1)},
        CasoRechazo{"TangenteNegativaSinÁngulo", LecturaDovelas::Bishop,
                    [](Module1& m, EstadoForm1&) {
                        m.FricciónDovela.Borrar();
                        m.TangenteFricciónDovela(2) = -0.1;
                    },
                    mensajes::datos::FricciónFueraDeRangoDovela(2)}),
    [](const ::testing::TestParamInfo<CasoRechazo>& i) { return prueba::NombreDeCaso(i.param.nombre); });

}  // namespace
}  // namespace pendix
