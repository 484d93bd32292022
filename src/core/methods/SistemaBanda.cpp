/*
 * Solves a banded system in place. Dimensionar sizes the storage and zeroes it, operator() and
 * Independiente fill it, and Eliminar reduces the band to upper-triangular form with row
 * interchanges. Sustituir then turns each right-hand side into its solution. Both steps overwrite
 * ab_ and b_, so a filled system can be solved only once.
 */
#include "methods/SistemaBanda.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace pendix {

void SistemaBanda::Dimensionar(int n, int kl, int ku, int columnas) {
    // Each column keeps kl rows beyond the kl + ku + 1 the band needs, for the fill-in that row
    // interchanges bring; for example, kl = 1 and ku = 1 give 4 rows per column.
    n_ = n, kl_ = kl, ku_ = ku, ld_ = 2 * kl + ku + 1, columnas_ = columnas;
    const std::size_t filas = static_cast<std::size_t>(std::max(n, 0));
    ab_.assign(static_cast<std::size_t>(ld_) * filas, 0.0);
    b_.assign(static_cast<std::size_t>(std::max(columnas, 0)) * filas, 0.0);
}

double& SistemaBanda::operator()(int fila, int columna) {
    // Only the band as given can be written; the kl extra diagonals above it are left for the
    // elimination.
    if (fila < 0 || fila >= n_ || columna < 0 || columna >= n_ || columna < fila - kl_ || columna > fila + ku_)
        throw std::out_of_range("coeficiente fuera de la banda");
    return A(fila, columna);
}

EliminaciónBanda SistemaBanda::Eliminar(double tolerancia) {
    double mínimo = 0;
    if (tolerancia > 0) {
        double escala = 0;
        for (double a : ab_) escala = std::max(escala, std::abs(a));
        if (!std::isfinite(escala)) return EliminaciónBanda::NoFinito;
        mínimo = tolerancia * escala;
    }
    for (int k = 0; k < n_; ++k) {
        // Row k may be interchanged with a row up to kl below it, and that row's entries reach
        // column k + kl + ku.
        const int últimaFila = std::min(n_ - 1, k + kl_), últimaColumna = std::min(n_ - 1, k + kl_ + ku_);
        int pivote = k;
        for (int i = k + 1; i <= últimaFila; ++i)
            if (std::abs(A(i, k)) > std::abs(A(pivote, k))) pivote = i;
        if (!std::isfinite(A(pivote, k))) return EliminaciónBanda::NoFinito;
        // The test is negated so that a tolerance of 0 still refuses an exact zero pivot.
        if (!(std::abs(A(pivote, k)) > mínimo)) return EliminaciónBanda::PivoteNulo;
        if (pivote != k) {
            for (int j = k; j <= últimaColumna; ++j) std::swap(A(k, j), A(pivote, j));
            for (int c = 0; c < columnas_; ++c) std::swap(b_[B(k, c)], b_[B(pivote, c)]);
        }
        const double diagonal = A(k, k);
        for (int i = k + 1; i <= últimaFila; ++i) {
            const double f = A(i, k) / diagonal;
            if (f == 0) continue;
            for (int j = k + 1; j <= últimaColumna; ++j) A(i, j) -= f * A(k, j);
            for (int c = 0; c < columnas_; ++c) b_[B(i, c)] -= f * b_[B(k, c)];
        }
    }
    return EliminaciónBanda::Hecha;
}

void SistemaBanda::Sustituir() {
    for (int i = n_ - 1; i >= 0; --i) {
        // After the elimination, row i holds entries up to kl + ku columns right of the diagonal.
        const int hasta = std::min(n_ - 1, i + kl_ + ku_);
        for (int c = 0; c < columnas_; ++c) {
            double x = b_[B(i, c)];
            for (int j = i + 1; j <= hasta; ++j) x -= A(i, j) * b_[B(j, c)];
            b_[B(i, c)] = x / A(i, i);
        }
    }
}

bool SistemaBanda::Resolver(double tolerancia) {
    // On failure b_ is left partly reduced, and it is not restored.
    if (Eliminar(tolerancia) != EliminaciónBanda::Hecha) return false;
    Sustituir();
    return std::all_of(b_.begin(), b_.end(), [](double x) { return std::isfinite(x); });
}

}  // namespace pendix
