/*
 * Inverts an n×n matrix by Gauss-Jordan elimination on the matrix augmented with the identity. It
 * pivots on the diagonal in row order with no row exchange and multiplies the pivots into a
 * running determinant. At the first zero product or non-finite pivot or product it records that
 * row, copies the partly eliminated array back into M and returns. Otherwise X receives the right
 * half and d that inverse times b.
 */
#include "InversionGaussJordan.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace pendix {

ResultadoGaussJordan InversiónGaussJordan(Entero n, Arreglo2<double>& M, const Arreglo2<double>& b,
                                          Arreglo2<double>& X, Arreglo2<double>& d) {
    ResultadoGaussJordan r;
    // An n below 1 returns the default result (solved, determinant 1) and leaves M, X and d
    // untouched.
    if (n < 1) return r;
    // One extra row and column keep index 0, so A(i, j) takes the same 1-based indices as M.
    const std::size_t filas = static_cast<std::size_t>(n) + 1;
    const std::size_t columnas = 2 * static_cast<std::size_t>(n) + 1;
    // The elimination runs on a plain row-major copy: the same operations in the same order,
    // without a bounds check on every element of an n x 2n array.
    std::vector<double> a(filas * columnas, 0.0);
    auto A = [&](std::size_t i, std::size_t j) -> double& { return a[i * columnas + j]; };
    const std::size_t nn = static_cast<std::size_t>(n);
    for (std::size_t i = 1; i <= nn; ++i)
        for (std::size_t j = 1; j <= nn; ++j) A(i, j) = M(static_cast<int>(i), static_cast<int>(j));
    for (std::size_t i = 1; i <= nn; ++i) A(i, nn + i) = 1.0;

    auto copiarAtrás = [&] {
        for (std::size_t i = 1; i <= nn; ++i)
            for (std::size_t j = 1; j < columnas; ++j) M(static_cast<int>(i), static_cast<int>(j)) = A(i, j);
    };

    double det = 1.0;
    for (std::size_t f = 1; f <= nn; ++f) {
        const double p = A(f, f);
        det = p * det;
        r.determinante = det;
        // The zero test also catches underflow: pivots 1e-200 and 1e-200 give a product of 0,
        // hence DeterminanteNulo, although neither pivot is zero.
        if (det == 0.0 || !std::isfinite(p) || !std::isfinite(det)) {
            r.estado = det == 0.0 ? GaussJordan::DeterminanteNulo : GaussJordan::NoFinito;
            r.filaPivote = static_cast<Entero>(f);
            copiarAtrás();
            return r;
        }
        double* filaPivote = &A(f, 0);
        // Columns before f in the pivot row are already zero, so scaling starts at f.
        for (std::size_t j = f; j < columnas; ++j) filaPivote[j] = filaPivote[j] / p;
        for (std::size_t m = 1; m <= nn; ++m) {
            if (m == f) continue;
            double* fila = &A(m, 0);
            const double factor = fila[f];
            // Clearing above and below the pivot leaves column f a unit vector, so at the end the
            // left half is the identity and the right half the inverse.
            for (std::size_t j = f; j < columnas; ++j) fila[j] = fila[j] - factor * filaPivote[j];
        }
    }
    copiarAtrás();

    // X and d are re-dimensioned only when too small; larger arrays keep their extra entries.
    if (!X.Dimensionado() || X.UBound(1) < n || X.UBound(2) < n) X.ReDim(n, n);
    if (!d.Dimensionado() || d.UBound(1) < n || d.UBound(2) < 1) d.ReDim(n, 1);
    for (std::size_t i = 1; i <= nn; ++i)
        for (std::size_t j = 1; j <= nn; ++j) X(static_cast<int>(i), static_cast<int>(j)) = A(i, nn + j);
    for (std::size_t i = 1; i <= nn; ++i) {
        double suma = 0.0;
        for (std::size_t j = 1; j <= nn; ++j) suma = suma + b(static_cast<int>(j), 1) * A(i, nn + j);
        d(static_cast<int>(i), 1) = suma;
        // On a non-finite entry X already holds the whole inverse, d only rows 1..i, and
        // filaPivote stays 0.
        if (!std::isfinite(suma)) {
            r.estado = GaussJordan::NoFinito;
            return r;
        }
    }
    return r;
}

}  // namespace pendix
