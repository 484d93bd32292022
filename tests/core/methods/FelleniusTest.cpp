#include "methods/Fellenius.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "ComandosPorNombre.h"
#include "DovelasManuales.h"
#include "InteraccionGuionada.h"
#include "methods/Mensajes.h"
#include "slices/Preparacion.h"

using namespace pendix;
using namespace pendix::prueba;

namespace {

namespace msj = mensajes::métodos;

// The Fellenius command on the slices of `s`: its result left in m and f.
void CalcularFellenius(const SecciónManual& s, Module1& m, EstadoForm1& f) {
    Preparar(s, m, f);
    InteracciónGuionada ui;
    ConservandoLasDovelas(ui).EsperarMensaje(msj::FinalFellenius);
    EXPECT_EQ(MétodoFellenius(m, f, ui), Desenlace::Resultado);
}

double FelleniusDe(const SecciónManual& s) {
    Module1 m;
    EstadoForm1 f;
    CalcularFellenius(s, m, f);
    return f.FactorSeguridadActual;
}

// The total normal stress of every base, which only the normal forces give.
std::vector<double> NormalesDe(const SecciónManual& s) {
    Module1 m;
    EstadoForm1 f;
    CalcularFellenius(s, m, f);
    std::vector<double> σ;
    for (int i = 1; i < m.NúmeroLíneasDovelas; ++i) σ.push_back(m.EsfuerzoNormalTotal(i));
    return σ;
}

}  // namespace

TEST(Fellenius, CuñaPlanaIgualALaFormaCerrada) {
    // Wedge: base θ with tanθ = 1/2, sinθ = 1/√5, cosθ = 2/√5; L = 20/cosθ = 10√5.
    // Heights over the centres 17.5, 12.5, 7.5, 2.5: 10-8.75, 10-6.25, 7.5-3.75, 2.5-1.25 =
    // 1.25 + 3.75 + 3.75 + 1.25 = 10 m, times 5 m and 2 t/m3: W = 100 t.
    // FS = (c·L + W·cosθ·tanφ)/(W·sinθ) = 10√5·√5/100 + (2/√5)(1/√3)·√5 = 0.5 + 2/√3.
    const double esperado = 0.5 + 2 / std::sqrt(3.0);
    EXPECT_NEAR(FelleniusDe(Cuña()), esperado, 1e-12);
}

TEST(Fellenius, CírculoCalculadoAMano) {
    // φ = 0, c = 3: base lengths dx/cosα = 2/0.6, 2/0.8, 10/1 give ΣR = 3·(10/3 + 2.5 + 10) = 47.5.
    // Weights 6·2·2 = 24, 6·2·2 = 24, 2·2·10 = 40; driving W·R·sinα = 24·10·0.8 + 24·10·0.6 + 0 = 336.
    // FS = R·ΣR/ΣM = 10·47.5/336 = 475/336.
    SecciónManual s = Círculo();
    s.cohesión = 3;
    s.fricción = 0;
    EXPECT_NEAR(FelleniusDe(s), 475.0 / 336.0, 1e-12);
}

TEST(Fellenius, CargaPuntualActúaComoUnaCargaRepartidaEstrechaDelMismoTotal) {
    // A distributed load over slice 3 only (x 5 to 10, ground slope 1 there): qy = 4 gives
    // 4·5 = 20 t down, qx = 2 gives 2·5·1 = 10 t towards larger abscissas, both at the ground
    // above the centre (7.5, 7.5). The same totals as a point load there give the same result.
    SecciónManual repartida = Cuña();
    repartida.uniformes = {{5, 10, 2, 4}};
    SecciónManual puntual = Cuña();
    puntual.puntuales = {{7.5, 7.5, 10, 20}};
    const double conRepartida = FelleniusDe(repartida);
    EXPECT_NEAR(FelleniusDe(puntual), conRepartida, 1e-12);
    // The horizontal force, pressing on the base, changes the result; so both terms act.
    EXPECT_GT(std::abs(conRepartida - FelleniusDe(Cuña())), 1e-3);
    // The normal forces alone agree as well: the stress on every base.
    const std::vector<double> σPuntual = NormalesDe(puntual), σRepartida = NormalesDe(repartida);
    ASSERT_EQ(σPuntual.size(), σRepartida.size());
    for (std::size_t i = 0; i < σPuntual.size(); ++i) EXPECT_NEAR(σPuntual[i], σRepartida[i], 1e-12) << i + 1;
}

TEST(Fellenius, HistorialRecortadoAlaEntradaUno) {
    Module1 m;
    EstadoForm1 f;
    Preparar(Cuña(), m, f);
    m.NúmeroDeIteración = 3;
    m.FactorDeSeguridad.ReDim(3);
    m.FactorDeSeguridad(1) = 9;
    m.FactorDeSeguridad(3) = 7;
    InteracciónGuionada ui;
    ConservandoLasDovelas(ui).EsperarMensaje(msj::FinalFellenius);
    ASSERT_EQ(MétodoFellenius(m, f, ui), Desenlace::Resultado);
    EXPECT_EQ(m.NúmeroDeIteración, 1);
    EXPECT_EQ(m.FactorDeSeguridad.UBound(), 1);
    EXPECT_EQ(m.FactorDeSeguridad(1), f.FactorSeguridadActual);
}

TEST(Fellenius, EsfuerzosEnLasBases) {
    // Circle, φ = 0, c = 3, F = 475/336: τ = c/F = 3·336/475 on every slice; on slice 3
    // (α = 0, W = 40, dx = 10) N = W, σ = 40/10 = 4; no water: σ' = σ.
    Module1 m;
    EstadoForm1 f;
    SecciónManual s = Círculo();
    s.cohesión = 3;
    s.fricción = 0;
    CalcularFellenius(s, m, f);
    const double tau = 3 * 336.0 / 475.0;
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(m.EsfuerzoTangencialMovilizado(i), tau, 1e-12);
    EXPECT_NEAR(m.SumaEsfuerzosTangenciales, 3 * tau, 1e-12);
    EXPECT_NEAR(m.EsfuerzoNormalTotal(3), 4.0, 1e-12);
    EXPECT_NEAR(m.EsfuerzoNormalEfectivo(3), 4.0, 1e-12);
    // Slice 1: α with sinα = 0.8, cosα = 0.6, N = W·cosα = 24·0.6, σ = cosα·N/dx = 0.36·24/2.
    EXPECT_NEAR(m.EsfuerzoNormalTotal(1), 0.36 * 24 / 2, 1e-12);
}

TEST(MétodoFellenius, ConservandoLasDovelasTerminaConSuMensaje) {
    Module1 m;
    EstadoForm1 f;
    Preparar(Cuña(), m, f);
    m.CálculoRealizado = Verdadero;
    InteracciónGuionada ui;
    ui.EsperarPregunta(msj::PreguntaDesembalseRápido, false)
        .EsperarPregunta(msj::PreguntaRecalcular, true)
        .EsperarPregunta(PreguntaPrimeraVez, false)
        .EsperarMensaje(msj::FinalFellenius);
    EXPECT_EQ(MétodoFellenius(m, f, ui), Desenlace::Resultado);
    EXPECT_NEAR(m.FactorDeSeguridad(1), 0.5 + 2 / std::sqrt(3.0), 1e-12);
    EXPECT_EQ(m.NúmeroDeIteración, 1);
    EXPECT_TRUE(m.CálculoRealizado);
}
