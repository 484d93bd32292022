#pragma once
// The linear solve of the variational methods at any number of slices. Each slice equation
// touches a few neighbouring stresses and the leading global unknowns (the multipliers and the
// factor of safety); the last rows (the equilibrium sums) touch everything. Eliminating such a
// system in its natural order, without pivot search, fills every row only through the leading
// columns, so the fill of the rows still far below the pivot is the same combination of the
// pivot rows for all of them: it is carried once, as a few rows of transfer coefficients,
// instead of row by row. The pivots are those of the full Gauss-Jordan elimination in the same
// order, so its stops keep their meaning: an exact zero pivot is a zero determinant, a pivot
// that is not finite stops the same way. The determinant itself is kept as the sum of the
// logarithms of the absolute pivots, which cannot overflow.

#include <vector>

#include "project/Arreglo.h"
#include "variational/GaussJordan.h"

namespace pendix {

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

// Solves A x = b, A in rows and columns 1..n of M, b in column 1 of B; x gets x[1..n].
// `borde` leading columns are the global unknowns, `densas` trailing rows are full; the other
// rows may be any sparse rows (the fewer columns they span past the border, the faster).
// A pivot that the test calls zero stops the elimination as DeterminanteNulo.
ResultadoBordeado ResolverBordeado(int n, int borde, int densas, const Arreglo2<double>& M,
                                   const Arreglo2<double>& B, std::vector<double>& x, TrabajoBordeado& w,
                                   PruebaPivote prueba = PruebaPivote::Exacta);

}  // namespace pendix
