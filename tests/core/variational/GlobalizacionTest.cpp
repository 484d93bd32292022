#include "variational/Globalizacion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pendix {
namespace {

TEST(Globalizacion, ElPasoSigueLaCorrecciónYReflejaLoQueCruzaSuLímite) {
    // Unknown 1 has no limit, unknown 2 stays above 1 and unknown 3 above 0.
    const std::vector<double> z = {0, 5, 3, 2}, d = {0, -10, -6, 1};
    const CotaInferior cotas[] = {{2, 1.0}, {3, 0.0}};
    std::vector<double> nuevo;
    // Up to the limit, the straight step.
    EstadoEnElPaso(z, d, 0.25, cotas, nuevo);
    EXPECT_EQ(nuevo, (std::vector<double>{0, 2.5, 1.5, 2.25}));
    // Past it, unknown 2 would reach 3 − 6 = −3, 4 below its limit: it stands 4 above it.
    EstadoEnElPaso(z, d, 1, cotas, nuevo);
    EXPECT_EQ(nuevo, (std::vector<double>{0, -5, 5, 3}));
}

// One equation, F(x) = atan(x), whose Newton steps from x = 2 overshoot ever further: the first
// correction is −atan(2)·(1 + 2²) = −5.5357, which lands at −3.5357 where |F| = 1.2952 is above
// |F(2)| = 1.1071; half of it lands at −0.7679 where |F| = 0.6548 passes the test.
TEST(Globalizacion, LaMitadDelPasoCuandoElPasoEnteroNoReduceLosResiduos) {
    const std::vector<double> z = {0, 2};
    const double norma = std::atan(2.0);
    const std::vector<double> d = {0, -norma * 5};
    const auto normaEn = [](const std::vector<double>& x) { return std::fabs(std::atan(x[1])); };
    std::vector<double> nuevo;
    const auto paso = PasoConDescenso(z, d, norma, norma, {}, normaEn, 0, nuevo);
    ASSERT_TRUE(paso);
    EXPECT_EQ(paso->paso, 0.5);
    EXPECT_NEAR(nuevo[1], 2 - 0.5 * 5 * std::atan(2.0), 1e-15);
    EXPECT_NEAR(paso->norma, 0.654841, 1e-6);

    // Against a larger recent norm the full step passes: it is below that norm by more than
    // the share of the promised decrease.
    const auto noMonótono = PasoConDescenso(z, d, norma, 1.4, {}, normaEn, 0, nuevo);
    ASSERT_TRUE(noMonótono);
    EXPECT_EQ(noMonótono->paso, 1);
}

TEST(Globalizacion, SinPasoCuandoNingunoReduceLosResiduos) {
    // A direction uphill, and equations without a value anywhere along it.
    const std::vector<double> z = {0, 1}, d = {0, 1};
    const auto cuadrado = [](const std::vector<double>& x) { return x[1] * x[1]; };
    std::vector<double> nuevo;
    EXPECT_FALSE(PasoConDescenso(z, d, 1, 1, {}, cuadrado, 0, nuevo));
    const auto sinValor = [](const std::vector<double>&) { return NAN; };
    EXPECT_FALSE(PasoConDescenso(z, {0, -1}, 1, 1, {}, sinValor, 0, nuevo));
    // Residuals already at the level of rounding are taken as they are.
    const auto redondeo = [](const std::vector<double>&) { return 1e-14; };
    const auto paso = PasoConDescenso(z, d, 1e-14, 1e-14, {}, redondeo, 1e-12, nuevo);
    ASSERT_TRUE(paso);
    EXPECT_EQ(paso->paso, 1);
}

TEST(Globalizacion, LaReferenciaEsLaMayorDeLasÚltimasDiezNormas) {
    NormasRecientes n;
    EXPECT_EQ(n.Máxima(), 0);
    n.Añadir(7);
    for (int i = 1; i <= 9; ++i) n.Añadir(i * 0.1);
    EXPECT_EQ(n.Máxima(), 7);
    n.Añadir(0.05);  // the 7 is eleven norms back now
    EXPECT_DOUBLE_EQ(n.Máxima(), 0.9);
}

}  // namespace
}  // namespace pendix
