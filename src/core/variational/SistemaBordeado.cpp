/*
 * Lays out the bordered matrix row by row in one value array and solves A x = b by elimination in
 * natural order. Sparse rows stay implicit until a pivot row could reach their own columns; until
 * then each is its border entries times the transfer rows, plus its untouched band. Once a row
 * turns explicit it gets a block in the workspace. Each step normalises the pivot row, stores it
 * for the back substitution, and eliminates it from every explicit block and every transfer row.
 * Each Eliminación resets the TrabajoBordeado it is given, so one workspace serves solves of any
 * order.
 */
#include "variational/SistemaBordeado.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

namespace pendix {

// Sizes each row from the structure: a dense row takes n slots, a sparse row borde plus its band
// width, and an empty band only the border. For n = 6, borde = 3, densas = 3 and bands {4,5},
// {5,6}, {1,0}, rows 1..3 start at 0, 5 and 10, and the dense rows at 13, 19 and 25, for 31 values
// in all.
MatrizBordeada::MatrizBordeada(int n, int borde, int densas, const std::vector<std::pair<int, int>>& bandas)
    : n_(n), borde_(borde), densas_(densas) {
    const std::size_t filas = static_cast<std::size_t>(n) + 1;
    inicio_.assign(filas + 1, 0);
    desde_.assign(filas, 1);
    hasta_.assign(filas, 0);
    std::size_t tamaño = 0;
    for (int i = 1; i <= n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        inicio_[k] = tamaño;
        if (i > n - densas) {
            tamaño += static_cast<std::size_t>(n);
            continue;
        }
        // Rows past the end of bandas get the empty band {1, 0}, which passes the check below and
        // holds only border columns.
        const std::pair<int, int> banda = i <= static_cast<int>(bandas.size()) ? bandas[k - 1] : std::pair{1, 0};
        // Only a nonempty band is checked: it must start past the border and end inside the
        // matrix.
        if (banda.first <= banda.second && (banda.first <= borde || banda.second > n))
            throw ErrorDeArreglo("banda de la fila " + std::to_string(i) + " fuera de la matriz bordeada");
        desde_[k] = banda.first;
        hasta_[k] = banda.second;
        tamaño += static_cast<std::size_t>(borde + std::max(0, banda.second - banda.first + 1));
    }
    inicio_[filas] = tamaño;
    valores_.assign(tamaño, 0.0);
}

// The structure and row offsets stay; only the values return to zero.
void MatrizBordeada::Limpiar() { std::fill(valores_.begin(), valores_.end(), 0.0); }

void MatrizBordeada::FueraDeLaEstructura(int i, int j) const {
    throw ErrorDeArreglo("elemento (" + std::to_string(i) + ", " + std::to_string(j) +
                         ") fuera de la estructura de la matriz bordeada");
}

namespace {

using std::size_t;

// One solve. It holds the matrix, the right-hand side and the workspace by reference, so all three
// must outlive it.
class Eliminación {
public:
    Eliminación(const MatrizBordeada& M, const std::vector<double>& B, TrabajoBordeado& w, PruebaPivote prueba)
        : n_(M.Orden()), nb_(M.Borde()), ns_(M.Orden() - M.Densas()), M_(M), B_(B), w_(w),
          relativa_(prueba == PruebaPivote::Relativa) {
        const int n = n_;
        const size_t filas = static_cast<size_t>(n) + 1;
        w.explícita.assign(filas, -1);
        w.desde.clear();
        w.hasta.clear();
        w.b.clear();
        w.libres.clear();
        w.filas.clear();
        w.transferencia.assign(static_cast<size_t>(nb_) * filas, 0.0);
        // Transfer row r starts as the unit row of border column r + 1. An implicit row's border
        // part is then its border entries times these rows, and h is their right-hand side, later
        // subtracted.
        for (int r = 0; r < nb_; ++r) G(r, r + 1) = 1.0;
        w.magnitudFila.clear();
        w.filaDeBloque.clear();
        if (relativa_) {
            w.magnitudTransferencia.assign(static_cast<size_t>(nb_) * filas, 0.0);
            for (int r = 0; r < nb_; ++r) MagnitudG(r, r + 1) = 1.0;
        }
        gHasta_ = nb_;
        w.h.assign(static_cast<size_t>(nb_), 0.0);
        // Where each sparse row's own columns begin past the border, and the least of that over
        // the rows from each on: a row must turn explicit before a pivot row reaches its columns.
        w.primera.assign(filas + 1, n + 1);
        w.mínimaPosterior.assign(filas + 1, n + 1);
        w.últimas.assign(filas, 0);
        w.activos.clear();
        // primera and últimas count only nonzero values inside the band; a band without any keeps
        // primera at n + 1, beyond every reach.
        for (int i = 1; i <= ns_; ++i) {
            for (int c = M.Desde(i); c <= M.Hasta(i); ++c)
                if (M.Valor(i, c) != 0.0) {
                    if (w.primera[static_cast<size_t>(i)] > n) w.primera[static_cast<size_t>(i)] = c;
                    w_.últimas[static_cast<size_t>(i)] = c;
                }
        }
        // A running minimum from the last sparse row up. One comparison at row siguiente tells
        // whether any later row must turn explicit, and rows then turn explicit strictly in order.
        for (int i = ns_; i >= 1; --i)
            w.mínimaPosterior[static_cast<size_t>(i)] =
                std::min(w.primera[static_cast<size_t>(i)], w.mínimaPosterior[static_cast<size_t>(i) + 1]);
        // Dense rows are explicit from the start and copied in full; their diagonal entry starts
        // the magnitude of its terms.
        for (int i = ns_ + 1; i <= n; ++i) {
            const int bloque = NuevoBloque(i, 1, n);
            for (int c = 1; c <= n; ++c) Valor(bloque, c) = M.Valor(i, c);
            w.b[static_cast<size_t>(bloque)] = B[static_cast<size_t>(i)];
            w.magnitudFila[static_cast<size_t>(bloque)] = std::abs(M.Valor(i, i));
        }
        w.pivotes.clear();
        w.inicioPivote.assign(filas, 0);
        w.finPivote.assign(filas, 0);
        w.bPivote.assign(filas, 0.0);
    }

    ResultadoBordeado Resolver(std::vector<double>& x) {
        ResultadoBordeado r;
        int siguiente = 1;  // the first sparse row still implicit
        for (int k = 1; k <= n_; ++k) {
            // Row k must be explicit to give the pivot block; dense rows already are.
            siguiente = HacerExplícitas(k, siguiente, std::min(k, ns_), 0);
            const int bp = w_.explícita[static_cast<size_t>(k)];
            const int hastaP = w_.hasta[static_cast<size_t>(bp)];
            // Every row whose own columns the pivot row reaches also turns explicit. The transfer
            // rows carry only the border part, so an own nonzero in a pivot column would otherwise
            // never be eliminated.
            siguiente = HacerExplícitas(k, siguiente, 0, hastaP);

            const double p = Valor(bp, k);
            r.logDeterminante += std::log(std::abs(p));
            // Under the relative test, with order 10 and terms summing to 1e3, the bound is 10 ×
            // 2.2e-16 × 1e3 ≈ 2.2e-12. A pivot of 1e-13 then stops as DeterminanteNulo with
            // filaPivote k.
            if (p == 0.0 || !std::isfinite(p) || (relativa_ && CeroAlRedondeo(p, bp))) {
                r.estado = std::isfinite(p) ? GaussJordan::DeterminanteNulo : GaussJordan::NoFinito;
                r.filaPivote = k;
                return r;
            }
            // The pivot row divided by its pivot, as Gauss-Jordan does before it eliminates. Its
            // column c (k <= c <= hastaP) is pivotes[inicio + (c - k)]: every index into the
            // working vectors is an offset from a start, never a pointer, so that the test builds
            // check each one against the vector's size.
            const size_t inicio = w_.pivotes.size();
            w_.inicioPivote[static_cast<size_t>(k)] = static_cast<int>(inicio);
            w_.finPivote[static_cast<size_t>(k)] = hastaP;
            for (int c = k; c <= hastaP; ++c) w_.pivotes.push_back(Valor(bp, c) / p);
            const double bq = w_.b[static_cast<size_t>(bp)] / p;
            w_.bPivote[static_cast<size_t>(k)] = bq;
            // Liberar clears the pivot block and drops it from activos before the loop below, so
            // the pivot row is never eliminated from itself; its block is reused by the next row
            // turned explicit.
            Liberar(bp);
            w_.explícita[static_cast<size_t>(k)] = -1;

            // Columns k + 1..hastaP, j = 1..largo columns past k: counted as an int, a row that
            // ends at k runs no step, and as an offset j is at least 1, so no index falls below
            // the start it is added to.
            const int largo = hastaP - k;
            const std::vector<double>& pivotes = w_.pivotes;
            std::vector<double>& filas = w_.filas;
            // Each explicit block with a nonzero in column k loses factor times the normalised
            // pivot row. Column k is set to exactly 0 and the range grows to hastaP, which keeps
            // every nonzero inside desde..hasta so that Liberar can clear by range.
            for (int bloque : w_.activos) {
                const double factor = Valor(bloque, k);
                if (factor == 0.0) continue;
                const size_t enK = Fila(bloque) + static_cast<size_t>(k);
                for (int j = 1; j <= largo; ++j) {
                    const size_t tras = static_cast<size_t>(j);
                    filas[enK + tras] = filas[enK + tras] - factor * pivotes[inicio + tras];
                }
                if (relativa_) {
                    // d > k: the block's row is still to be eliminated.
                    const int d = w_.filaDeBloque[static_cast<size_t>(bloque)];
                    // Only the product that lands on the block's diagonal column d adds to its
                    // magnitude, the sum CeroAlRedondeo measures against.
                    if (d <= hastaP)
                        w_.magnitudFila[static_cast<size_t>(bloque)] +=
                            std::abs(factor * pivotes[inicio + static_cast<size_t>(d - k)]);
                }
                filas[enK] = 0.0;
                w_.hasta[static_cast<size_t>(bloque)] = std::max(w_.hasta[static_cast<size_t>(bloque)], hastaP);
                w_.b[static_cast<size_t>(bloque)] -= factor * bq;
            }
            std::vector<double>& transferencia = w_.transferencia;
            // The transfer rows take the same step, so every still-implicit row receives it
            // through them. h collects factor × bq, which HacerExplícitas subtracts from a row's
            // right-hand side, weighted by its border entries.
            for (int f = 0; f < nb_; ++f) {
                const double factor = G(f, k);
                if (factor == 0.0) continue;
                const size_t enK = FilaG(f) + static_cast<size_t>(k);
                for (int j = 1; j <= largo; ++j) {
                    const size_t tras = static_cast<size_t>(j);
                    transferencia[enK + tras] = transferencia[enK + tras] - factor * pivotes[inicio + tras];
                }
                if (relativa_)
                    for (int j = 1; j <= largo; ++j) {
                        const size_t tras = static_cast<size_t>(j);
                        w_.magnitudTransferencia[enK + tras] += std::abs(factor * pivotes[inicio + tras]);
                    }
                G(f, k) = 0.0;
                w_.h[static_cast<size_t>(f)] += factor * bq;
            }
            // gHasta_ is the furthest column any transfer row can hold a nonzero in, which is
            // where a new explicit block's border part ends.
            gHasta_ = std::max(gHasta_, hastaP);
        }

        // Back substitution on the normalised pivot rows, whose diagonal is 1, from the last
        // unknown up; x[k] uses only columns k + 1..finPivote[k].
        x.assign(static_cast<size_t>(n_) + 1, 0.0);
        const std::vector<double>& pivotes = w_.pivotes;
        for (int k = n_; k >= 1; --k) {
            const size_t inicio = static_cast<size_t>(w_.inicioPivote[static_cast<size_t>(k)]);
            const int largo = w_.finPivote[static_cast<size_t>(k)] - k;
            double suma = w_.bPivote[static_cast<size_t>(k)];
            for (int j = 1; j <= largo; ++j)
                suma -= pivotes[inicio + static_cast<size_t>(j)] * x[static_cast<size_t>(k + j)];
            // On this stop x holds the values found above k and zeros from k down.
            if (!std::isfinite(suma)) {
                r.estado = GaussJordan::NoFinito;
                return r;
            }
            x[static_cast<size_t>(k)] = suma;
        }
        return r;
    }

private:
    // A pivot no larger than the rounding its own computation may carry: the order times the
    // machine epsilon times the sum of the magnitudes of the terms it was computed from.
    bool CeroAlRedondeo(double p, int bloque) const {
        const double magnitud = w_.magnitudFila[static_cast<size_t>(bloque)];
        return std::isfinite(magnitud) && std::abs(p) <= n_ * std::numeric_limits<double>::epsilon() * magnitud;
    }

    // Where transfer row f begins in w_.transferencia (and w_.magnitudTransferencia).
    size_t FilaG(int f) const { return static_cast<size_t>(f) * (static_cast<size_t>(n_) + 1); }
    double& G(int f, int c) { return w_.transferencia[FilaG(f) + static_cast<size_t>(c)]; }
    double& MagnitudG(int f, int c) { return w_.magnitudTransferencia[FilaG(f) + static_cast<size_t>(c)]; }
    // Where explicit block `bloque` begins in w_.filas: its column c is at Fila(bloque) + c.
    size_t Fila(int bloque) const { return static_cast<size_t>(bloque) * (static_cast<size_t>(n_) + 1); }
    double& Valor(int bloque, int c) { return w_.filas[Fila(bloque) + static_cast<size_t>(c)]; }

    // Takes a freed block, already zero over its old range, or appends one of n + 1 zeros. It
    // records the block as row fila's explicit block, marks it active and resets its magnitude.
    int NuevoBloque(int fila, int desde, int hasta) {
        int bloque;
        if (!w_.libres.empty()) {
            bloque = w_.libres.back();
            w_.libres.pop_back();
        } else {
            bloque = static_cast<int>(w_.desde.size());
            w_.desde.push_back(0);
            w_.hasta.push_back(0);
            w_.b.push_back(0.0);
            w_.magnitudFila.push_back(0.0);
            w_.filaDeBloque.push_back(0);
            w_.filas.resize(w_.filas.size() + static_cast<size_t>(n_) + 1, 0.0);
        }
        w_.desde[static_cast<size_t>(bloque)] = desde;
        w_.hasta[static_cast<size_t>(bloque)] = hasta;
        w_.explícita[static_cast<size_t>(fila)] = bloque;
        w_.filaDeBloque[static_cast<size_t>(bloque)] = fila;
        w_.magnitudFila[static_cast<size_t>(bloque)] = 0.0;
        w_.activos.push_back(bloque);
        return bloque;
    }
    void Liberar(int bloque) {
        for (int c = w_.desde[static_cast<size_t>(bloque)]; c <= w_.hasta[static_cast<size_t>(bloque)]; ++c)
            Valor(bloque, c) = 0.0;
        w_.activos.erase(std::find(w_.activos.begin(), w_.activos.end(), bloque));
        w_.libres.push_back(bloque);
    }

    // Turns the implicit sparse rows from `siguiente` on explicit, in order, up to row `hastaFila`
    // and while one of them has columns at or before `alcance`, with the state of the
    // elimination before step k.
    int HacerExplícitas(int k, int siguiente, int hastaFila, int alcance) {
        // The loop keeps going while the row is at or before hastaFila, or while any row from
        // siguiente on has own columns within alcance; that forces the rows in between explicit
        // too.
        while (siguiente <= ns_ &&
               (siguiente <= hastaFila || w_.mínimaPosterior[static_cast<size_t>(siguiente)] <= alcance)) {
            const int i = siguiente++;
            const int última = w_.últimas[static_cast<size_t>(i)];
            // The block spans from k to the furthest of the transfer reach, the row's last own
            // nonzero and k. Columns before k are already zero in the transfer rows.
            const int bloque = NuevoBloque(i, k, std::max({gHasta_, última, k}));
            double bi = B_[static_cast<size_t>(i)];
            double magnitud = 0;
            for (int f = 0; f < nb_; ++f) {
                const double a = M_.Valor(i, f + 1);
                if (a == 0.0) continue;
                // The border part: Σ a·G(f, c) over the border entries a of row i, from column k
                // on.
                for (int c = k; c <= gHasta_; ++c) Valor(bloque, c) += a * G(f, c);
                bi -= a * w_.h[static_cast<size_t>(f)];
                // The diagonal's transfer terms count only when a transfer row reaches column i.
                if (relativa_ && i <= gHasta_) magnitud += std::abs(a) * MagnitudG(f, i);
            }
            // By the reach test a row turns explicit no later than the step at its first own
            // column, so no own nonzero lies before propia.
            const int propia = std::max(k, w_.primera[static_cast<size_t>(i)]);
            for (int c = propia; c <= última; ++c) Valor(bloque, c) += M_.Valor(i, c);
            if (propia <= i && i <= última) magnitud += std::abs(M_.Valor(i, i));
            w_.magnitudFila[static_cast<size_t>(bloque)] = magnitud;
            w_.b[static_cast<size_t>(bloque)] = bi;
        }
        return siguiente;
    }

    int n_, nb_, ns_;
    const MatrizBordeada& M_;
    const std::vector<double>& B_;
    TrabajoBordeado& w_;
    bool relativa_;
    int gHasta_ = 0;
};

}  // namespace

// An empty matrix returns the default result, Resuelto, without touching x. b is numbered from 1,
// so it needs entries 0..n.
ResultadoBordeado ResolverBordeado(const MatrizBordeada& A, const std::vector<double>& b, std::vector<double>& x,
                                   TrabajoBordeado& w, PruebaPivote prueba) {
    if (A.Orden() < 1) return {};
    if (static_cast<int>(b.size()) <= A.Orden()) throw ErrorDeArreglo("término independiente más corto que la matriz");
    Eliminación e(A, b, w, prueba);
    return e.Resolver(x);
}

}  // namespace pendix
