#pragma once
// A square linear system whose matrix is zero outside a band of kl diagonals below the main
// one and ku above it, kept by its band and solved by Gaussian elimination with partial
// pivoting. Row interchanges widen the upper band by kl, which the storage holds from the
// start; time and memory grow with the order of the system, not with its square.

#include <vector>

namespace pendix {

class SistemaBanda {
public:
    // An n × n system with every coefficient and right-hand side zero.
    void Dimensionar(int n, int kl, int ku);
    int Orden() const { return n_; }

    // Coefficient (fila, columna), 0-based; fila − kl ≤ columna ≤ fila + ku.
    double& operator()(int fila, int columna);
    double& Independiente(int fila) { return b_.at(static_cast<std::size_t>(fila)); }

    // Solves in place. False when a pivot is not above `tolerancia` times the largest
    // coefficient given, or the solution is not finite; the system is then unusable.
    bool Resolver(double tolerancia);
    // Unknown i of the solution.
    double Solución(int i) const { return b_.at(static_cast<std::size_t>(i)); }

private:
    double& A(int fila, int columna) {
        return ab_[static_cast<std::size_t>(kl_ + ku_ + fila - columna) +
                   static_cast<std::size_t>(columna) * static_cast<std::size_t>(ld_)];
    }
    int n_ = 0, kl_ = 0, ku_ = 0, ld_ = 0;
    std::vector<double> ab_, b_;  // by columns: column c holds rows c − ku − kl .. c + kl
};

}  // namespace pendix
