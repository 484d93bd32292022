#include "methods/Bishop.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <functional>
#include <vector>

#include "ComandosPorNombre.h"
#include "DovelasManuales.h"
#include "InteraccionGuionada.h"
#include "methods/Mensajes.h"
#include "slices/Mensajes.h"
#include "slices/Preparacion.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

namespace msj = mensajes::métodos;

SecciónManual CírculoSinFricción() {
    SecciónManual s = Círculo();
    s.cohesión = 3;
    s.fricción = 0;
    return s;
}

// The factor of safety of a command that ends with its final message on the slices of `s`.
double FactorDelComando(const SecciónManual& s, Desenlace (*comando)(Module1&, EstadoForm1&, Interacción&),
                        const char* mensajeFinal) {
    Module1 m;
    EstadoForm1 f;
    Preparar(s, m, f);
    InteracciónGuionada ui;
    ConservandoLasDovelas(ui).EsperarMensaje(mensajeFinal);
    EXPECT_EQ(comando(m, f, ui), Desenlace::Resultado);
    return f.FactorSeguridadActual;
}

double BishopDe(const SecciónManual& s) { return FactorDelComando(s, &MétodoBishop, msj::FinalBishop); }

}  // namespace

TEST(Bishop, SinFricciónIgualAFellenius) {
    // With φ = 0 the normal force does not enter the resistance: both methods give
    // R·Σ(c·dx/cosα)/Σ(W·R·sinα) = 475/336 (worked out in the Fellenius test of this circle).
    const double bishop = BishopDe(CírculoSinFricción());
    EXPECT_NEAR(bishop, FactorDelComando(CírculoSinFricción(), &MétodoFellenius, msj::FinalFellenius), 1e-9);
    EXPECT_NEAR(bishop, 475.0 / 336.0, 1e-12);
}

TEST(Bishop, ElHistorialEsElDelCírculoCalculado) {
    // Without a radius search the command evaluates one circle: its factor of safety is the
    // whole history, whatever an earlier calculation left there.
    Module1 m;
    EstadoForm1 f;
    Preparar(Círculo(), m, f);
    m.NúmeroDeIteración = 2;
    m.FactorDeSeguridad.ReDim(2);
    m.FactorDeSeguridad(2) = 1.25;
    InteracciónGuionada ui;
    ConservandoLasDovelas(ui).EsperarMensaje(msj::FinalBishop);
    ASSERT_EQ(MétodoBishop(m, f, ui), Desenlace::Resultado);
    EXPECT_EQ(m.NúmeroDeIteración, 1);
    EXPECT_EQ(m.FactorDeSeguridad.UBound(), 1);
    EXPECT_EQ(m.FactorDeSeguridad(1), f.FactorSeguridadActual);
}

TEST(Bishop, UnNoALaPreguntaDelEsfuerzoEfectivoDetieneSinTocarElHistorial) {
    Module1 m;
    EstadoForm1 f;
    Preparar(Círculo(), m, f);
    // Slice 3 (α = 0, W = 40, dx = 10): N = W = 40 < u·dx = 5·10 + 10. Slice 2 (sinα = 0.6,
    // W = 24, dx = 2): u·dx/cosα = 15·2/0.8 = 37.5, more than the N ≈ 31 of F near 1.
    m.PresiónPorosDovela(2) = 15;
    m.PresiónPorosDovela(3) = 5;
    m.NúmeroDeIteración = 1;
    m.FactorDeSeguridad.ReDim(1);
    m.FactorDeSeguridad(1) = 1.7;
    f.FactorSeguridadActual = 1.7;
    InteracciónGuionada ui;
    ConservandoLasDovelas(ui).EsperarPregunta(msj::PreguntaEsfuerzoEfectivo, false);
    EXPECT_EQ(MétodoBishop(m, f, ui), Desenlace::Abandonado);
    EXPECT_EQ(f.FactorSeguridadActual, 1.7);
    EXPECT_EQ(m.NúmeroDeIteración, 1);
    EXPECT_EQ(m.FactorDeSeguridad.UBound(), 1);
}

TEST(Bishop, UnSíNoVuelveAPreguntarEnElMismoCálculo) {
    Module1 m;
    EstadoForm1 f;
    Preparar(Círculo(), m, f);
    m.PresiónPorosDovela(2) = 15;
    m.PresiónPorosDovela(3) = 5;
    InteracciónGuionada ui;
    // Two slices fail the check on every pass; the question comes once per calculation.
    ConservandoLasDovelas(ui).EsperarPregunta(msj::PreguntaEsfuerzoEfectivo, true).EsperarMensaje(msj::FinalBishop);
    EXPECT_EQ(MétodoBishop(m, f, ui), Desenlace::Resultado);
    EXPECT_EQ(ui.Pendientes(), 0u);
    // A new calculation asks again.
    ui.EsperarPregunta(msj::PreguntaDesembalseRápido, false)
        .EsperarPregunta(msj::PreguntaRecalcular, true)
        .EsperarPregunta(mensajes::dovelas::PreguntaPrimeraVez, false)
        .EsperarPregunta(msj::PreguntaEsfuerzoEfectivo, true)
        .EsperarMensaje(msj::FinalBishop);
    EXPECT_EQ(MétodoBishop(m, f, ui), Desenlace::Resultado);
}

TEST(Bishop, TrigonometríaDeLaBaseSinFuncionesTrigonométricas) {
    // Hand values: the circle's centres 8, 6 and 0 lie at sines 0.8, 0.6 and 0 of radius 10
    // (cosines 0.6, 0.8, 1); the wedge's base has slope 1/2, so sin = 1/√5, cos = 2/√5. A
    // mirrored section has the same angles in its own sense of calculation. Each also agrees
    // with sin, cos and tan of the angle CalcularÁngulosBase gives.
    struct Caso {
        const char* nombre;
        SecciónManual sección;
        std::vector<std::array<double, 3>> esperado;  // sin, cos, tan of slices 1..n
    };
    const double s5 = 1 / std::sqrt(5.0), c5 = 2 / std::sqrt(5.0);
    const std::vector<Caso> casos = {
        {"círculo", Círculo(), {{0.8, 0.6, 4.0 / 3}, {0.6, 0.8, 0.75}, {0, 1, 0}}},
        // Numbered from the other end, the same angles in the sense of calculation.
        {"círculo reflejado", Reflejada(Círculo(), 0), {{0, 1, 0}, {0.6, 0.8, 0.75}, {0.8, 0.6, 4.0 / 3}}},
        {"cuña", Cuña(), {{s5, c5, 0.5}, {s5, c5, 0.5}, {s5, c5, 0.5}, {s5, c5, 0.5}}},
        {"cuña reflejada", Reflejada(Cuña(), 0), {{s5, c5, 0.5}, {s5, c5, 0.5}, {s5, c5, 0.5}, {s5, c5, 0.5}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Module1 m;
        EstadoForm1 f;
        Preparar(c.sección, m, f);
        InteracciónGuionada ui;
        TablaDovelas tabla;
        const TablaDovelas* t = TablaParaMétodo(m, f, ui, LecturaDovelas::Bishop, tabla);
        ASSERT_TRUE(t);
        std::vector<double> ángulo;
        ASSERT_FALSE(CalcularÁngulosBase(*t, ui, ángulo).has_value());
        ASSERT_EQ(t->Dovelas(), static_cast<int>(c.esperado.size()));
        for (int i = 1; i <= t->Dovelas(); ++i) {
            const auto [seno, coseno, tangente] = TrigonometríaDeLaBase(*t, i);
            const std::array<double, 3>& e = c.esperado[static_cast<std::size_t>(i - 1)];
            EXPECT_NEAR(seno, e[0], 1e-15) << i;
            EXPECT_NEAR(coseno, e[1], 1e-15) << i;
            EXPECT_NEAR(tangente, e[2], 1e-15) << i;
            const double a = ángulo[static_cast<std::size_t>(i)];
            EXPECT_NEAR(seno, std::sin(a), 1e-15) << i;
            EXPECT_NEAR(coseno, std::cos(a), 1e-15) << i;
            EXPECT_NEAR(tangente, std::tan(a), 1e-15) << i;
        }
    }
}

TEST(Bishop, UnaFuerzaNormalNoFinitaNombraSuDovelaYNoTocaElHistorial) {
    // A unit weight so large that slice 2's weight overflows: slice 1 computes, slice 2 is the
    // one named, whatever slice the pass met first.
    Module1 m;
    EstadoForm1 f;
    Preparar(Círculo(), m, f);
    m.PesoUnitarioDovela(2) = 1e308;
    m.NúmeroDeIteración = 1;
    m.FactorDeSeguridad.ReDim(1);
    m.FactorDeSeguridad(1) = 1.7;
    InteracciónGuionada ui;
    ConservandoLasDovelas(ui).EsperarMensaje(msj::FuerzaNormalIndefinida(2));
    EXPECT_EQ(MétodoBishop(m, f, ui), Desenlace::Fallido);
    EXPECT_EQ(ui.Pendientes(), 0u);
    EXPECT_EQ(m.NúmeroDeIteración, 1);
    EXPECT_EQ(m.FactorDeSeguridad.UBound(), 1);
}

// Data the iteration cannot compute with: each refused with a message naming the fault and
// the history left as it was.
struct CasoNoCalculable {
    const char* nombre;
    std::function<void(Module1&, EstadoForm1&)> preparar;
    std::string mensaje;
    friend void PrintTo(const CasoNoCalculable& c, std::ostream* os) { *os << c.nombre; }
};

class BishopNoCalculable : public ::testing::TestWithParam<CasoNoCalculable> {};

TEST_P(BishopNoCalculable, RechazaConSuMensaje) {
    const CasoNoCalculable& caso = GetParam();
    Module1 m;
    EstadoForm1 f;
    Preparar(Círculo(), m, f);
    caso.preparar(m, f);
    m.NúmeroDeIteración = 1;
    m.FactorDeSeguridad.ReDim(1);
    m.FactorDeSeguridad(1) = 1.7;
    InteracciónGuionada ui;
    ConservandoLasDovelas(ui).EsperarMensaje(caso.mensaje);
    EXPECT_EQ(MétodoBishop(m, f, ui), Desenlace::Fallido);
    EXPECT_EQ(m.NúmeroDeIteración, 1);
    EXPECT_EQ(m.FactorDeSeguridad.UBound(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BishopNoCalculable,
    ::testing::Values(
        CasoNoCalculable{"SinUniones", [](Module1& m, EstadoForm1&) { m.NúmeroUniones = 0; }, mensajes::métodos::SinUniones},
        CasoNoCalculable{"SinDovelas", [](Module1& m, EstadoForm1&) { m.NúmeroLíneasDovelas = 1; },
                         mensajes::dovelas::SinDovelas},
        CasoNoCalculable{"AnchoNulo", [](Module1& m, EstadoForm1&) { m.AnchoDovela(2) = 0; },
                         "La dovela 2 tiene ancho nulo."},
        CasoNoCalculable{"FaltaUnDato", [](Module1& m, EstadoForm1&) { m.PesoUnitarioDovela.ReDimPreserve(2); },
                         mensajes::dovelas::FaltanDatos(3)},
        CasoNoCalculable{"RadioNulo", [](Module1& m, EstadoForm1&) { m.RadioCírculoFalla = 0; },
                         mensajes::métodos::RadioNoPositivo},
        // Slice 1's centre (x = 8) lies at the radius from a centre at x = -2.
        CasoNoCalculable{"FueraDelCírculo", [](Module1& m, EstadoForm1&) { m.AbscisaCentroCírculo = -2; },
                         mensajes::métodos::FueraDelCírculo(1)},
        CasoNoCalculable{"FSInicialNulo", [](Module1& m, EstadoForm1&) { m.FSInicial = 0; },
                         mensajes::métodos::FSInicialNoPositivo},
        // Every base horizontal (centres under the circle centre): nothing drives the mass.
        CasoNoCalculable{"SinMomentoMotor",
                         [](Module1& m, EstadoForm1&) {
                             for (int i = 1; i <= 3; ++i) m.AbscisaCentroDovela(i) = 0;
                         },
                         mensajes::métodos::MomentoMotorNulo},
        // A centre at x = 9.5 (radius 10) puts every slice on the toe side: the weights turn
        // the mass the other way and the quotient is negative (no friction, so that no base
        // trips the questions on the way).
        CasoNoCalculable{"FactorNegativo",
                         [](Module1& m, EstadoForm1&) {
                             m.AbscisaCentroCírculo = 9.5;
                             for (int i = 1; i <= 3; ++i) m.TangenteFricciónDovela(i) = 0;
                         },
                         mensajes::métodos::FactorNoPositivo("Bishop")}),
    [](const ::testing::TestParamInfo<CasoNoCalculable>& i) { return NombreDeCaso(i.param.nombre); });

namespace {

// Two slices on the circle of radius 10, φ = 20°, c = 0: one at sinα = 0.85 (W = 36.5), one at
// the toe with sinα = -0.94 (W = 5.4), iterated from the start value fs.
void DosDovelasDelCírculo(Module1& m, EstadoForm1& f, double fs = 1.5) {
    SecciónManual s = Círculo();
    s.fsInicial = fs;
    Preparar(s, m, f);
    m.NúmeroLíneasDovelas = 3;
    const double x[] = {0, 8.5, -9.4}, altura[] = {0, 18.25, 2.7};
    for (int i = 1; i <= 2; ++i) {
        m.AbscisaCentroDovela(i) = x[i];
        m.AnchoDovela(i) = 2;
        m.OrdenadaCentroDovela(i) = 0;
        m.OrdenadaTaludDovela(i) = altura[i];
        m.PesoUnitarioDovela(i) = 1;
        m.CohesiónDovela(i) = 0;
        m.TangenteFricciónDovela(i) = std::tan(20 * std::atan(1.0) / 45);
        f.YFreáticoDovela(i) = 0;
    }
}

}  // namespace

TEST(Bishop, SinConvergenciaTerminaConSuMensaje) {
    // The toe slice's divisor cosα + sinα·tanφ/F = 0.341 - 0.342/F is small near F = 1.3, so
    // the passes settle into a cycle between about 1.19 and 2.09 (checked by iterating the
    // formula by hand) and never meet the 0.001 test.
    Module1 m;
    EstadoForm1 f;
    DosDovelasDelCírculo(m, f);
    InteracciónGuionada ui;
    ConservandoLasDovelas(ui)
        .EsperarPregunta(msj::PreguntaCondicionesDovela, true)
        .EsperarMensaje(msj::BishopSinConvergencia);
    EXPECT_EQ(MétodoBishop(m, f, ui), Desenlace::Fallido);
    EXPECT_EQ(m.NúmeroDeIteración, 0);
}

TEST(Bishop, UnMAlfaDeExactamente02Pregunta) {
    // The two slices above; slice 2 has sinα = -0.94, so mα = cosα + sinα·tanφ/F
    // falls to 0.2 at F = sinα·tanφ/(0.2 - cosα). The start value is the double nearest that
    // for which mα, computed as stated, is exactly 0.2: the first pass asks, and a No ends the
    // call with nothing kept.
    Module1 m;
    EstadoForm1 f;
    DosDovelasDelCírculo(m, f);
    InteracciónGuionada ui;
    TablaDovelas t;
    ASSERT_TRUE(TablaParaMétodo(m, f, ui, LecturaDovelas::Bishop, t));
    const auto [sa, ca, ta] = TrigonometríaDeLaBase(t, 2);
    const double tf = t(2).tanφ;
    ASSERT_NEAR(sa, -0.94, 1e-15);
    double F = sa * tf / (0.2 - ca);
    for (int paso = 0; paso < 64 && ca + sa * tf / F != 0.2; ++paso)
        F = std::nextafter(F, ca + sa * tf / F > 0.2 ? 0.0 : 10.0);
    ASSERT_EQ(ca + sa * tf / F, 0.2);

    Module1 m2;
    EstadoForm1 f2;
    DosDovelasDelCírculo(m2, f2, F);
    ConservandoLasDovelas(ui).EsperarPregunta(msj::PreguntaCondicionesDovela, false);
    EXPECT_EQ(MétodoBishop(m2, f2, ui), Desenlace::Abandonado);
    EXPECT_EQ(ui.Pendientes(), 0u);
    EXPECT_EQ(m2.NúmeroDeIteración, 0);
}

TEST(Bishop, CargaPuntualActúaComoUnaCargaRepartidaEstrechaDelMismoTotal) {
    // On the wedge, a distributed load over slice 3 only (x 5 to 10, ground slope 1): qy = 4
    // and qx = 2 give 20 t down and 10 t horizontal at the ground above the centre (7.5, 7.5);
    // a point load of those components there must give the same factor of safety.
    SecciónManual repartida = Cuña();
    repartida.uniformes = {{5, 10, 2, 4}};
    SecciónManual puntual = Cuña();
    puntual.puntuales = {{7.5, 7.5, 10, 20}};
    EXPECT_NEAR(BishopDe(puntual), BishopDe(repartida), 1e-12);
}
