#include "variational/SistemaBordeado.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "DovelasDeMano.h"
#include "InversionGaussJordan.h"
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

// The same matrix kept by its structure: the band of each sparse row from its first to its
// last nonzero entry past the border.
MatrizBordeada Estructura(const Arreglo2<double>& M, int n, int borde, int densas) {
    std::vector<std::pair<int, int>> bandas;
    for (int i = 1; i <= n - densas; ++i) {
        std::pair<int, int> banda{1, 0};
        for (int c = borde + 1; c <= n; ++c)
            if (M(i, c) != 0.0) {
                if (banda.second < banda.first) banda.first = c;
                banda.second = c;
            }
        bandas.push_back(banda);
    }
    MatrizBordeada A(n, borde, densas, bandas);
    for (int i = 1; i <= n; ++i)
        for (int c = 1; c <= n; ++c)
            if (M(i, c) != 0.0) A(i, c) = M(i, c);
    return A;
}

// A matrix kept by its structure written out in full, beside room for the identity.
Arreglo2<double> Densa(const MatrizBordeada& A) {
    const int n = A.Orden();
    Arreglo2<double> M;
    M.ReDim(n, 2 * n);
    for (int i = 1; i <= n; ++i)
        for (int c = 1; c <= n; ++c) M(i, c) = A.Valor(i, c);
    return M;
}

std::vector<double> Vector(const Arreglo2<double>& b, int n) {
    std::vector<double> v(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) v[static_cast<std::size_t>(i)] = b(i, 1);
    return v;
}

// The solver on a dense matrix of that structure.
ResultadoBordeado Resolver(int n, int borde, int densas, const Arreglo2<double>& M, const Arreglo2<double>& b,
                           std::vector<double>& x, TrabajoBordeado& w, PruebaPivote prueba = PruebaPivote::Exacta) {
    return ResolverBordeado(Estructura(M, n, borde, densas), Vector(b, n), x, w, prueba);
}

double DiferenciaRelativa(const std::vector<double>& a, const std::vector<double>& b, int n) {
    double peor = 0;
    for (int i = 1; i <= n; ++i) {
        const double x = a[static_cast<std::size_t>(i)], y = b[static_cast<std::size_t>(i)];
        peor = std::max(peor, std::abs(x - y) / std::max(1.0, std::abs(y)));
    }
    return peor;
}

TEST(SistemaBordeado, LaMatrizGuardaSoloSuEstructura) {
    // Order 7: two border columns, rows 1..4 with their bands, rows 5..7 in full.
    MatrizBordeada A(7, 2, 3, {{3, 4}, {3, 5}, {1, 0}, {6, 7}});
    A(1, 1) = 1, A(1, 4) = 2, A(2, 5) = 3, A(3, 2) = 4, A(4, 7) = 5, A(6, 3) = 6, A(7, 7) = 7;
    EXPECT_EQ(A.Valor(1, 4), 2);
    EXPECT_EQ(A.Valor(6, 3), 6);
    EXPECT_EQ(A.Valor(1, 5), 0);  // past the band: zero, and not writable
    EXPECT_EQ(A.Valor(3, 3), 0);  // a row with no band
    for (const auto& [i, j] : std::vector<std::pair<int, int>>{{1, 5}, {3, 3}, {4, 5}, {8, 1}, {1, 0}})
        EXPECT_THROW(A(i, j), ErrorDeArreglo) << i << ", " << j;
    A.Limpiar();
    EXPECT_EQ(A.Valor(7, 7), 0);
    EXPECT_EQ(A.Valor(1, 1), 0);
    // A band that reaches into the border or past the last column is a fault of the caller.
    EXPECT_THROW(MatrizBordeada(5, 2, 1, {{2, 3}}), ErrorDeArreglo);
    EXPECT_THROW(MatrizBordeada(5, 2, 1, {{3, 6}}), ErrorDeArreglo);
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
            const ResultadoBordeado r = Resolver(n, 3, 3, M, b, x, w);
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

// Row i and column c of M multiplied by fila(i) and columna(c): the same system in other units
// of its equations and its unknowns.
Arreglo2<double> Escalada(const Arreglo2<double>& M, int n, const std::function<double(int)>& fila,
                          const std::function<double(int)>& columna) {
    Arreglo2<double> E = M;
    for (int i = 1; i <= n; ++i)
        for (int c = 1; c <= n; ++c) E(i, c) = M(i, c) * fila(i) * columna(c);
    return E;
}

// The scalings under which the relative pivot test must give the same verdict: the matrix
// multiplied by a millionth and by a million, and equations and unknowns each in their own
// units, so far apart that neither the largest entry of the matrix nor that of a row is a
// scale for a pivot.
struct CasoEscala {
    const char* nombre;
    std::function<double(int)> fila, columna;
};
std::vector<CasoEscala> Escalas() {
    auto uno = [](int) { return 1.0; };
    return {
        {"sin escala", uno, uno},
        {"por 1e-6", [](int) { return 1e-6; }, uno},
        {"por 1e6", [](int) { return 1e6; }, uno},
        {"unidades", [](int i) { return (i % 2 ? 1e6 : 1e-6) * (1 + 0.1 * (i % 7)); },
         [](int c) { return c <= 3 ? 1e8 : 1e-8 * (1 + 0.1 * (c % 5)); }},
    };
}

// Rows that depend on others only up to the rounding of their own arithmetic: the leading
// block of the row that repeats them is singular in exact arithmetic, not in floating point.
// The exact test goes through and returns rounding magnified; the relative one stops at that
// row, in whatever units, as it stops at an exact zero.
TEST(SistemaBordeado, UnPivoteCeroAlRedondeoEsUnDeterminanteNulo) {
    const int N = 9, n = N + 3;
    struct Caso {
        const char* nombre;
        std::function<void(Arreglo2<double>&)> hacer;
        int fila;  // the pivot row that depends on the rows above
    } casos[] = {
        {"fila de dovela proporcional a la anterior",
         [](Arreglo2<double>& M) {
             for (int c = 1; c <= n; ++c) M(6, c) = 0.1 * M(5, c);
         },
         6},
        {"fila de equilibrio suma de otras dos",
         [](Arreglo2<double>& M) {
             for (int c = 1; c <= n; ++c) M(N + 2, c) = 0.3 * M(2, c) + 0.7 * M(N + 1, c);
         },
         N + 2},
        {"decimales que no suman en binario",
         [](Arreglo2<double>& M) {
             // Rows 1 and 2 of tenths, row 3 their sum written out: 0.1 + 0.2 is not 0.3.
             const double a[3][3] = {{0.1, 0.7, 0.2}, {0.2, 0.4, 0.9}, {0.3, 1.1, 1.1}};
             for (int i = 1; i <= 3; ++i)
                 for (int c = 1; c <= n; ++c) M(i, c) = c <= 3 ? a[i - 1][c - 1] : 0.0;
             for (int c = 4; c <= 7; ++c) M(1, c) = 0.1 * c, M(2, c) = 0.2 * c, M(3, c) = 0.3 * c;
         },
         3},
    };
    TrabajoBordeado w;
    for (const Caso& caso : casos) {
        Arreglo2<double> M = Bordeada(N, 4);
        caso.hacer(M);
        std::vector<double> xReal(static_cast<std::size_t>(n) + 1, 1.0);
        const std::vector<CasoEscala> escalas = Escalas();
        for (const CasoEscala& e : escalas) {
            const Arreglo2<double> E = Escalada(M, n, e.fila, e.columna);
            const Arreglo2<double> b = Términos(E, n, xReal);
            std::vector<double> x;
            // Unscaled, the pivot is rounding and not zero: the exact test lets it through.
            if (&e == &escalas.front()) {
                EXPECT_EQ(Resolver(n, 3, 3, E, b, x, w).estado, GaussJordan::Resuelto) << caso.nombre;
            }
            const ResultadoBordeado r = Resolver(n, 3, 3, E, b, x, w, PruebaPivote::Relativa);
            EXPECT_EQ(r.estado, GaussJordan::DeterminanteNulo) << caso.nombre << ", " << e.nombre;
            EXPECT_EQ(r.filaPivote, caso.fila) << caso.nombre << ", " << e.nombre;
        }
    }
    // An exact zero pivot (a column of zeros) stops both tests at the same row.
    Arreglo2<double> M = Bordeada(N, 4);
    for (int i = 1; i <= n; ++i) M(i, 6) = 0;
    const Arreglo2<double> b = Términos(M, n, std::vector<double>(static_cast<std::size_t>(n) + 1, 1.0));
    std::vector<double> x;
    for (PruebaPivote prueba : {PruebaPivote::Exacta, PruebaPivote::Relativa}) {
        const ResultadoBordeado r = Resolver(n, 3, 3, M, b, x, w, prueba);
        EXPECT_EQ(r.estado, GaussJordan::DeterminanteNulo);
        EXPECT_EQ(r.filaPivote, 6);
    }
}

// A regular system is solved in any units: the solution is the known one in those units.
TEST(SistemaBordeado, LaPruebaRelativaNoDependeDeLasUnidades) {
    TrabajoBordeado w;
    for (int N : {4, 40, 200}) {
        const int n = N + 3;
        const Arreglo2<double> M = Bordeada(N, 7);
        for (const CasoEscala& e : Escalas()) {
            const Arreglo2<double> E = Escalada(M, n, e.fila, e.columna);
            std::vector<double> xReal(static_cast<std::size_t>(n) + 1), x;
            for (int i = 1; i <= n; ++i) xReal[static_cast<std::size_t>(i)] = (1 + 0.5 * std::sin(i)) / e.columna(i);
            const ResultadoBordeado r =
                Resolver(n, 3, 3, E, Términos(E, n, xReal), x, w, PruebaPivote::Relativa);
            ASSERT_EQ(r.estado, GaussJordan::Resuelto) << "N " << N << ", " << e.nombre;
            double peor = 0;
            for (int i = 1; i <= n; ++i) {
                const std::size_t k = static_cast<std::size_t>(i);
                peor = std::max(peor, std::abs(x[k] - xReal[k]) / std::abs(xReal[k]));
            }
            EXPECT_LT(peor, 1e-9) << "N " << N << ", " << e.nombre;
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
    ASSERT_EQ(Resolver(n, 0, 0, M, Términos(M, n, xReal), x, w).estado, GaussJordan::Resuelto);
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
    const ResultadoBordeado r = Resolver(4, 1, 1, M, b, x, w);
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
    const TablaDovelas t = prueba::TablaVariacional(m, f);
    const SistemaSueloVariacional s(t);
    const int n = t.Dovelas() + 3;
    std::vector<double> z(static_cast<std::size_t>(n) + 1, 5.0), F;
    z[1] = 12, z[2] = 18, z[3] = 1.5;
    MatrizBordeada A = MatrizDelSistema(t.Dovelas());
    s.Evaluar(z, 0, F, &A);
    Arreglo2<double> J = Densa(A), b;
    b.ReDim(n, 1);
    for (int i = 1; i <= n; ++i) b(i, 1) = -F[static_cast<std::size_t>(i)];
    TrabajoBordeado w;
    std::vector<double> x;
    const ResultadoBordeado r = Resolver(n, 3, 3, J, b, x, w);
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
    const TablaDovelas t = prueba::TablaVariacional(m, f);
    const SistemaSueloVariacional s(t);
    const int n = t.Dovelas() + 3;
    std::vector<double> z(static_cast<std::size_t>(n) + 1, 5.0), F;
    z[1] = 12, z[2] = 18, z[3] = 1.5;
    MatrizBordeada A = MatrizDelSistema(t.Dovelas());
    s.Evaluar(z, 0, F, &A);
    const Arreglo2<double> J = Densa(A);
    std::vector<double> xReal(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) xReal[static_cast<std::size_t>(i)] = 1 + std::cos(0.01 * i);
    TrabajoBordeado w;
    std::vector<double> x;
    const ResultadoBordeado r = Resolver(n, 3, 3, J, Términos(J, n, xReal), x, w);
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
