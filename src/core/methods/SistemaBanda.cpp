#include "methods/SistemaBanda.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace pendix {

void SistemaBanda::Dimensionar(int n, int kl, int ku) {
    n_ = n, kl_ = kl, ku_ = ku, ld_ = 2 * kl + ku + 1;
    ab_.assign(static_cast<std::size_t>(ld_) * static_cast<std::size_t>(std::max(n, 0)), 0.0);
    b_.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0);
}

double& SistemaBanda::operator()(int fila, int columna) {
    if (fila < 0 || fila >= n_ || columna < 0 || columna >= n_ || columna < fila - kl_ || columna > fila + ku_)
        throw std::out_of_range("coeficiente fuera de la banda");
    return A(fila, columna);
}

bool SistemaBanda::Resolver(double tolerancia) {
    double escala = 0;
    for (double a : ab_) escala = std::max(escala, std::abs(a));
    if (!std::isfinite(escala)) return false;
    const double mínimo = tolerancia * escala;
    for (int k = 0; k < n_; ++k) {
        const int últimaFila = std::min(n_ - 1, k + kl_), últimaColumna = std::min(n_ - 1, k + kl_ + ku_);
        int pivote = k;
        for (int i = k + 1; i <= últimaFila; ++i)
            if (std::abs(A(i, k)) > std::abs(A(pivote, k))) pivote = i;
        if (!(std::abs(A(pivote, k)) > mínimo)) return false;
        if (pivote != k) {
            for (int j = k; j <= últimaColumna; ++j) std::swap(A(k, j), A(pivote, j));
            std::swap(b_[static_cast<std::size_t>(k)], b_[static_cast<std::size_t>(pivote)]);
        }
        const double diagonal = A(k, k);
        for (int i = k + 1; i <= últimaFila; ++i) {
            const double f = A(i, k) / diagonal;
            if (f == 0) continue;
            for (int j = k + 1; j <= últimaColumna; ++j) A(i, j) -= f * A(k, j);
            b_[static_cast<std::size_t>(i)] -= f * b_[static_cast<std::size_t>(k)];
        }
    }
    for (int i = n_ - 1; i >= 0; --i) {
        double x = b_[static_cast<std::size_t>(i)];
        for (int j = i + 1; j <= std::min(n_ - 1, i + kl_ + ku_); ++j) x -= A(i, j) * b_[static_cast<std::size_t>(j)];
        x /= A(i, i);
        if (!std::isfinite(x)) return false;
        b_[static_cast<std::size_t>(i)] = x;
    }
    return true;
}

}  // namespace pendix
