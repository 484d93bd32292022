#pragma once
// A square linear system whose matrix is zero outside a band of kl diagonals below the main
// one and ku above it, kept by its band and solved by Gaussian elimination with partial
// pivoting, for one or several right-hand sides. Row interchanges widen the upper band by kl,
// which the storage holds from the start; time and memory grow with the order of the system,
// not with its square.

#include <vector>

namespace pendix {

enum class EliminaciónBanda {
    Hecha,
    PivoteNulo,  // no pivot above the tolerance: the matrix is singular, or nearly so
    NoFinito,    // a coefficient or a pivot that is not finite
};

class SistemaBanda {
public:
    // An n × n system with every coefficient and right-hand side zero, and `columnas`
    // right-hand sides. Room already held is reused.
    void Dimensionar(int n, int kl, int ku, int columnas = 1);

    // Coefficient (fila, columna), 0-based; fila − kl ≤ columna ≤ fila + ku.
    double& operator()(int fila, int columna);
    double& Independiente(int fila, int columna = 0) { return b_.at(B(fila, columna)); }

    // The elimination. A pivot not above `tolerancia` times the largest coefficient given
    // (not zero, when `tolerancia` is 0) stops it; with a positive tolerance a coefficient that
    // is not finite stops it before it starts.
    EliminaciónBanda Eliminar(double tolerancia);
    // The back substitution after a completed elimination: each right-hand side becomes its
    // solution. Nothing is checked.
    void Sustituir();
    // Both, and every solution finite.
    bool Resolver(double tolerancia);
    // Unknown i of the solution for right-hand side `columna`.
    double Solución(int i, int columna = 0) const { return b_.at(B(i, columna)); }

private:
    double& A(int fila, int columna) {
        return ab_[static_cast<std::size_t>(kl_ + ku_ + fila - columna) +
                   static_cast<std::size_t>(columna) * static_cast<std::size_t>(ld_)];
    }
    std::size_t B(int fila, int columna) const {
        return static_cast<std::size_t>(fila) * static_cast<std::size_t>(columnas_) + static_cast<std::size_t>(columna);
    }
    int n_ = 0, kl_ = 0, ku_ = 0, ld_ = 0, columnas_ = 1;
    std::vector<double> ab_;  // by columns: column c holds rows c − ku − kl .. c + kl
    std::vector<double> b_;   // by rows: the right-hand sides of each row side by side
};

}  // namespace pendix
