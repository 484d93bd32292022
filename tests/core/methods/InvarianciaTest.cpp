// A factor of safety belongs to the section, not to where it is drawn: moving the whole
// section, or looking at it in a mirror, must give the same factor of safety and the same
// stresses on each base, for every method and kind of surface.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <variant>
#include <vector>

#include "ComandosPorNombre.h"
#include "DovelasManuales.h"
#include "InteraccionGuionada.h"
#include "TablaDePrueba.h"
#include "methods/Mensajes.h"
#include "slices/TablaDovelas.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

struct Resultado {
    double fs;
    std::vector<double> sigma, tau;
};

// A calculation command and the message it ends with.
struct Método {
    Desenlace (*comando)(Module1&, EstadoForm1&, Interacción&);
    const char* mensajeFinal;
};

Resultado Calcular(const SecciónManual& s, const Método& método) {
    Module1 m;
    EstadoForm1 f;
    Preparar(s, m, f);
    InteracciónGuionada ui;
    ConservandoLasDovelas(ui).EsperarMensaje(método.mensajeFinal);
    EXPECT_EQ(método.comando(m, f, ui), Desenlace::Resultado);
    Resultado r{f.FactorSeguridadActual, {}, {}};
    for (int i = 1; i < m.NúmeroLíneasDovelas; ++i) {
        r.sigma.push_back(m.EsfuerzoNormalTotal(i));
        r.tau.push_back(m.EsfuerzoTangencialMovilizado(i));
    }
    return r;
}

const Método Fellenius_{&MétodoFellenius, mensajes::métodos::FinalFellenius};
const Método Bishop_{&MétodoBishop, mensajes::métodos::FinalBishop};

// Both sections with water, seismic coefficients, a distributed load and a point load.
SecciónManual CuñaCompleta() {
    SecciónManual s = Cuña();
    s.freático = [](double x) { return 0.3 * x + 1; };
    s.kh = 0.1;
    s.kv = 0.05;
    s.uniformes = {{5, 12, 1, 3}};
    s.puntuales = {{16, 10, -2, 5}};
    return s;
}

SecciónManual CírculoCompleto() {
    SecciónManual s = Círculo();
    s.fricción = 25;
    s.freático = [](double x) { return 0.2 * x + 2.5; };
    s.kh = 0.1;
    s.kv = 0.05;
    s.uniformes = {{5, 8, 1.5, 2}};
    s.puntuales = {{7, 9, 3, 4}};
    return s;
}

struct Transformación {
    const char* nombre;
    double dx, dy;
    bool reflejo;
    friend void PrintTo(const Transformación& t, std::ostream* os) { *os << t.nombre; }
};

SecciónManual Aplicar(const SecciónManual& s, const Transformación& t, double eje) {
    SecciónManual r = t.reflejo ? Reflejada(s, eje) : s;
    return Trasladada(r, t.dx, t.dy);
}

class Invariancia : public ::testing::TestWithParam<Transformación> {};

TEST_P(Invariancia, MismoFactorYMismosEsfuerzos) {
    const Transformación& t = GetParam();
    struct Caso {
        const char* nombre;
        SecciónManual sección;
        double eje;
        Método método;
    };
    const Caso casos[] = {{"Fellenius cuña", CuñaCompleta(), 10, Fellenius_},
                          {"Fellenius círculo", CírculoCompleto(), 2, Fellenius_},
                          {"Bishop cuña", CuñaCompleta(), 10, Bishop_},
                          {"Bishop círculo", CírculoCompleto(), 2, Bishop_}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Resultado original = Calcular(c.sección, c.método);
        const Resultado movido = Calcular(Aplicar(c.sección, t, c.eje), c.método);
        EXPECT_NEAR(movido.fs, original.fs, 1e-9 * original.fs);
        const std::size_t n = original.sigma.size();
        ASSERT_EQ(movido.sigma.size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            // A mirror numbers the slices from the other end.
            const std::size_t j = t.reflejo ? n - 1 - i : i;
            EXPECT_NEAR(movido.sigma[j], original.sigma[i], 1e-9 * (1 + std::abs(original.sigma[i])));
            EXPECT_NEAR(movido.tau[j], original.tau[i], 1e-9 * (1 + std::abs(original.tau[i])));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Invariancia,
                         ::testing::Values(Transformación{"Derecha", 100, 0, false},
                                           Transformación{"Arriba", 0, 50, false},
                                           Transformación{"AbajoIzquierda", -30, -200, false},
                                           Transformación{"Lejos", 1000, 1000, false},
                                           Transformación{"Reflejo", 0, 0, true},
                                           Transformación{"ReflejoMovido", -40, 75, true}),
                         [](const ::testing::TestParamInfo<Transformación>& i) { return std::string(i.param.nombre); });

}  // namespace

TEST(CargaPuntual, CuentaUnaVezRepartidaEntreLasDovelasQueLaTocan) {
    // Wedge boundaries 20, 15, 10, 5, 0 (slices 1 to 4): inside a slice all of it; on an inner
    // boundary half to each neighbour; on the outer ends all to the end slice; outside, none.
    Module1 m;
    EstadoForm1 f;
    Preparar(Cuña(), m, f);
    struct {
        double x;
        double fracciones[4];
    } casos[] = {{20, {1, 0, 0, 0}},     {17, {1, 0, 0, 0}},   {15, {0.5, 0.5, 0, 0}}, {7.5, {0, 0, 1, 0}},
                 {5, {0, 0, 0.5, 0.5}}, {0, {0, 0, 0, 1}},    {20.5, {0, 0, 0, 0}},   {-0.5, {0, 0, 0, 0}}};
    const auto tabla = ConstruirTablaDovelas(m, f, LecturaDovelas::Bishop);
    ASSERT_TRUE(std::holds_alternative<TablaDovelas>(tabla));
    const TablaDovelas& t = std::get<TablaDovelas>(tabla);
    for (const auto& c : casos)
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(t.FracciónCargaPuntual(i, c.x), c.fracciones[i - 1]) << c.x << " " << i;
}
