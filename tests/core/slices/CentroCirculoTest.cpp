#include "slices/CentroCirculo.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pendix;

TEST(CentroCírculo, SubeElRadioHastaQueElCentroNoQuedaDebajo) {
    // Chord (10,5)-(0,0): L = √125 ≈ 11.18. With R = 6 the centre lies at the midpoint (5, 2.5)
    // plus √(36 - 31.25) ≈ 2.179 along the upward normal (-0.4472, 0.8944): y ≈ 4.449 < 5.
    // With R = 6.5: √(42.25 - 31.25) = √11 ≈ 3.317, centre ≈ (3.517, 5.467), not below 5.
    CentroCírculo c = BuscarCentroCírculo(10, 5, 0, 0, 6);
    ASSERT_EQ(c.resultado, CentroCírculo::Correcto);
    EXPECT_NEAR(c.cuerda, std::sqrt(125.0), 1e-12);
    EXPECT_EQ(c.radio, 6.5);
    EXPECT_NEAR(c.x, 5 - 0.4472135955 * std::sqrt(11.0), 1e-9);
    EXPECT_NEAR(c.y, 2.5 + 0.894427191 * std::sqrt(11.0), 1e-9);
}

TEST(CentroCírculo, PropiedadesEnVariasCuerdas) {
    struct Caso {
        double x1, y1, x2, y2, r;
    } casos[] = {{10, 5, 0, 0, 6}, {30, 20, 0, 0, 20}, {50, 10, 10, 15, 21}, {8, -3, -4, -1, 6.2}, {100, 60, 20, 20, 45}};
    for (const Caso& k : casos) {
        CentroCírculo c = BuscarCentroCírculo(k.x1, k.y1, k.x2, k.y2, k.r);
        ASSERT_EQ(c.resultado, CentroCírculo::Correcto);
        EXPECT_NEAR(std::hypot(c.x - k.x1, c.y - k.y1), c.radio, 1e-9);
        EXPECT_NEAR(std::hypot(c.x - k.x2, c.y - k.y2), c.radio, 1e-9);
        EXPECT_GE(c.y, k.y1);
        EXPECT_GE(c.y, k.y2);
        // R' = R + 0.5·k with k the smallest that works.
        double pasos = (c.radio - k.r) / 0.5;
        EXPECT_NEAR(pasos, std::round(pasos), 1e-9);
        if (c.radio > k.r) {
            double r = c.radio - 0.5;
            double t = c.cuerda / (2 * r);
            double a = std::atan((k.y1 - k.y2) / (k.x1 - k.x2));
            double yPrevio = r * std::cos(std::asin(t) - a) + k.y2;
            EXPECT_TRUE(yPrevio < k.y1 || yPrevio < k.y2);
        }
    }
}

TEST(CentroCírculo, CasosSinCentro) {
    EXPECT_EQ(BuscarCentroCírculo(3, 4, 3, 4, 10).resultado, CentroCírculo::CuerdaNula);
    EXPECT_EQ(BuscarCentroCírculo(3, 9, 3, 4, 10).resultado, CentroCírculo::CuerdaVertical);
    // Half the chord exactly equal to the radius: no centre exists.
    CentroCírculo c = BuscarCentroCírculo(10, 0, 0, 0, 5);
    EXPECT_EQ(c.resultado, CentroCírculo::RadioInsuficiente);
    EXPECT_EQ(c.cuerda, 10);
}

TEST(CentroCírculo, SecciónDibujadaAlRevés) {
    // The mirror of the first case: (−10, 5)-(0, 0) with R = 6 ends at R = 6.5 with the centre
    // mirrored, ≈ (−3.517, 5.467), at 6.5 from both ends.
    CentroCírculo c = BuscarCentroCírculo(-10, 5, 0, 0, 6);
    ASSERT_EQ(c.resultado, CentroCírculo::Correcto);
    EXPECT_EQ(c.radio, 6.5);
    EXPECT_NEAR(c.x, -(5 - 0.4472135955 * std::sqrt(11.0)), 1e-9);
    EXPECT_NEAR(c.y, 2.5 + 0.894427191 * std::sqrt(11.0), 1e-9);
    EXPECT_NEAR(std::hypot(c.x + 10, c.y - 5), 6.5, 1e-9);
    EXPECT_NEAR(std::hypot(c.x, c.y), 6.5, 1e-9);
}
