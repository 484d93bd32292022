#pragma once
// The linear solve of the variational methods at any number of slices. Each slice equation
// touches a few neighbouring stresses and the leading global unknowns (the multipliers and the
// factor of safety); the last rows (the equilibrium sums) touch everything. The matrix is kept
// by that structure, so its storage, and the work of filling it, grow with the number of slices
// and not with its square. Eliminating such a
// system in its natural order, without pivot search, fills every row only through the leading
// columns, so the fill of the rows still far below the pivot is the same combination of the
// pivot rows for all of them: it is carried once, as a few rows of transfer coefficients,
// instead of row by row. The pivots are those of the full Gauss-Jordan elimination in the same
// order, so its stops keep their meaning: an exact zero pivot is a zero determinant, a pivot
// that is not finite stops the same way. The determinant itself is kept as the sum of the
// logarithms of the absolute pivots, which cannot overflow.

#include <utility>
#include <vector>

#include "project/Arreglo.h"
#include "variational/GaussJordan.h"

namespace pendix {

// A square matrix of order n kept by its structure, so that its storage grows with n: the
// `borde` leading columns of every row, for each of the first n − densas rows a band of further
// columns, and the last `densas` rows in full. An entry outside that structure is zero; writing
// one is a programming error (ErrorDeArreglo). Rows and columns are numbered from 1.
class MatrizBordeada {
public:
    MatrizBordeada() = default;
    // bandas[i − 1] = {desde, hasta}: the columns past the border that sparse row i may hold
    // (borde < desde; hasta < desde for a row without any).
    MatrizBordeada(int n, int borde, int densas, const std::vector<std::pair<int, int>>& bandas);

    int Orden() const { return n_; }
    int Borde() const { return borde_; }
    int Densas() const { return densas_; }
    // The band of sparse row i.
    int Desde(int i) const { return desde_[static_cast<std::size_t>(i)]; }
    int Hasta(int i) const { return hasta_[static_cast<std::size_t>(i)]; }

    // The entry to write.
    double& operator()(int i, int j) {
        double* v = Lugar(i, j);
        if (v == nullptr) FueraDeLaEstructura(i, j);
        return *v;
    }
    // The value of any entry, 0 outside the structure.
    double Valor(int i, int j) const {
        const double* v = const_cast<MatrizBordeada*>(this)->Lugar(i, j);
        return v == nullptr ? 0.0 : *v;
    }
    // Every entry of the structure back to 0.
    void Limpiar();

private:
    double* Lugar(int i, int j) {
        if (i < 1 || i > n_ || j < 1 || j > n_) return nullptr;
        const std::size_t inicio = inicio_[static_cast<std::size_t>(i)];
        if (i > n_ - densas_ || j <= borde_) return &valores_[inicio + static_cast<std::size_t>(j - 1)];
        if (j < Desde(i) || j > Hasta(i)) return nullptr;
        return &valores_[inicio + static_cast<std::size_t>(borde_ + j - Desde(i))];
    }
    [[noreturn]] void FueraDeLaEstructura(int i, int j) const;

    int n_ = 0, borde_ = 0, densas_ = 0;
    std::vector<std::size_t> inicio_;  // where row i's entries begin in valores_
    std::vector<int> desde_, hasta_;
    std::vector<double> valores_;
};

// When a pivot counts as zero. Exacta: only an exact zero, as the full Gauss-Jordan elimination
// has it. Relativa: also a pivot no larger than the rounding error of its own computation, the
// order times the machine epsilon times the sum of the magnitudes of the terms it was computed
// from (its entry in the matrix and every product subtracted from it). That is where a row that
// depends on the rows above it only to rounding leaves its pivot. Both sides change alike when
// an equation or an unknown changes units, so the verdict does not depend on them; a column
// whose every entry is rounding noise cannot be told from one in very small units, and is
// regular here.
enum class PruebaPivote { Exacta, Relativa };

struct ResultadoBordeado {
    GaussJordan estado = GaussJordan::Resuelto;
    double logDeterminante = 0;  // Σ ln|pivot| of the pivots met up to the stop
    int filaPivote = 0;          // the pivot row where the elimination stopped (0 when solved)
};

// Working arrays of one solver, kept between solves of the same order so that an iteration
// does not allocate.
struct TrabajoBordeado {
    std::vector<double> filas;     // explicit rows, one block of n + 1 each
    std::vector<int> desde, hasta; // nonzero column range of each explicit row
    std::vector<int> explícita;    // the explicit block of a row, −1 while implicit
    std::vector<int> libres;
    std::vector<double> transferencia, h, b;
    std::vector<int> primera, mínimaPosterior;
    std::vector<double> pivotes;   // the pivot rows, kept for the back substitution
    std::vector<int> inicioPivote, finPivote;
    std::vector<double> bPivote;
    std::vector<int> últimas;      // last nonzero column of each sparse row
    std::vector<int> activos;      // the explicit blocks in use
    // The relative pivot test: the magnitude of the terms of each explicit row's diagonal entry,
    // the row of each block, and the magnitudes carried by the transfer coefficients.
    std::vector<double> magnitudFila;
    std::vector<int> filaDeBloque;
    std::vector<double> magnitudTransferencia;
};

// Solves A x = b, b and x numbered from 1 (x gets x[1..n]). The border columns of A are the
// global unknowns and its dense rows touch every unknown; the narrower the bands of the other
// rows, the faster. A pivot that the test calls zero stops the elimination as
// DeterminanteNulo.
ResultadoBordeado ResolverBordeado(const MatrizBordeada& A, const std::vector<double>& b, std::vector<double>& x,
                                   TrabajoBordeado& w, PruebaPivote prueba = PruebaPivote::Exacta);

}  // namespace pendix
