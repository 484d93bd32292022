// The banded solver against systems whose solution is known.

#include "methods/SistemaBanda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

using namespace pendix;

namespace {

// A pentadiagonal-plus system of order n, kl = 3 below and ku = 2 above, whose main diagonal
// is zero on every other row, so that no step can go without a row interchange; its right-hand
// side is the product with x_i = i + 1.
struct Caso {
    int n;
    std::vector<std::vector<double>> a;  // dense copy
    std::vector<double> x, b;
};

Caso Construir(int n) {
    Caso c{n, std::vector<std::vector<double>>(n, std::vector<double>(n, 0.0)), {}, {}};
    for (int i = 0; i < n; ++i)
        for (int j = std::max(0, i - 3); j <= std::min(n - 1, i + 2); ++j)
            c.a[i][j] = (i == j) ? (i % 2 ? 0.0 : 0.5) : std::sin(1.0 + i * 7 + j * 3);
    for (int i = 0; i < n; ++i) c.x.push_back(i + 1.0);
    for (int i = 0; i < n; ++i) {
        double s = 0;
        for (int j = 0; j < n; ++j) s += c.a[i][j] * c.x[j];
        c.b.push_back(s);
    }
    return c;
}

}  // namespace

TEST(SistemaBanda, ResuelveConIntercambiosDeFilas) {
    for (int n : {1, 2, 5, 40}) {
        SCOPED_TRACE(n);
        Caso c = Construir(n);
        if (n == 1) c.a[0][0] = 2, c.b[0] = 2;
        SistemaBanda s;
        s.Dimensionar(n, 3, 2);
        for (int i = 0; i < n; ++i) {
            for (int j = std::max(0, i - 3); j <= std::min(n - 1, i + 2); ++j) s(i, j) = c.a[i][j];
            s.Independiente(i) = c.b[i];
        }
        ASSERT_TRUE(s.Resolver(1e-12));
        for (int i = 0; i < n; ++i) EXPECT_NEAR(s.Solución(i), c.x[i], 1e-9 * c.x[i]);
    }
}

TEST(SistemaBanda, SingularONoFinitoNoSeResuelve) {
    SistemaBanda s;
    s.Dimensionar(3, 1, 1);
    s(0, 0) = 1, s(0, 1) = 2;
    s(1, 0) = 2, s(1, 1) = 4;  // twice row 0
    s(2, 1) = 1, s(2, 2) = 1;
    EXPECT_FALSE(s.Resolver(1e-12));
    s.Dimensionar(2, 1, 1);
    s(0, 0) = 1, s(1, 1) = std::nan("");
    EXPECT_FALSE(s.Resolver(1e-12));
}

TEST(SistemaBanda, UnCoeficienteFueraDeLaBandaEsUnError) {
    SistemaBanda s;
    s.Dimensionar(6, 3, 2);
    EXPECT_THROW(s(0, 3), std::out_of_range);
    EXPECT_THROW(s(5, 1), std::out_of_range);
    EXPECT_NO_THROW(s(4, 1));
}
