#pragma once
// The dense Gauss-Jordan inversion of the matrix augmented with the identity, without pivot
// search or row exchange, the determinant kept as the running product of the pivots, then the
// solution as the inverse times the right-hand side. The program solves its variational systems
// by their band instead; this is the reference those solves are compared with.

#include "project/Arreglo.h"
#include "project/Module1.h"
#include "variational/GaussJordan.h"

namespace pendix {

struct ResultadoGaussJordan {
    GaussJordan estado = GaussJordan::Resuelto;
    double determinante = 1.0;  // the product of the pivots met up to the stop
    Entero filaPivote = 0;      // the pivot row where the elimination stopped (0 when solved)
};

// M: rows 0..n, columns 0..2n, with the matrix in columns 1..n; on return columns n+1..2n hold
// the inverse (as far as the elimination went). b: rows 0..n, column 1 the right-hand side.
// On success X (0..n, 0..n) holds the inverse and d (0..n, column 1) the solution; both are
// re-dimensioned here when their bounds do not fit.
ResultadoGaussJordan InversiónGaussJordan(Entero n, Arreglo2<double>& M, const Arreglo2<double>& b,
                                          Arreglo2<double>& X, Arreglo2<double>& d);

}  // namespace pendix
