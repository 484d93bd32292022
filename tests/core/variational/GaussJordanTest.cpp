#include "InversionGaussJordan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace pendix {
namespace {

using Matriz = std::vector<std::vector<double>>;

struct CasoGaussJordan {
    std::string nombre;
    Matriz A;
    std::vector<double> b;
    GaussJordan estado;
    Entero filaPivote;        // where it stopped, 0 when solved
    double determinante;      // the product of the pivots met
    Matriz inversa;           // when solved
    std::vector<double> d;    // when solved
    friend void PrintTo(const CasoGaussJordan& c, std::ostream* os) { *os << c.nombre; }
};

class GaussJordanTabla : public ::testing::TestWithParam<CasoGaussJordan> {};

TEST_P(GaussJordanTabla, InversaDeterminanteYSolucion) {
    const CasoGaussJordan& c = GetParam();
    const int n = static_cast<int>(c.A.size());
    Arreglo2<double> M, b, X, d;
    M.ReDim(n, 2 * n);
    b.ReDim(n, 1);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) M(i, j) = c.A[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
        b(i, 1) = c.b[static_cast<std::size_t>(i - 1)];
    }
    const ResultadoGaussJordan r = InversiónGaussJordan(static_cast<Entero>(n), M, b, X, d);
    EXPECT_EQ(r.estado, c.estado);
    EXPECT_EQ(r.filaPivote, c.filaPivote);
    if (std::isfinite(c.determinante)) EXPECT_DOUBLE_EQ(r.determinante, c.determinante);
    else EXPECT_FALSE(std::isfinite(r.determinante));
    if (c.estado != GaussJordan::Resuelto || c.inversa.empty()) return;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            EXPECT_NEAR(X(i, j), c.inversa[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)], 1e-15)
                << i << "," << j;
        EXPECT_NEAR(d(i, 1), c.d[static_cast<std::size_t>(i - 1)], 1e-15) << i;
    }
}

const double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Casos, GaussJordanTabla,
    ::testing::Values(
        // The identity is its own inverse, det 1, d = b.
        CasoGaussJordan{"identidad", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {3, -4, 5}, GaussJordan::Resuelto, 0, 1.0,
                        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {3, -4, 5}},
        // ((2, 1), (4, 5)): pivots 2 and 5 − 4·(1/2) = 3, det 6, inverse (1/6)·((5, −1), (−4, 2));
        // with b = (1, 2): d = (5/6 − 2/6, −4/6 + 4/6) = (1/2, 0), and 2·½ + 0 = 1, 4·½ + 0 = 2.
        CasoGaussJordan{"dos_por_dos", {{2, 1}, {4, 5}}, {1, 2}, GaussJordan::Resuelto, 0, 6.0,
                        {{5.0 / 6, -1.0 / 6}, {-2.0 / 3, 1.0 / 3}}, {0.5, 0}},
        // A regular matrix with a zero first pivot stops at once: no row exchange.
        CasoGaussJordan{"primer_pivote_nulo", {{0, 1}, {1, 0}}, {1, 1}, GaussJordan::DeterminanteNulo, 1, 0.0, {}, {}},
        // ((1, 2), (2, 4)): after the first elimination the second pivot is 4 − 2·2 = 0.
        CasoGaussJordan{"singular", {{1, 2}, {2, 4}}, {1, 1}, GaussJordan::DeterminanteNulo, 2, 0.0, {}, {}},
        // Pivots 1e200 and 1e200 − 1e−200 ≈ 1e200: the product 1e400 overflows.
        CasoGaussJordan{"desborde_del_determinante", {{1e200, 1}, {1, 1e200}}, {1, 1}, GaussJordan::NoFinito, 2, inf,
                        {}, {}},
        // A pivot that is not a number.
        CasoGaussJordan{"pivote_no_finito", {{inf, 0}, {0, 1}}, {1, 1}, GaussJordan::NoFinito, 1, inf, {}, {}},
        // diag(1e−200, 1) is regular (det 1e−200) but d(1) = 1e200·1e200 overflows.
        CasoGaussJordan{"desborde_de_la_solucion", {{1e-200, 0}, {0, 1}}, {1e200, 1}, GaussJordan::NoFinito, 0, 1e-200,
                        {}, {}}),
    [](const auto& info) { return info.param.nombre; });

TEST(GaussJordan, ParadaEnElSegundoPivoteConLaPrimeraFilaYaDividida) {
    // ((2, 4), (1, 2)): row 1 divided by 2 gives (1, 2 | ½, 0); row 2 − 1·row 1 gives (0, 0 | −½, 1),
    // whose pivot 0 stops the elimination.
    Arreglo2<double> M, b, X, d;
    M.ReDim(2, 4);
    b.ReDim(2, 1);
    M(1, 1) = 2, M(1, 2) = 4, M(2, 1) = 1, M(2, 2) = 2;
    const ResultadoGaussJordan r = InversiónGaussJordan(2, M, b, X, d);
    ASSERT_EQ(r.estado, GaussJordan::DeterminanteNulo);
    EXPECT_EQ(r.filaPivote, 2);
    EXPECT_EQ(M(1, 1), 1.0);
    EXPECT_EQ(M(1, 2), 2.0);
    EXPECT_EQ(M(1, 3), 0.5);
    EXPECT_EQ(M(1, 4), 0.0);
    EXPECT_EQ(M(2, 2), 0.0);
    EXPECT_EQ(M(2, 3), -0.5);
}

}  // namespace
}  // namespace pendix
