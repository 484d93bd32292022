#include "variational/SistemaBordeado.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "DovelasDeMano.h"
#include "variational/GaussJordan.h"
#include "variational/SueloVariacional.h"

namespace pendix {
namespace {

// A system shaped like the variational one: N slice rows touching the three leading unknowns
// and the four columns just right of their own index, then three full rows.
Arreglo2<double> Bordeada(int N, unsigned semilla) {
    std::mt19937 g(semilla);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const int n = N + 3;
    Arreglo2<double> M;
    M.ReDim(n, 2 * n);
    for (int i = 1; i <= N; ++i) {
        for (int c = 1; c <= 3; ++c) M(i, c) = u(g);
        for (int c = i + 1; c <= std::min(n, i + 4); ++c) M(i, c) = u(g) + (c == i + 1 ? 3.0 : 0.0);
    }
    for (int i = N + 1; i <= n; ++i)
        for (int c = 1; c <= n; ++c) M(i, c) = u(g);
    return M;
}

Arreglo2<double> Términos(const Arreglo2<double>& M, int n, const std::vector<double>& x) {
    Arreglo2<double> b;
    b.ReDim(n, 1);
    for (int i = 1; i <= n; ++i)
        for (int c = 1; c <= n; ++c) b(i, 1) += M(i, c) * x[static_cast<std::size_t>(c)];
    return b;
}

double DiferenciaRelativa(const std::vector<double>& a, const std::vector<double>& b, int n) {
    double peor = 0;
    for (int i = 1; i <= n; ++i) {
        const double x = a[static_cast<std::size_t>(i)], y = b[static_cast<std::size_t>(i)];
        peor = std::max(peor, std::abs(x - y) / std::max(1.0, std::abs(y)));
    }
    return peor;
}

// The full Gauss-Jordan elimination as the reference: the same pivots, so the same stops, and
// the same solution to rounding.
TEST(SistemaBordeado, IgualQueGaussJordanEnSistemasBordeados) {
    TrabajoBordeado w;
    for (int N : {4, 9, 40}) {
        for (unsigned semilla : {1u, 2u, 3u}) {
            const int n = N + 3;
            Arreglo2<double> M = Bordeada(N, semilla);
            std::vector<double> xReal(static_cast<std::size_t>(n) + 1);
            for (int i = 1; i <= n; ++i) xReal[static_cast<std::size_t>(i)] = std::sin(i);
            const Arreglo2<double> b = Términos(M, n, xReal);
            std::vector<double> x;
            const ResultadoBordeado r = ResolverBordeado(n, 3, 3, M, b, x, w);
            Arreglo2<double> X, d;
            const ResultadoGaussJordan gj = InversiónGaussJordan(n, M, b, X, d);
            ASSERT_EQ(gj.estado, GaussJordan::Resuelto);
            ASSERT_EQ(r.estado, GaussJordan::Resuelto) << "N " << N << ", semilla " << semilla;
            std::vector<double> xGJ(static_cast<std::size_t>(n) + 1);
            for (int i = 1; i <= n; ++i) xGJ[static_cast<std::size_t>(i)] = d(i, 1);
            EXPECT_LT(DiferenciaRelativa(x, xGJ, n), 1e-9) << "N " << N << ", semilla " << semilla;
            EXPECT_NEAR(r.logDeterminante, std::log(std::abs(gj.determinante)), 1e-9 * std::abs(r.logDeterminante) + 1e-9);
        }
    }
}

TEST(SistemaBordeado, SinBordeNiFilasDensasEsUnaBanda) {
    // The start system: slice rows over the stresses alone, a band around the diagonal.
    const int n = 30;
    Arreglo2<double> M;
    M.ReDim(n, 2 * n);
    for (int i = 1; i <= n; ++i)
        for (int c = std::max(1, i - 2); c <= std::min(n, i + 1); ++c) M(i, c) = (c == i ? 4.0 : 1.0) + 0.1 * (i - c);
    std::vector<double> xReal(n + 1);
    for (int i = 1; i <= n; ++i) xReal[static_cast<std::size_t>(i)] = 1.0 / i;
    TrabajoBordeado w;
    std::vector<double> x;
    ASSERT_EQ(ResolverBordeado(n, 0, 0, M, Términos(M, n, xReal), x, w).estado, GaussJordan::Resuelto);
    EXPECT_LT(DiferenciaRelativa(x, xReal, n), 1e-12);
}

TEST(SistemaBordeado, ParaEnElMismoPivoteQueGaussJordan) {
    // The third pivot of the natural order is exactly zero, though the matrix is regular.
    Arreglo2<double> M, b;
    M.ReDim(4, 8);
    b.ReDim(4, 1);
    const double A[4][4] = {{1, 2, 0, 0}, {1, 3, 1, 0}, {0, 1, 1, 1}, {0, 0, 1, 2}};
    for (int i = 1; i <= 4; ++i) {
        for (int c = 1; c <= 4; ++c) M(i, c) = A[i - 1][c - 1];
        b(i, 1) = 1;
    }
    TrabajoBordeado w;
    std::vector<double> x;
    const ResultadoBordeado r = ResolverBordeado(4, 1, 1, M, b, x, w);
    Arreglo2<double> X, d;
    const ResultadoGaussJordan gj = InversiónGaussJordan(4, M, b, X, d);
    EXPECT_EQ(r.estado, GaussJordan::DeterminanteNulo);
    EXPECT_EQ(gj.estado, GaussJordan::DeterminanteNulo);
    EXPECT_EQ(r.filaPivote, 3);
    EXPECT_EQ(gj.filaPivote, 3);
}

// The Jacobian of the variational soil method at a size the full Gauss-Jordan still handles.
TEST(SistemaBordeado, IgualQueGaussJordanEnElJacobianoVariacional) {
    Module1 m;
    EstadoForm1 f;
    prueba::DovelasDeMano(m, f, prueba::CírculoBajoTalud(120, 2.0, 0.5));
    const SistemaSueloVariacional s(prueba::TablaVariacional(m, f));
    const int n = s.N() + 3;
    std::vector<double> z(static_cast<std::size_t>(n) + 1, 5.0), F;
    z[1] = 12, z[2] = 18, z[3] = 1.5;
    Arreglo2<double> J, b;
    J.ReDim(n, 2 * n);
    s.Evaluar(z, 0, F, &J);
    b.ReDim(n, 1);
    for (int i = 1; i <= n; ++i) b(i, 1) = -F[static_cast<std::size_t>(i)];
    TrabajoBordeado w;
    std::vector<double> x;
    const ResultadoBordeado r = ResolverBordeado(n, 3, 3, J, b, x, w);
    Arreglo2<double> X, d;
    const ResultadoGaussJordan gj = InversiónGaussJordan(n, J, b, X, d);
    ASSERT_EQ(gj.estado, GaussJordan::Resuelto);
    ASSERT_EQ(r.estado, GaussJordan::Resuelto);
    std::vector<double> xGJ(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) xGJ[static_cast<std::size_t>(i)] = d(i, 1);
    EXPECT_LT(DiferenciaRelativa(x, xGJ, n), 1e-9);
}

TEST(SistemaBordeado, JacobianoVariacionalAMilDovelas) {
    // At a thousand slices the product of the pivots leaves the range of a double; the
    // elimination itself is sound and must give back a known solution.
    Module1 m;
    EstadoForm1 f;
    prueba::DovelasDeMano(m, f, prueba::CírculoBajoTalud(1000, 2.0, 0.5));
    const SistemaSueloVariacional s(prueba::TablaVariacional(m, f));
    const int n = s.N() + 3;
    std::vector<double> z(static_cast<std::size_t>(n) + 1, 5.0), F;
    z[1] = 12, z[2] = 18, z[3] = 1.5;
    Arreglo2<double> J;
    J.ReDim(n, 2 * n);
    s.Evaluar(z, 0, F, &J);
    std::vector<double> xReal(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) xReal[static_cast<std::size_t>(i)] = 1 + std::cos(0.01 * i);
    TrabajoBordeado w;
    std::vector<double> x;
    const ResultadoBordeado r = ResolverBordeado(n, 3, 3, J, Términos(J, n, xReal), x, w);
    ASSERT_EQ(r.estado, GaussJordan::Resuelto);
    EXPECT_TRUE(std::isfinite(r.logDeterminante));
    // The system is ill-conditioned at this size (the error of the solution is the condition
    // number times the rounding): the residual is what the elimination answers for.
    // Row by row, the residual against the size of the terms it sums (a backward error).
    const Arreglo2<double> bx = Términos(J, n, x), b = Términos(J, n, xReal);
    double peor = 0;
    for (int i = 1; i <= n; ++i) {
        double escala = 0;
        for (int c = 1; c <= n; ++c) escala += std::abs(J(i, c) * x[static_cast<std::size_t>(c)]);
        peor = std::max(peor, std::abs(bx(i, 1) - b(i, 1)) / escala);
    }
    // Elimination without row exchanges has some growth here, as the full Gauss-Jordan of
    // the same order would; a fault in the elimination would leave residuals of order one.
    EXPECT_LT(peor, 1e-8);
    EXPECT_LT(DiferenciaRelativa(x, xReal, n), 1e-6);
}

}  // namespace
}  // namespace pendix
