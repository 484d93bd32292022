#include "variational/BandaConBorde.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "DovelasDeMano.h"
#include "variational/GaussJordan.h"
#include "variational/SistemaBordeado.h"
#include "variational/SueloVariacional.h"
#include "variational/Variacional.h"

namespace pendix {
namespace {

std::vector<double> Solución(int n) {
    std::vector<double> x(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) x[static_cast<std::size_t>(i)] = 1 + std::sin(0.7 * i);
    return x;
}

std::vector<double> Términos(const MatrizBordeada& M, const std::vector<double>& x) {
    const int n = M.Orden();
    std::vector<double> b(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i)
        for (int c = 1; c <= n; ++c) b[static_cast<std::size_t>(i)] += M.Valor(i, c) * x[static_cast<std::size_t>(c)];
    return b;
}

double ErrorRelativo(const std::vector<double>& x, const std::vector<double>& real, int n) {
    double peor = 0;
    for (int i = 1; i <= n; ++i) {
        const double a = x[static_cast<std::size_t>(i)], b = real[static_cast<std::size_t>(i)];
        peor = std::max(peor, std::abs(a - b) / std::max(1.0, std::abs(b)));
    }
    return peor;
}

// The worst residual of a row against the size of the terms it sums: what an elimination with
// row exchanges answers for whatever the conditioning (a backward error).
double ErrorInverso(const MatrizBordeada& M, const std::vector<double>& b, const std::vector<double>& x) {
    double peor = 0;
    for (int i = 1; i <= M.Orden(); ++i) {
        double r = -b[static_cast<std::size_t>(i)], escala = std::abs(b[static_cast<std::size_t>(i)]);
        for (int c = 1; c <= M.Orden(); ++c) {
            r += M.Valor(i, c) * x[static_cast<std::size_t>(c)];
            escala += std::abs(M.Valor(i, c) * x[static_cast<std::size_t>(c)]);
        }
        peor = std::max(peor, std::abs(r) / escala);
    }
    return peor;
}

// A random system of the shape: `borde` full leading columns and trailing rows, band rows that
// touch the stresses one before to one after their own and, in the last band row, the last
// four. The band's diagonal is zero where `diagonalNula` (then the system is as badly
// conditioned as the random entries make it), else it dominates its row.
MatrizBordeada Aleatoria(int N, int borde, bool diagonalNula, unsigned semilla) {
    std::mt19937 g(semilla);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<std::pair<int, int>> bandas;
    for (int i = 1; i <= N; ++i)
        bandas.emplace_back(borde + (i < N ? std::max(1, i - 1) : N - 3), borde + (i < N ? i + 1 : N));
    MatrizBordeada M(N + borde, borde, borde, bandas);
    for (int i = 1; i <= N; ++i) {
        for (int c = 1; c <= borde; ++c) M(i, c) = u(g);
        for (int c = M.Desde(i); c <= M.Hasta(i); ++c) M(i, c) = c != borde + i ? u(g) : diagonalNula ? 0.0 : 3 + u(g);
    }
    for (int i = N + 1; i <= N + borde; ++i)
        for (int c = 1; c <= N + borde; ++c) M(i, c) = u(g);
    return M;
}

TEST(BandaConBorde, DevuelveLaSoluciónConocida) {
    TrabajoBanda w;  // one working room for every size, as an iteration keeps it
    // A zero diagonal with random entries makes a band whose condition grows exponentially with
    // its order: there only the backward error of the band's own elimination is asked for.
    for (int borde : {0, 3})
        for (bool diagonalNula : {false, true})
            for (int N : {4, 9, 40, 300})
                if (!diagonalNula || borde == 0)
                for (unsigned semilla : {1u, 2u}) {
                    SCOPED_TRACE(::testing::Message() << "borde " << borde << ", diagonal nula " << diagonalNula
                                                      << ", N " << N << ", semilla " << semilla);
                    const int n = N + borde;
                    const MatrizBordeada M = Aleatoria(N, borde, diagonalNula, semilla);
                    const std::vector<double> real = Solución(n);
                    const std::vector<double> b = Términos(M, real);
                    std::vector<double> x;
                    ASSERT_EQ(ResolverBandaConBorde(M, b, x, w), GaussJordan::Resuelto);
                    EXPECT_LT(ErrorInverso(M, b, x), 1e-13);
                    if (!diagonalNula) {
                        EXPECT_LT(ErrorRelativo(x, real, n), 1e-10);
                    }
                }
}

// The Jacobian of the soil equations with no friction on slices of equal width and strength:
// every stress row weighs its own stress by zero, and the first rows' columns of the first
// multiplier and of the factor of safety are proportional (g·FS and −2c/FS at a state where
// the stress equations hold), so elimination in the natural order meets a zero pivot there.
TEST(BandaConBorde, JacobianoSinFricciónConDovelasIguales) {
    for (int dovelas : {40, 1000}) {
        SCOPED_TRACE(dovelas);
        Module1 m;
        EstadoForm1 f;
        prueba::DovelasDeMano(m, f, prueba::CírculoBajoTalud(dovelas, 2.0, 0.0));
        const TablaDovelas t = prueba::TablaVariacional(m, f);
        const SistemaSueloVariacional s(t);
        const int N = t.Dovelas(), n = N + 3;
        // A state whose stresses satisfy the stress equations: the start system's solution.
        MatrizBordeada A = s.MatrizInicial();
        std::vector<double> b(static_cast<std::size_t>(N) + 1, 0.0);
        s.SistemaInicial(12, 18, 1.5, 0, A, b);
        TrabajoBanda w;
        std::vector<double> σ;
        ASSERT_EQ(ResolverBandaConBorde(A, b, σ, w), GaussJordan::Resuelto);
        std::vector<double> z = {0, 12, 18, 1.5}, F;
        for (int i = 1; i <= N; ++i) z.push_back(σ[static_cast<std::size_t>(i)]);
        MatrizBordeada J = MatrizDelSistema(N);
        s.Evaluar(z, 0, F, &J);
        for (int i = 1; i <= N; ++i) EXPECT_NEAR(F[static_cast<std::size_t>(i)], 0, 1e-9) << i;

        const std::vector<double> real = Solución(n);
        const std::vector<double> bJ = Términos(J, real);
        std::vector<double> x;
        ASSERT_EQ(ResolverBandaConBorde(J, bJ, x, w), GaussJordan::Resuelto);
        EXPECT_LT(ErrorInverso(J, bJ, x), 1e-13);
        EXPECT_LT(ErrorRelativo(x, real, n), 1e-8);
        if (dovelas > 40) continue;

        // Elimination in the natural order, without row exchanges.
        TrabajoBordeado natural;
        std::vector<double> xNatural;
        const ResultadoBordeado r = ResolverBordeado(J, bJ, xNatural, natural);
        EXPECT_TRUE(r.estado != GaussJordan::Resuelto || ErrorRelativo(xNatural, real, n) > 1e-3);
    }
}

TEST(BandaConBorde, SistemasSingularesYValoresNoFinitos) {
    TrabajoBanda w;
    std::vector<double> x;
    const int N = 9, n = N + 3;
    const std::vector<double> real = Solución(n);
    {
        // A stress that no band row holds: the band is singular.
        MatrizBordeada M = Aleatoria(N, 3, false, 5);
        for (int i = 4; i <= 6; ++i) M(i, 3 + 5) = 0;
        EXPECT_EQ(ResolverBandaConBorde(M, Términos(M, real), x, w), GaussJordan::DeterminanteNulo);
    }
    {
        // A full row of zeros: the system left for the leading unknowns is singular.
        MatrizBordeada M = Aleatoria(N, 3, false, 6);
        for (int c = 1; c <= n; ++c) M(n, c) = 0;
        EXPECT_EQ(ResolverBandaConBorde(M, Términos(M, real), x, w), GaussJordan::DeterminanteNulo);
    }
    {
        MatrizBordeada M = Aleatoria(N, 3, false, 7);
        std::vector<double> b = Términos(M, real);
        b[5] = std::numeric_limits<double>::quiet_NaN();
        EXPECT_EQ(ResolverBandaConBorde(M, b, x, w), GaussJordan::NoFinito);
        b = Términos(M, real);
        M(2, 5) = std::numeric_limits<double>::infinity();
        EXPECT_EQ(ResolverBandaConBorde(M, b, x, w), GaussJordan::NoFinito);
    }
}

}  // namespace
}  // namespace pendix
