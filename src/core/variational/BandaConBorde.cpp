#include "variational/BandaConBorde.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace pendix {

namespace {

using std::size_t;

size_t Z(int i) { return static_cast<size_t>(i); }

// The row of largest magnitude among rows k..última, valor(r) giving a row's entry.
template <class Valor>
int FilaPivote(int k, int última, Valor valor) {
    int p = k;
    for (int r = k + 1; r <= última; ++r)
        if (std::fabs(valor(r)) > std::fabs(valor(p))) p = r;
    return p;
}

}  // namespace

GaussJordan ResolverBandaConBorde(const MatrizBordeada& M, const std::vector<double>& B, std::vector<double>& x,
                                  TrabajoBanda& w) {
    const int n = M.Orden();
    x.assign(Z(n) + 1, 0.0);
    if (n < 1) return GaussJordan::Resuelto;
    const int nb = M.Borde(), ns = n - nb;
    if (M.Densas() != nb) throw std::invalid_argument("ResolverBandaConBorde: tantas filas densas como columnas de borde");

    // The band: how far below and above the diagonal the band rows reach.
    int kl = 0, ku = 0;
    for (int i = 1; i <= ns; ++i)
        if (M.Desde(i) <= M.Hasta(i)) {
            kl = std::max(kl, i - (M.Desde(i) - nb));
            ku = std::max(ku, M.Hasta(i) - nb - i);
        }
    // The band rows carry the border's columns and the right-hand side along as right-hand
    // sides of their own, so that solving the band gives its inverse applied to each of them.
    const int R = nb + 1;
    SistemaBanda& banda = w.banda;
    banda.Dimensionar(ns, kl, ku, R);
    for (int i = 1; i <= ns; ++i) {
        for (int j = std::max(1, i - kl); j <= std::min(ns, i + ku); ++j) banda(i - 1, j - 1) = M.Valor(i, nb + j);
        for (int f = 0; f < nb; ++f) banda.Independiente(i - 1, f) = M.Valor(i, f + 1);
        banda.Independiente(i - 1, nb) = B[Z(i)];
    }
    switch (banda.Eliminar(0)) {
        case EliminaciónBanda::Hecha: break;
        case EliminaciónBanda::PivoteNulo: return GaussJordan::DeterminanteNulo;
        case EliminaciónBanda::NoFinito: return GaussJordan::NoFinito;
    }
    banda.Sustituir();
    auto T = [&](int fila, int f) { return banda.Solución(fila - 1, f); };

    // The leading unknowns: the full rows less what the band takes of them, with row exchanges.
    w.líder.assign(Z(nb) * Z(R), 0.0);
    auto S = [&](int d, int f) -> double& { return w.líder[Z(d) * Z(R) + Z(f)]; };
    for (int d = 0; d < nb; ++d) {
        const int fila = ns + 1 + d;
        for (int f = 0; f < nb; ++f) S(d, f) = M.Valor(fila, f + 1);
        S(d, nb) = B[Z(fila)];
        for (int j = 1; j <= ns; ++j) {
            const double a = M.Valor(fila, nb + j);
            if (a == 0.0) continue;
            for (int f = 0; f < R; ++f) S(d, f) -= a * T(j, f);
        }
    }
    for (int k = 0; k < nb; ++k) {
        const int p = FilaPivote(k, nb - 1, [&](int r) { return S(r, k); });
        const double pivote = S(p, k);
        if (!std::isfinite(pivote)) return GaussJordan::NoFinito;
        if (pivote == 0.0) return GaussJordan::DeterminanteNulo;
        for (int f = 0; f < R; ++f) std::swap(S(k, f), S(p, f));
        for (int r = k + 1; r < nb; ++r) {
            const double factor = S(r, k) / pivote;
            for (int f = k; f < R; ++f) S(r, f) -= factor * S(k, f);
        }
    }
    for (int k = nb - 1; k >= 0; --k) {
        double suma = S(k, nb);
        for (int f = k + 1; f < nb; ++f) suma -= S(k, f) * x[Z(f + 1)];
        x[Z(k + 1)] = suma / S(k, k);
    }
    for (int j = 1; j <= ns; ++j) {
        double suma = T(j, nb);
        for (int f = 0; f < nb; ++f) suma -= T(j, f) * x[Z(f + 1)];
        x[Z(nb + j)] = suma;
    }
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(x[Z(i)])) return GaussJordan::NoFinito;
    return GaussJordan::Resuelto;
}

}  // namespace pendix
